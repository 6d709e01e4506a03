#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

#include <functional>

namespace pf {

class Image;

/// A control that answers a tap: it shrinks a little and darkens while held, and clicks when the finger
/// lifts over it.
class Button : public Component, public PointerHandler {
public:
    static constexpr float PressedScale = 0.92f;
    static constexpr float PressSeconds = 0.06f; ///< To shrink fully, and to come back.

    Event<> onClick;
    bool interactable = true;
    /// The picture shaded while held or disabled; the image on the button's object when not set.
    Ref<Image> target;
    Color pressedTint = Color{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint = Color{0.6f, 0.6f, 0.6f, 0.7f};

    bool held() const { return held_; }
    /// What a tap does: the interface's click sound, then the listeners, if the button is interactable.
    void Click();

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    bool Interactable() const override { return interactable; }
    bool TakesDrags() const override { return false; }

private:
    void ApplyPress();
    void ApplyTint();
    Image* Target();

    bool held_ = false;
    float press_ = 0; ///< 0 at rest, 1 fully pressed.
    Vec3 restScale_{1};
};

} // namespace pf
