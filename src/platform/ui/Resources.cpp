/*
 * Looks the renderer up on each call and hands out pointers to its art and font, or null without
 * one.
 */
#include "platform/ui/Resources.h"

#include "platform/render/Renderer.h"

namespace pf {

Art* UiArt(const World& world) {
    Renderer* renderer = Renderer::Of(world);
    return renderer ? &renderer->art() : nullptr;
}

Font* UiFont(const World& world) {
    Renderer* renderer = Renderer::Of(world);
    return renderer ? &renderer->font() : nullptr;
}

} // namespace pf
