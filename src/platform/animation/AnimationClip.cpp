/*
 * Builds clips from keyframe tracks and timed calls, and reads values and lengths back from them.
 * Add and On put their entries in time order, which Sample needs for its binary search and Length
 * for taking the last entry as the latest.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace pf {

Vec4 Track::Sample(float time) const {
    if (keys.empty()) return Vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. The returns above ensure that there is one, and
    // that a key stands before it. With keys at 0 and 2, time 0.5 gives u = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float u = span > 0 ? (time - from.time) / span : 1;
    const Ease ease = property == Property::Active ? Ease::Step : from.ease; // on or off, never between
    return Mix(from.value, next->value, Evaluate(ease, u));
}

AnimationClip& AnimationClip::Add(std::string path, Property property, std::initializer_list<Keyframe> keys) {
    Track track{std::move(path), property, keys};
    // A stable sort keeps keys of equal time in the order listed, so the last of them is the one
    // blended from.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::On(float time, std::function<void()> call) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(at, ClipEvent{time, std::move(call)});
    return *this;
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    if (!events.empty()) end = std::max(end, events.back().time);
    return end;
}

} // namespace pf
