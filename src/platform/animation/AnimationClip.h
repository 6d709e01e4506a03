#pragma once
#include "platform/animation/Easing.h"
#include "platform/core/Math.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pf {

/// What a track changes on its target object. Colour and alpha go through the target's Tint.
enum class Property : std::uint8_t {
    PositionX,
    PositionY,
    Position, ///< x and y together.
    Rotation,
    ScaleX,
    ScaleY,
    Scale, ///< x and y together, from one number.
    Alpha,
    Color,
    Active, ///< Steps: on while the value is above one half.
};

/// A value at a time. `ease` shapes the way from this key to the next one.
struct Keyframe {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;

    Keyframe(float time, float value, Ease ease = Ease::Linear)
        : time(time), value(value, 0, 0, 0), ease(ease) {}
    Keyframe(float time, Vec2 value, Ease ease = Ease::Linear)
        : time(time), value(value.x, value.y, 0, 0), ease(ease) {}
    Keyframe(float time, Color value, Ease ease = Ease::Linear)
        : time(time), value(value.r, value.g, value.b, value.a), ease(ease) {}
};

/// Keys on one property of one object, found by `path` from the animated object ("" for itself,
/// "Sprite/Glow" for a descendant).
struct Track {
    std::string path;
    Property property = Property::PositionX;
    std::vector<Keyframe> keys; ///< In time order.

    /// The value at `time`: the first key's before it, the last key's (exactly) after it.
    Vec4 Sample(float time) const;
};

/// A call made when playback passes its time.
struct ClipEvent {
    float time = 0;
    std::function<void()> call;
};

/// Tracks and events over a length of time, played by an Animator.
struct AnimationClip {
    float length = 0; ///< 0: up to the last key or event.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; ///< Kept in time order by On().

    AnimationClip& Add(std::string path, Property property, std::initializer_list<Keyframe> keys);
    AnimationClip& On(float time, std::function<void()> call);
    float Length() const;
};

} // namespace pf
