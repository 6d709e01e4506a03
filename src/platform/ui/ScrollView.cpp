#include "platform/ui/ScrollView.h"

#include "platform/core/World.h"

namespace pf {

namespace {

constexpr float VelocitySmoothing = 10; ///< How fast the measured speed follows the finger, per second.
constexpr float RestingSpeed = 1;       ///< Below this a gliding content stops.

/// How far to move [lo, hi] along one axis so that it covers [viewLo, viewHi], or, when it is the
/// shorter, so that its start (`atHigh`: its high end) meets the view's.
float Cover(float lo, float hi, float viewLo, float viewHi, bool atHigh, bool pinToStart) {
    if (hi - lo <= viewHi - viewLo || pinToStart) return atHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}

Rect BoundsIn(const RectFrame& frame, const Affine& fromCanvas) {
    return RectFrame{frame.size, frame.pivot, fromCanvas * frame.placement}.CanvasBounds();
}

} // namespace

void ScrollView::ScrollToStart() {
    velocity_ = Vec2(0);
    KeepCovering(true);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    dragging_ = true;
    velocity_ = Vec2(0);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = movedThisFrame_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Vec2 from, to;
    if (!ToContentSpace(e.screen - e.delta, from) || !ToContentSpace(e.screen, to)) return;
    Vec2 by = (to - from) * Axes();
    Move(by);
    movedThisFrame_ += by;
}

void ScrollView::LateUpdate() {
    float dt = time().deltaTime;
    if (dt <= 0) return;
    if (dragging_) {
        velocity_ = glm::mix(velocity_, movedThisFrame_ / dt, std::min(1.0f, dt * VelocitySmoothing));
    } else if (inertia && velocity_ != Vec2(0)) {
        Move(velocity_ * dt);
        velocity_ *= std::pow(decelerationRate, dt);
        if (glm::length(velocity_) < RestingSpeed) velocity_ = Vec2(0);
    } else {
        KeepCovering(false);
    }
    movedThisFrame_ = Vec2(0);
}

void ScrollView::Move(Vec2 by) {
    if (!content) return;
    content->anchoredPosition += by;
    Vec2 pushedBack = KeepCovering(false);
    // A content that hit an end stops there.
    if (pushedBack.x != 0) velocity_.x = 0;
    if (pushedBack.y != 0) velocity_.y = 0;
}

Vec2 ScrollView::KeepCovering(bool pinToStart) {
    Object* holder = content ? content->object().parent() : nullptr;
    if (!holder) return Vec2(0);
    RectFrame space = RectFrame::Of(*holder);
    if (glm::determinant(space.placement.m) == 0) return Vec2(0);
    Affine fromCanvas = space.placement.Inverse();
    Rect view = BoundsIn(RectFrame::Of(object()), fromCanvas);
    Rect inner = BoundsIn(space.Child(content->object()), fromCanvas);
    Vec2 by(Cover(inner.x, inner.max().x, view.x, view.max().x, false, pinToStart),
            Cover(inner.y, inner.max().y, view.y, view.max().y, true, pinToStart));
    by *= Axes();
    content->anchoredPosition += by;
    return by;
}

bool ScrollView::ToContentSpace(Vec2 screen, Vec2& out) const {
    const Canvas* canvas = Canvas::Above(object());
    Object* holder = content ? content->object().parent() : nullptr;
    return canvas && holder && RectFrame::Of(*holder).CanvasToLocal(canvas->ScreenToCanvasLocal(screen), out);
}

} // namespace pf
