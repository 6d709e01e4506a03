/*
 * Turns one finger's touches, or else the held movement keys, into a stick deflection. The pointer
 * handlers claim a finger and store its offset from the rectangle's centre. Deflection scales that
 * by the range, Axes cuts the dead zone out of it, and LateUpdate moves the knob to match.
 */
#include "platform/ui/Joystick.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace pf {

namespace {

Vec2 AtMostUnit(Vec2 v) {
    float length = glm::length(v);
    return length > 1 ? v / length : v;
}

} // namespace

Vec2 Joystick::Axes() const {
    if (finger_ < 0) return KeysDrive() ? KeyAxes() : Vec2(0);
    Vec2 d = Deflection();
    float length = glm::length(d);
    if (length <= deadZone || deadZone >= 1) return Vec2(0);
    // Stretches what lies past the dead zone back to 0..1, so the output doesn't jump at its edge:
    // with a dead zone of 0.1, a length of 0.55 gives 0.45 / 0.9 = 0.5.
    return d * ((length - deadZone) / (1 - deadZone) / length);
}

int Joystick::DrivingFinger() const {
    if (finger_ >= 0) return finger_;
    return KeysDrive() ? Input::KeysFinger : -1;
}

bool Joystick::KeysDrive() const {
    const Input* input = Input::Of(world());
    return input && input->MovementKeyHeld() && isActiveAndEnabled() && !stage().suspended();
}

Vec2 Joystick::KeyAxes() const {
    // Call only once KeysDrive has returned true: the input is used without a null check.
    Vec2 axes = AtMostUnit(Input::Of(world())->KeyAxes());
    for (int i = 0; i < 2; ++i)
        if (axes[i] == 0) axes[i] = KeyIdleAxis;
    return axes;
}

Vec2 Joystick::Deflection() const {
    if (finger_ >= 0) return range > 0 ? AtMostUnit(offset_ / range) : Vec2(0);
    return KeysDrive() ? KeyAxes() : Vec2(0);
}

void Joystick::LateUpdate() {
    if (knob) knob->anchoredPosition = Deflection() * range;
}

void Joystick::OnDisable() {
    finger_ = -1;
    offset_ = Vec2(0);
    if (knob) knob->anchoredPosition = Vec2(0);
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (finger_ >= 0) return;
    finger_ = e.finger;
    Aim(e.screen);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.finger == finger_) Aim(e.screen);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.finger != finger_) return;
    finger_ = -1;
    offset_ = Vec2(0);
}

void Joystick::Aim(Vec2 screen) {
    auto* own = object().Get<RectTransform>();
    Vec2 local;
    if (own && own->ScreenToLocal(screen, local)) offset_ = local - own->rect().center();
}

} // namespace pf
