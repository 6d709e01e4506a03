#pragma once
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Tint.h"
#include "platform/core/World.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// Plays one clip at a time out of named states. A state may name the one that follows when its clip
/// ends. Runs in the animation phase of the frame, after routines.
class Animator : public Component {
public:
    float speed = 1;

    /// A state playing `clip`; `next` (if any) starts, with the time left over, when a clip that does not
    /// loop ends.
    void AddState(std::string name, AnimationClip clip, std::string next = {});
    /// Starts a state from its beginning and shows its first pose now.
    void Play(std::string_view state);
    void Stop() { playing_ = false; }

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view state) const { return playing_ && current_ && current_->name == state; }
    /// The current state's name; empty before the first Play.
    std::string_view state() const {
        return current_ ? std::string_view(current_->name) : std::string_view();
    }
    /// How far through its clip the current state is, 0 to 1; a looping clip starts again at 0.
    float normalizedTime() const;
    /// The clip a state plays; null when there is no such state.
    const AnimationClip* clip(std::string_view state) const {
        const State* found = Find(state);
        return found ? &found->clip : nullptr;
    }

    /// Moves playback on by `dt` seconds (before `speed`), firing each event passed on the way.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
        std::string next;
    };
    struct Binding {
        const Track* track;
        Ref<Object> target;
        Tint tint;
    };

    const State* Find(std::string_view name) const;
    void Enter(const State& state);
    void Bind(const Track& track);
    void Sample(float time);
    /// Fires the events up to `time`; false when one of them started another state.
    bool Fire(float time);
    /// One stretch of playback within the current clip; returns the time not used, or a negative number
    /// when playback is done for this step.
    float Pass(float remaining);

    std::deque<State> states_; ///< A deque, so bindings and running events keep their addresses.
    const State* current_ = nullptr;
    std::vector<Binding> bindings_;
    float time_ = 0;
    float firedUpTo_ = -1; ///< Events at or before this time have fired in this pass.
    bool playing_ = false;
    unsigned plays_ = 0; ///< Counts Play calls, so an event that starts another state ends this step.
};

/// Moves every enabled Animator in a running stage on, each frame after routines.
class Animators : public System {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void OnAnimate(World& world, float dt) override;

private:
    std::vector<Animator*> animators_;
    bool stepping_ = false;
};

} // namespace pf
