/*
 * Late in every frame it takes the centre of an interface element through screen to world space
 * and moves its object there, keeping z.
 */
#include "session/pickups/CoinPouch.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace delvari {

void CoinPouch::LateUpdate() {
    auto* canvas = pf::Canvas::Above(target->object());
    if (!canvas) return;
    const pf::Vec2 screen = canvas->CanvasToScreen(target->CanvasRect().center());
    pf::Vec3 at = camera->ScreenToWorld(screen);
    at.z = object().position().z;
    object().SetPosition(at);
}

} // namespace delvari
