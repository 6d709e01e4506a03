/*
 * Plays named states: entering one binds its tracks to their target objects, and each step then
 * writes sampled values to those targets and fires the events passed. Advance cuts a step into
 * passes, each of which ends when the time is used up or the clip ends. At its end a clip loops,
 * gives way to the next state or stops. An event may itself call Play, so the firing loop watches
 * the play count and gives up the old clip when it changes.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

namespace pf {
namespace {

// Loops shorter than a frame pass many times in one step; beyond this, the rest of the step is dropped.
constexpr int MaxPassesPerStep = 64;

// Single numbers travel in x, so PositionY and ScaleY read v.x as well. Position and Scale leave
// the target's z as it was.
void Apply(Object& target, const Tint& tint, Property property, Vec4 v) {
    switch (property) {
    case Property::PositionX:
        target.localPosition.x = v.x;
        break;
    case Property::PositionY:
        target.localPosition.y = v.x;
        break;
    case Property::Position:
        target.localPosition = Vec3(v.x, v.y, target.localPosition.z);
        break;
    case Property::Rotation:
        target.localRotation = v.x;
        break;
    case Property::ScaleX:
        target.localScale.x = v.x;
        break;
    case Property::ScaleY:
        target.localScale.y = v.x;
        break;
    case Property::Scale:
        target.localScale = Vec3(v.x, v.x, target.localScale.z);
        break;
    case Property::Alpha:
        tint.SetAlpha(v.x);
        break;
    case Property::Color:
        tint.Set({v.x, v.y, v.z, v.w});
        break;
    case Property::Active:
        target.SetActive(v.x > 0.5f);
        break;
    }
}

bool NeedsTint(Property p) { return p == Property::Alpha || p == Property::Color; }

} // namespace

void Animator::AddState(std::string name, AnimationClip clip, std::string next) {
    states_.push_back({std::move(name), std::move(clip), std::move(next)});
}

const Animator::State* Animator::Find(std::string_view name) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

void Animator::Play(std::string_view name) {
    const State* state = Find(name);
    if (!state) {
        log().Warning("{} has no animation state {}", object().name, name);
        return;
    }
    // Raised even when the same state is played again, so Fire notices a restart from within an
    // event too.
    ++plays_;
    Enter(*state);
    // Shows the pose only; events at time 0 wait for the next Advance.
    Sample(0);
}

void Animator::Enter(const State& state) {
    current_ = &state;
    time_ = 0;
    // Below zero, so that an event at time 0 still counts as ahead.
    firedUpTo_ = -1;
    playing_ = true;
    bindings_.clear();
    for (const auto& track : state.clip.tracks)
        Bind(track);
}

// Targets are looked up once per entry, so a missing object or colour is warned about then and not
// on every frame. Its track is left out while the others play.
void Animator::Bind(const Track& track) {
    Object* target = track.path.empty() ? &object() : object().Find(track.path);
    if (!target) {
        log().Warning("{} has no {} to animate in {}", object().name, track.path, current_->name);
        return;
    }
    Tint tint = NeedsTint(track.property) ? Tint::Of(*target) : Tint();
    if (NeedsTint(track.property) && !tint) {
        log().Warning("{} has no colour to animate in {}", target->name, current_->name);
        return;
    }
    bindings_.push_back({&track, target, tint});
}

void Animator::Sample(float time) {
    for (const auto& b : bindings_)
        if (Object* target = b.target.get()) Apply(*target, b.tint, b.track->property, b.track->Sample(time));
}

bool Animator::Fire(float time) {
    const unsigned play = plays_;
    for (const auto& event : current_->clip.events) {
        if (event.time <= firedUpTo_ || event.time > time) continue;
        firedUpTo_ = event.time;
        if (event.call) event.call();
        // The event's Play has already reset the clock and bindings, so nothing more of the old
        // clip may run.
        if (plays_ != play) return false;
    }
    firedUpTo_ = std::max(firedUpTo_, time);
    return true;
}

// With a clip of length 1 at time 0.9, a remaining 0.3 shows the pose at 1, fires the events up to
// there and returns about 0.2 for the next pass.
float Animator::Pass(float remaining) {
    const float length = current_->clip.Length();
    const float end = time_ + remaining;
    if (end < length) {
        time_ = end;
        Sample(time_);
        Fire(time_);
        return -1;
    }
    time_ = length;
    Sample(length);
    if (!Fire(length)) return -1;
    const float left = end - length;
    // A loop of no length would hand back the same time on every pass, so it is treated as a clip
    // that ends.
    if (current_->clip.loop && length > 0) {
        time_ = 0;
        firedUpTo_ = -1;
        return left;
    }
    const State* next = current_->next.empty() ? nullptr : Find(current_->next);
    if (!next) {
        playing_ = false;
        return -1;
    }
    Enter(*next);
    return left;
}

void Animator::Advance(float dt) {
    float remaining = dt * speed;
    // Zero still earns a pass: a clip ending exactly with the step loops or moves on and shows its
    // new first pose at once.
    for (int pass = 0; playing_ && remaining >= 0 && pass < MaxPassesPerStep; ++pass)
        remaining = Pass(remaining);
}

float Animator::normalizedTime() const {
    if (!current_) return 0;
    // A clip of no length counts as finished, which also avoids dividing by zero.
    const float length = current_->clip.Length();
    return length > 0 ? time_ / length : 1;
}

void Animator::OnEnable() {
    if (auto* animators = world().system<Animators>())
        animators->Add(*this);
    else
        log().Error("{} has an Animator but the world has no Animators", object().name);
}

// The clock and bindings stay as they are, so enabling again carries on from the same point.
void Animator::OnDisable() {
    if (auto* animators = world().system<Animators>()) animators->Remove(*this);
}

} // namespace pf
