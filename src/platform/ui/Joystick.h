#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace pf {

class RectTransform;

/// An on-screen stick. The finger that lands on it drives it; while no finger does, the movement keys do,
/// at full deflection. The knob follows whichever drives it.
class Joystick : public Component, public PointerHandler {
public:
    /// Keys leave no axis at exactly 0, so that a held key always reads as a deflection.
    static constexpr float KeyIdleAxis = 1e-4f;

    Ref<RectTransform> knob; ///< A child anchored at the stick's centre.
    float range = 60;        ///< Canvas units from the centre to full deflection.
    float deadZone = 0.1f;   ///< The share of the range about the centre that reads as none.

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    /// The deflection, at most 1 long, y up.
    Vec2 Axes() const;
    bool Held() const { return DrivingFinger() >= 0; }
    /// The id of the finger driving it, Input::KeysFinger for the keys, or -1.
    int DrivingFinger() const;

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    bool KeysDrive() const;
    Vec2 KeyAxes() const;
    /// The stick's place, before the dead zone: within the unit circle.
    Vec2 Deflection() const;
    void Aim(Vec2 screen);

    int finger_ = -1;
    Vec2 offset_{0}; ///< From the centre, in the stick's units.
};

} // namespace pf
