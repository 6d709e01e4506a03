/*
 * Turns a drag into the indicator's angle, following one finger from press to release. finger_ is
 * -1 while the control is free.
 */
#include "session/pickaxe/PickaxeRotPointerController.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {

void PickaxeRotPointerController::OnPointerDown(const pf::PointerEvent& e) {
    if (finger_ >= 0) return;
    finger_ = e.finger;
    isPointing_ = true;
    PointAt(e.screen);
}

void PickaxeRotPointerController::OnDrag(const pf::PointerEvent& e) {
    if (e.finger != finger_) return;
    // Done on the drag and not on the press, so a mere tap turns the indicator but leaves the
    // colliders as they were.
    pickMover->SetImpactColliders(isPointing_);
    if (isPointing_) PointAt(e.screen);
}

void PickaxeRotPointerController::OnPointerUp(const pf::PointerEvent& e) {
    if (e.finger != finger_) return;
    // The impact colliders stay as they are until the next drag or until a menu stops the pickaxe.
    finger_ = -1;
    isPointing_ = false;
}

void PickaxeRotPointerController::PointAt(pf::Vec2 screen) {
    const pf::Vec2 point = canvas->ScreenToCanvasLocal(screen);
    const pf::Vec3 pivot = target->CanvasAffine().t;
    const float a = std::atan2(point.y - pivot.y, point.x - pivot.x);
    // atan2 measures from the positive x axis, so 90 is taken off: a finger straight above the
    // pivot gives 0, one to its right -90.
    target->object().SetRotation(a * pf::Rad2Deg - 90);
}

} // namespace delvari
