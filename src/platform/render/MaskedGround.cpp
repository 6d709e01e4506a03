/*
 * Draws a rectangle of tiled rock through a GroundMask and converts between world points and mask
 * pixels. Each Draw first sets the mask's look for the current zoom, then cuts the rectangle to
 * the camera's view and emits one quad per visible tile. The renderer holds only a plain pointer
 * to the mask, so enabling, disabling and resizing keep its registration in step with the mask's
 * life.
 */
#include "platform/render/MaskedGround.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// An edge fades over no less than this share of the alpha range, nor over more than all of it.
constexpr float NarrowestBand = 0.02f, WidestBand = 0.5f;

/// The part of `min`..`max` of local space that the camera sees, or the whole without a camera.
void Cull(const Camera* camera, const Affine& placement, Vec2& min, Vec2& max) {
    // The view's corners are taken into local space and boxed, so under rotation the box is larger
    // than the view but never misses a visible part. Out of view, `min` ends up at or beyond
    // `max`, which Draw tests for.
    if (!camera) return;
    const auto view = camera->DrawnView();
    const Affine toLocal = placement.Inverse();
    Vec2 low{INFINITY}, high{-INFINITY};
    for (Vec2 corner : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
        const Vec3 local = toLocal.Apply({corner.x, corner.y, 0});
        low = glm::min(low, Vec2(local.x, local.y));
        high = glm::max(high, Vec2(local.x, local.y));
    }
    min = glm::max(min, low);
    max = glm::min(max, high);
}

} // namespace

GroundMask& MaskedGround::SetMaskSize(int width, int height, std::uint32_t fill) {
    // The old mask must leave the renderer before the assignment below destroys it. References
    // obtained earlier from mask() end here too.
    if (renderer()) renderer()->Unregister(*mask_);
    mask_ = std::make_unique<GroundMask>(width, height, fill);
    if (renderer()) renderer()->Register(*mask_);
    return *mask_;
}

glm::ivec2 MaskedGround::PixelAt(Vec3 world) const {
    const Vec3 local = object().InverseTransformPoint(world);
    const Vec2 pixel = PixelSize();
    // Rows count down from the top while local y runs up. With size 10 and 100 pixels a side,
    // local (0.25, 9.95) is pixel (2, 0). Flooring puts a point just left of the rock in column
    // -1, where a plain cast would give 0.
    return {static_cast<int>(std::floor(local.x / pixel.x)),
            static_cast<int>(std::floor((size.y - local.y) / pixel.y))};
}

Vec3 MaskedGround::PixelCenter(glm::ivec2 p) const {
    const Vec2 pixel = PixelSize();
    return object().TransformPoint({(p.x + 0.5f) * pixel.x, size.y - (p.y + 0.5f) * pixel.y, 0});
}

void MaskedGround::OnEnable() {
    DrawnComponent::OnEnable();
    if (renderer()) renderer()->Register(*mask_);
}

void MaskedGround::OnDisable() {
    if (renderer()) renderer()->Unregister(*mask_);
    DrawnComponent::OnDisable();
}

bool MaskedGround::Visible() const {
    return DrawnComponent::Visible() && renderer() && size.x > 0 && size.y > 0 && renderer()->art().Get(rock);
}

void MaskedGround::UpdateLook(const Affine& placement) {
    const Camera* camera = Camera::Of(stage());
    const float pixelsPerUnit = camera ? world().screen.viewHeight / camera->ViewSize().y : 100.0f;
    // How many screen pixels one mask pixel covers. At 100 pixels a unit, scale 1 and mask pixels
    // of 0.1 units this is 10, so `edgePixels` of 1.5 gives a half band of 0.075. A zoom that
    // changes the band makes all the mask's rows due for shading again.
    const float texelsOnScreen = pixelsPerUnit * glm::length(placement.m[1]) * PixelSize().y;
    // Bilinear coverage climbs by one a mask pixel, so this band spans `edgePixels` of the screen.
    mask_->edgeBand = std::clamp(edgePixels / 2 / std::max(texelsOnScreen, 1e-3f), NarrowestBand, WidestBand);
    mask_->rimWidth = rimWidth / PixelSize().y;
    mask_->rimShade = rimShade;
}

void MaskedGround::Draw(DrawList& list) {
    const Sprite* picture = renderer() ? renderer()->art().Get(rock) : nullptr;
    if (!picture) return;
    const Affine placement = object().DrawAffine();
    UpdateLook(placement);
    Vec2 min{0}, max = size;
    Cull(Camera::Of(stage()), placement, min, max);
    if (min.x >= max.x || min.y >= max.y) return;
    // Without a positive `tileSize`, one tile as long as the longer side covers the whole rock.
    const float tile = tileSize > 0 ? tileSize : std::max(size.x, size.y);
    const glm::ivec2 first(glm::floor(min / tile)), last(glm::ceil(max / tile));
    const glm::ivec2 count = last - first;
    list.SetMask(mask_->id());
    auto quads = list.Quads(picture->atlas, Material::Ground, static_cast<std::size_t>(count.x) * count.y);
    const Vec2 uvSpan = picture->uvMax - picture->uvMin;
    // The picture's v runs down while local y runs up.
    const auto rockUv = [&](Vec2 f) {
        return Vec2(picture->uvMin.x + f.x * uvSpan.x, picture->uvMax.y - f.y * uvSpan.y);
    };
    const std::uint32_t rgba = PackColor(color);
    Vertex* v = quads.data();
    for (int j = first.y; j < last.y; ++j)
        for (int i = first.x; i < last.x; ++i, v += 4) {
            const Vec2 origin = Vec2(i, j) * tile;
            // Tiles at the border are clipped, and their texture coordinates shrink with them. For
            // a visible span of 0..5 and tiles of 2, the third tile covers 4..5 and shows half the
            // picture.
            const Vec2 low = glm::max(min, origin), high = glm::min(max, origin + tile);
            PlaceQuad(v, placement, low, high, rockUv((low - origin) / tile), rockUv((high - origin) / tile),
                      rgba);
            const Vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
            for (int c = 0; c < 4; ++c)
                v[c].uv2 = Vec2(corners[c].x / size.x, 1 - corners[c].y / size.y);
        }
}

} // namespace pf
