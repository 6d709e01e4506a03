#pragma once
#include "platform/animation/Easing.h"
#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace pf {

namespace detail {
class TweenNode;
}

enum class LoopType : std::uint8_t {
    Restart, ///< Each loop starts again from the start value.
    Yoyo,    ///< Every other loop runs backwards.
};

/// A running tween or sequence. Empty once it has ended, been killed or lost its owner; then every call
/// does nothing.
class TweenHandle {
public:
    /// Stops it where it is; no completion call.
    void Kill();
    /// Jumps to the end value and makes the completion call.
    void Complete();
    bool IsActive() const;

protected:
    friend class Sequence;
    Ref<detail::TweenNode> node_;
};

/// The settings tweens and sequences share; each returns the handle for chaining.
template <class Self> class TweenSettings : public TweenHandle {
public:
    Self& Delay(float seconds);
    Self& OnComplete(std::function<void()> call);
    /// Plays `count` times in all; -1 forever. A sequence always starts over, whatever the type.
    Self& Loops(int count, LoopType type = LoopType::Restart);
};

/// Changes a value over time. Each tween belongs to an object and dies with it, stands still while the
/// object's stage is suspended, runs in the animation phase of the frame and ends exactly on its target.
/// Start values are read when the delay is over.
class Tween : public TweenSettings<Tween> {
public:
    static Tween Move(Object& object, Vec3 to, float seconds);      ///< World position.
    static Tween MoveLocal(Object& object, Vec3 to, float seconds); ///< Local position.
    static Tween Scale(Object& object, Vec3 to, float seconds);
    static Tween Scale(Object& object, float to, float seconds);       ///< x and y; z stays.
    static Tween Rotate(Object& object, float degrees, float seconds); ///< Local rotation, not wrapped.
    /// Moves to `to` (world) in `jumps` hops that rise `power` above the straight way.
    static Tween Jump(Object& object, Vec3 to, float power, int jumps, float seconds);
    /// The same in the parent's space: `to` is a local position, and the hops rise along the parent's y.
    static Tween JumpLocal(Object& object, Vec3 to, float power, int jumps, float seconds);
    static Tween Fade(Object& object, float alpha, float seconds); ///< The object's Tint alpha.
    static Tween TintTo(Object& object, Color to, float seconds);  ///< The object's Tint colour.
    /// Any value: float, Vec2, Vec3 or Color, handed to `set` each frame.
    template <class T>
    static Tween Value(Object& owner, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set);
    /// Kills every tween and sequence `owner` holds (those not inside a sequence).
    static void KillAll(Object& owner);

    Tween& Ease(pf::Ease ease);

private:
    static Tween Start(Object& owner, float seconds, std::unique_ptr<detail::TweenNode> node);
};

/// Tweens, pauses and calls on one timeline. Set a tween up before adding it: its delay and loops fix
/// its place.
class Sequence : public TweenSettings<Sequence> {
public:
    static Sequence Create(Object& owner);

    Sequence& Append(const TweenHandle& piece);             ///< After everything so far.
    Sequence& Join(const TweenHandle& piece);               ///< With the last appended piece.
    Sequence& Insert(float time, const TweenHandle& piece); ///< At a time from the start.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float time, std::function<void()> call);

private:
    enum class At : std::uint8_t { End, LastStart, Time };
    Sequence& Place(At at, double time, const TweenHandle& piece);
};

/// Holds and runs the tweens of a world: `world.system<Tweens>()`.
class Tweens : public System {
public:
    Tweens();
    ~Tweens() override;
    void OnAnimate(World& world, float dt) override;
    void OnSceneUnloaded(World& world) override;
    /// Tweens and sequences running on their own (not counting the pieces of sequences).
    std::size_t count() const;

private:
    friend class Tween;
    friend class Sequence;
    static Tweens* Of(Object& object);
    void KillOwnedBy(const Object& owner);
    detail::TweenNode& Adopt(Object& owner, std::unique_ptr<detail::TweenNode> node, float seconds);
    /// Takes a top-level node out to become a piece of a sequence.
    std::unique_ptr<detail::TweenNode> Release(detail::TweenNode& node);

    std::vector<std::unique_ptr<detail::TweenNode>> running_;
    std::vector<std::unique_ptr<detail::TweenNode>>
        born_; ///< Made since the last step; they join at the next.
};

} // namespace pf
