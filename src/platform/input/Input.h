#pragma once
#include "platform/core/World.h"

#include <array>
#include <vector>

namespace pf {

enum class Key : std::uint8_t { Up, Down, Left, Right, Escape, Space, Count };

/// One finger this frame. The mouse is finger 0; the movement keys are finger `KeysFinger`.
struct Touch {
    enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended };
    int id = 0;
    Vec2 position{0};      ///< Pixels from the window's top left.
    Vec2 start{0};
    Phase phase = Phase::Began;
};

/// Touches, mouse and keys, gathered between frames and seen together at the start of the next one.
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
    /// The primary pointer (the first finger down) is held.
    bool PointerHeld() const;
    Vec2 PointerPosition() const;
    bool KeyHeld(Key key) const { return keys_[static_cast<int>(key)]; }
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
    std::vector<Event> queued_;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<int>(Key::Count)> keys_{};
};

} // namespace pf
