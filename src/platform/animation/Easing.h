#pragma once
#include "platform/core/Math.h"

#include <cstdint>

namespace pf {

/// The shape of a change over time. Every curve starts at exactly 0 and ends at exactly 1; the ones that
/// overshoot (Back, Elastic) leave [0, 1] only in between.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    Step, ///< Holds the start until the very end: keys that switch rather than blend.
};

/// The curve's value at `t` (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

/// Blends so that 0 gives exactly `a` and 1 exactly `b`, whatever the values.
template <class T> T Mix(const T& a, const T& b, float e) { return a * (1 - e) + b * e; }
inline Color Mix(const Color& a, const Color& b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

} // namespace pf
