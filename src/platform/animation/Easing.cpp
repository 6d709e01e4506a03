/*
 * Turns an ease and a progress value into a blend weight, using the curves of the tweeny library.
 * Evaluate settles both ends itself and passes only the values between them to Curve, which picks
 * the formula.
 */
#include "platform/animation/Easing.h"

#include <tweeny/easing.h>

namespace pf {
namespace {

using E = tweeny::easing;

// Running from 0 to 1 makes the result a share of the way, which Mix can apply to values of any
// kind. It is a template because each tweeny curve has a type of its own.
template <class Curve> float Run(const Curve& curve, float t) { return curve.run(t, 0.0f, 1.0f); }

// Relies on Evaluate to keep t between 0 and 1. At 0.5, InQuad gives 0.25 and OutQuad 0.75.
float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return Run(E::linear, t);
    case Ease::InQuad:
        return Run(E::quadraticIn, t);
    case Ease::OutQuad:
        return Run(E::quadraticOut, t);
    case Ease::InOutQuad:
        return Run(E::quadraticInOut, t);
    case Ease::InCubic:
        return Run(E::cubicIn, t);
    case Ease::OutCubic:
        return Run(E::cubicOut, t);
    case Ease::InOutCubic:
        return Run(E::cubicInOut, t);
    case Ease::InQuart:
        return Run(E::quarticIn, t);
    case Ease::OutQuart:
        return Run(E::quarticOut, t);
    case Ease::InOutQuart:
        return Run(E::quarticInOut, t);
    case Ease::InSine:
        return Run(E::sinusoidalIn, t);
    case Ease::OutSine:
        return Run(E::sinusoidalOut, t);
    case Ease::InOutSine:
        return Run(E::sinusoidalInOut, t);
    case Ease::InExpo:
        return Run(E::exponentialIn, t);
    case Ease::OutExpo:
        return Run(E::exponentialOut, t);
    case Ease::InOutExpo:
        return Run(E::exponentialInOut, t);
    case Ease::InCirc:
        return Run(E::circularIn, t);
    case Ease::OutCirc:
        return Run(E::circularOut, t);
    case Ease::InOutCirc:
        return Run(E::circularInOut, t);
    // InBack dips below 0 early and OutBack rises above 1 late, so blended values pass beyond
    // their two keys for a while.
    case Ease::InBack:
        return Run(E::backIn, t);
    case Ease::OutBack:
        return Run(E::backOut, t);
    case Ease::InOutBack:
        return Run(E::backInOut, t);
    case Ease::InBounce:
        return Run(E::bounceIn, t);
    case Ease::OutBounce:
        return Run(E::bounceOut, t);
    case Ease::InOutBounce:
        return Run(E::bounceInOut, t);
    case Ease::InElastic:
        return Run(E::elasticIn, t);
    case Ease::OutElastic:
        return Run(E::elasticOut, t);
    case Ease::InOutElastic:
        return Run(E::elasticInOut, t);
    // Stays 0 all the way, as the jump to 1 comes from Evaluate at the end.
    case Ease::Step:
        return 0;
    }
    // Reached only by a value that is no named ease, which then blends linearly.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The curves' own formulas miss their ends by a rounding error; things waiting for an exact end
    // value must see it.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

} // namespace pf
