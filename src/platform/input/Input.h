#pragma once
#include "platform/core/World.h"

#include <array>
#include <vector>

namespace pf {

enum class Key : std::uint8_t { Up, Down, Left, Right, Escape, Space, Count };

/// One finger this frame. The mouse is finger 0.
struct Touch {
    enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended };
    int id = 0;
    Vec2 position{0}; ///< Pixels from the window's top left.
    Vec2 start{0};
    Phase phase = Phase::Began;
};

/// Touches, mouse and keys, gathered between frames and seen together at the start of the next one.
/// The movement keys are not a touch: they drive the on-screen stick as a finger of their own
/// (`KeysFinger`) and count as a held pointer.
class Input : public System {
public:
    static constexpr int KeysFinger = 1000;

    // Fed by the platform's event loop or by the driver; applied at the next frame.
    void FingerDown(int id, Vec2 screen);
    void FingerMove(int id, Vec2 screen);
    void FingerUp(int id);
    void SetKey(Key key, bool down);
    /// Lifts every finger and key (the window lost focus).
    void ReleaseAll();

    /// This frame's fingers in the order they landed; a lifted one is here once more, as Ended.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The primary pointer (the first finger down, or a held movement key) is held.
    bool PointerHeld() const;
    /// Where the primary finger is; while only keys are held, where the last finger was.
    Vec2 PointerPosition() const;
    bool KeyHeld(Key key) const { return keys_[static_cast<int>(key)]; }
    bool MovementKeyHeld() const;
    /// The movement keys as axes in [-1, 1], y up; (0, 0) when none is held.
    Vec2 KeyAxes() const;

    void OnInput(World& world) override;
    static Input* Of(const World& world) { return world.system<Input>(); }

private:
    struct Event {
        enum class Kind : std::uint8_t { Down, Move, Up } kind;
        int id;
        Vec2 position;
    };
    using Keys = std::array<bool, static_cast<int>(Key::Count)>;

    void ForgetEnded();
    /// False when the event must wait for the next frame (a finger lifted in the frame it landed).
    bool Apply(const Event& event);
    Touch* Find(int id);
    const Touch* Primary() const;

    std::vector<Event> queued_;
    std::vector<Touch> touches_;
    Keys keys_{};
    Keys pendingKeys_{};
    Vec2 lastPointer_{0};
};

} // namespace pf
