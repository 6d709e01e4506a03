#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace pf {

class RectTransform;

/// A value between two ends, set by dragging along it from left to right. It lays out its fill (stretched
/// from the left up to the value) and its handle (standing at the value) inside their parents.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// Every change of the value, from a finger or from code.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// Where the value sits between the ends, 0..1.
    float normalizedValue() const;

    void OnEnable() override { SetValueWithoutNotify(value_); }
    void LateUpdate() override { Lay(); }
    void OnPointerDown(const PointerEvent& e) override { Follow(e); }
    void OnDrag(const PointerEvent& e) override { Follow(e); }
    bool Interactable() const override { return interactable; }

private:
    float Settle(float value) const;
    void Follow(const PointerEvent& e);
    /// The rectangle the handle travels along: the handle's parent, else the fill's, else the slider's.
    RectTransform* Track() const;
    void Lay();

    float value_ = 0;
};

} // namespace pf
