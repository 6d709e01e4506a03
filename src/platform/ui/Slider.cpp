/*
 * Keeps a value settled between two ends and mirrors it in the anchors of the fill and the handle.
 * Follow turns a finger's place along the track into a value for SetValue, which has Settle clamp
 * and round it before Lay moves the parts.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <cmath>

namespace pf {

void Slider::SetValue(float value) {
    float settled = Settle(value);
    // Compared after settling, so a drag within one whole step raises no event.
    if (settled == value_) return;
    value_ = settled;
    Lay();
    onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Settle(value);
    Lay();
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

float Slider::Settle(float value) const {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float v = std::clamp(value, low, high);
    if (!wholeNumbers || std::ceil(low) > std::floor(high)) return v;
    // Clamped again because rounding can leave the range: between 0.5 and 3.5, a value of 3.5
    // rounds to 4 and comes back to 3.
    return std::clamp(std::round(v), std::ceil(low), std::floor(high));
}

void Slider::Follow(const PointerEvent& e) {
    RectTransform* track = Track();
    Vec2 local;
    if (!interactable || !track || !track->ScreenToLocal(e.screen, local)) return;
    Rect r = track->rect();
    if (r.w <= 0) return;
    SetValue(Lerp(minValue, maxValue, Clamp01((local.x - r.x) / r.w)));
}

RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->object().parent())
            if (auto* parent = part->object().parent()->Get<RectTransform>()) return parent;
    return object().Get<RectTransform>();
}

void Slider::Lay() {
    float at = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = at;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = at;
}

} // namespace pf
