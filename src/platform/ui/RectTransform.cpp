/*
 * Works out where interface rectangles lie by climbing the parents to a canvas, then composing
 * sizes and placements on the way back down. Each query builds its RectFrame afresh from the
 * anchors and offsets, so a changed field shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace pf {

RectFrame RectFrame::Child(const Object& child) const {
    const auto* element = child.Get<RectTransform>();
    // A plain object passes on this size and pivot, so elements below it still anchor to this
    // rectangle.
    if (!element) return {size, pivot, placement * child.LocalAffine()};
    return {element->SizeIn(size), element->pivot, placement * element->LocalAffineIn(size, pivot)};
}

Rect RectFrame::CanvasBounds(const Rect& local) const {
    Vec2 lo(INFINITY), hi(-INFINITY);
    // All four corners are needed, since under a rotation any of them may be the outermost.
    for (Vec2 corner :
         {local.min(), local.max(), Vec2(local.x, local.max().y), Vec2(local.max().x, local.y)}) {
        Vec2 p(placement.Apply(Vec3(corner, 0)));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

bool RectFrame::CanvasToLocal(Vec2 canvasPoint, Vec2& out) const {
    if (glm::determinant(placement.m) == 0) return false;
    out = Vec2(placement.Inverse().Apply(Vec3(canvasPoint, 0)));
    return true;
}

RectFrame RectFrame::Of(const Object& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->RootFrame();
    RectFrame parent = object.parent() ? Of(*object.parent()) : RectFrame{};
    return parent.Child(object);
}

void RectTransform::Stretch(float inset) {
    SetAnchors(Vec2(0), Vec2(1));
    anchoredPosition = Vec2(0);
    sizeDelta = Vec2(-2 * inset);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// The inverse of SizeIn: with anchors from 0 to 1 in a parent 300 wide, asking for 200 stores
// -100.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - ParentFrame().size * (anchorMax - anchorMin); }

Vec2 RectTransform::Size() const { return Frame().size; }
Rect RectTransform::rect() const { return Frame().rect(); }
Affine RectTransform::CanvasAffine() const { return Frame().placement; }

Rect RectTransform::CanvasRect() const { return Frame().CanvasBounds(); }

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& out) const {
    const Canvas* canvas = Canvas::Above(object());
    return canvas && Frame().CanvasToLocal(canvas->ScreenToCanvasLocal(screen), out);
}

Affine RectTransform::LocalAffineIn(Vec2 parentSize, Vec2 parentPivot) const {
    Vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
    Vec2 offset(object().localPosition);
    // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, anchors at 1 and an
    // anchored position of -10 give (1 - 0.5) * 200 - 10 = 90.
    Vec2 at = (anchor - parentPivot) * parentSize + anchoredPosition + offset;
    return Affine::Make(Vec3(at, object().localPosition.z), object().localRotation, object().localScale);
}

RectFrame RectTransform::ParentFrame() const {
    return object().parent() ? RectFrame::Of(*object().parent()) : RectFrame{};
}

} // namespace pf
