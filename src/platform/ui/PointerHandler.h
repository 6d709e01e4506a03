#pragma once
#include "platform/core/Math.h"

namespace pf {

struct PointerEvent {
    int finger = 0;
    Vec2 screen{0}; ///< Pixels from the screen's top left.
    Vec2 delta{0};  ///< Pixels moved since the last event of this finger.
};

/// A component that takes touches. A finger that lands on a raycast target at or below its object belongs
/// to it until the finger lifts.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Also comes while the control is hidden, so that it can let go of what it held.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the control it landed on, and the control is shown.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool Interactable() const { return true; }
    /// A control that does nothing with drags hands a dragging finger to the scroll view around it.
    virtual bool TakesDrags() const { return true; }
};

} // namespace pf
