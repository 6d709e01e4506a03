/*
 * Draws one picture at its object, looked up by name or given directly. Visible, DrawnSize and
 * Draw all go through Resolved, which caches the lookup.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace pf {

const Sprite* SpriteRenderer::Resolved() const {
    if (picture) return picture;
    // A failed lookup is tried again on each call, so a name set before there is a renderer still
    // resolves later.
    if (sprite != resolvedName_ || (!resolved_ && !sprite.empty())) {
        resolvedName_ = sprite;
        resolved_ = renderer() && !sprite.empty() ? renderer()->art().Get(sprite) : nullptr;
    }
    return resolved_;
}

Vec2 SpriteRenderer::DrawnSize() const {
    // Both sides must be positive; a size of (2, 0) falls back to the picture's own.
    if (size.x > 0 && size.y > 0) return size;
    const Sprite* shown = Resolved();
    return shown ? shown->size / shown->pixelsPerUnit : Vec2(0);
}

bool SpriteRenderer::Visible() const { return DrawnComponent::Visible() && color.a > 0 && Resolved(); }

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* shown = Resolved();
    if (!shown) return;
    const Vec2 extent = DrawnSize();
    // With the pivot at 0.5 and an extent of (2, 1), the corners are (-1, -0.5) and (1, 0.5).
    const Vec2 min = -pivot * extent, max = (Vec2(1) - pivot) * extent;
    // Mirroring about the origin keeps the pivot where it is.
    const Affine mirror{glm::mat2(flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f), Vec3(0)};
    const Affine placement = object().DrawAffine() * mirror;
    if (sliced)
        list.NineSlice(*shown, placement, min, max, color, 1.0f / shown->pixelsPerUnit);
    else
        list.Quad(*shown, placement, min, max, color, material);
}

} // namespace pf
