/*
 * Eases the button's scale and sets its image's tint each frame, from whether it is held and
 * interactable. The pointer-down and pointer-up handlers only change `held_`; `Update` turns that
 * into what is seen.
 */
#include "platform/ui/Button.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace pf {

void Button::Click() {
    if (!interactable) return;
    if (const auto* ui = UiSystem::Of(world()); ui && ui->clickSound) ui->clickSound();
    onClick();
}

void Button::OnPointerDown(const PointerEvent&) { held_ = interactable; }

void Button::Update() {
    ApplyPress();
    ApplyTint();
}

void Button::OnDisable() {
    held_ = false;
    // At rest `restScale_` may be out of date, so it is put back only when a press has changed the
    // scale.
    if (press_ > 0) object().localScale = restScale_;
    press_ = 0;
    if (Image* image = Target()) image->tint = Color{};
}

void Button::ApplyPress() {
    bool pressing = held_ && interactable;
    if (press_ == 0 && !pressing) return;
    // Taken afresh as each press begins, since other code may rescale a button at rest.
    if (press_ == 0) restScale_ = object().localScale;
    float step = time().deltaTime / PressSeconds;
    // A frame of 0.015 s moves `press_` by 0.25, which gives a scale of 0.98.
    press_ = std::clamp(press_ + (pressing ? step : -step), 0.0f, 1.0f);
    float scale = Lerp(1, PressedScale, press_);
    object().localScale = Vec3(restScale_.x * scale, restScale_.y * scale, restScale_.z);
}

void Button::ApplyTint() {
    Image* image = Target();
    if (!image) return;
    image->tint = !interactable ? disabledTint : held_ ? pressedTint : Color{};
}

Image* Button::Target() {
    if (!target) target = object().Get<Image>();
    return target.get();
}

} // namespace pf
