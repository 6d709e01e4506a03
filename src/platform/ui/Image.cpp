/*
 * Finds the image's sprite and draws it nine-sliced, partly filled or as a plain quad. Colour,
 * tint and the node's alpha are multiplied into one shade, and nothing is drawn when that is fully
 * transparent or there is no sprite. Sliced pictures take the whole rectangle; the others may
 * first be shrunk to the picture's proportions.
 */
#include "platform/ui/Image.h"

#include "platform/render/Art.h"
#include "platform/ui/FillShape.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {

Color Times(Color a, Color b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

} // namespace

const Sprite* Image::Resolve() {
    // A failed lookup is remembered too, and is not repeated until `sprite` changes.
    if (tried_ && resolvedName_ == sprite) return resolved_;
    Art* art = UiArt(world());
    // Leaves `tried_` unset, so the lookup is made again once there is art.
    if (!art) return nullptr;
    tried_ = true;
    resolvedName_ = sprite;
    resolved_ = sprite.empty() ? &art->White() : art->Get(sprite);
    return resolved_;
}

void Image::DrawIn(DrawList& list, const UiNode& node) {
    Color shade = Times(color, tint, node.alpha);
    const Sprite* picture = Resolve();
    if (!picture || shade.a <= 0) return;
    Rect rect = node.frame.rect();
    const Affine& placement = node.frame.placement;
    if (type == Type::Sliced) {
        list.NineSlice(*picture, placement, rect.min(), rect.max(), shade, sliceScale);
        return;
    }
    rect = Painted(rect);
    if (type == Type::Filled)
        DrawFilled(list, *picture, placement, rect, shade);
    else
        list.Quad(*picture, placement, rect.min(), rect.max(), shade);
}

Rect Image::Painted(const Rect& rect) {
    const Sprite* picture = Resolve();
    return picture && preserveAspect && type != Type::Sliced ? Fitted(rect, *picture) : rect;
}

Rect Image::Fitted(const Rect& rect, const Sprite& picture) const {
    // Guards the divisions below, and leaves the rectangle as it is when either side has no area.
    if (picture.size.x <= 0 || picture.size.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    // A picture of 200 by 100 in a square of 100 gets scale 0.5 and is painted 100 by 50, with 25
    // free above and below.
    float scale = std::min(rect.w / picture.size.x, rect.h / picture.size.y);
    Vec2 size = picture.size * scale;
    Vec2 min = rect.center() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

void Image::DrawFilled(DrawList& list, const Sprite& picture, const Affine& placement, const Rect& rect,
                       Color shade) const {
    // The fill is measured on the rectangle already fitted, so half an amount covers half of the
    // visible picture.
    FillShape shape = fillMethod == FillMethod::Horizontal ? FillShape::Horizontal(fillAmount_)
                                                           : FillShape::Radial(fillAmount_);
    shape.Draw(list, picture, placement, rect, PackColor(shade));
}

} // namespace pf
