#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace pf {
class Canvas;
class RectTransform;
} // namespace pf

namespace delvari {

class PickaxeMover;

/// The rotation control: the player drags on it and its indicator points at the finger; the pickaxe turns
/// after the indicator. Dragging is what arms the pickaxe's impact colliders.
class PickaxeRotPointerController : public pf::Component, public pf::PointerHandler {
public:
    void DeclareNeeds(pf::Needs& needs) const override {
        needs("pickMover, target", pickMover, target);
        needs.Worded(canvas, "Canvas component is missing in parent hierarchy.");
    }
    pf::Ref<PickaxeMover> pickMover;
    pf::Ref<pf::RectTransform> target; ///< The indicator.
    pf::Ref<pf::Canvas> canvas;        ///< The control's, which turns the finger's point into its own.

    bool isPointing() const { return isPointing_; }

    void OnPointerDown(const pf::PointerEvent& e) override;
    void OnDrag(const pf::PointerEvent& e) override;
    void OnPointerUp(const pf::PointerEvent& e) override;

private:
    void PointAt(pf::Vec2 screen);

    bool isPointing_ = false;
    int finger_ = -1; ///< The finger that points; a second one on the control is ignored.
};

} // namespace delvari
