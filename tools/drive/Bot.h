#pragma once
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace pf {
class Application;
class Input;
} // namespace pf

namespace delvari {

/// The tests' player: it plays by touch, as a player's two thumbs would. For now it digs onward to the
/// right: one finger holds the joystick forward and steers toward a depth of its own, the other chops on
/// the rotation control, swinging the head through the rock ahead once a cooldown.
class Bot {
public:
    struct Tally {
        int hits = 0;            ///< Counted mining hits.
        float startX = 0, x = 0; ///< Where the pickaxe was when the bot began, and is now.
        float longestStall = 0;  ///< Seconds, the longest the pickaxe went without getting further right.
    };

    /// A bot whose chance choices (its depth, its swing) come from `seed`.
    explicit Bot(std::uint64_t seed);
    ~Bot();

    /// Touches for the coming frame.
    void Act(pf::World& world, pf::Input& input);
    /// Lifts the bot's fingers.
    void Release(pf::Input& input);
    const Tally& tally() const { return *tally_; }

private:
    void Steer(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    void Swing(pf::World& world, pf::Input& input);
    void Watch(pf::World& world, const pf::Object& pickaxe);

    std::shared_ptr<Tally> tally_; ///< Shared with the hit counter's listener.
    pf::Random random_;
    float depth_;         ///< The y the bot digs along.
    float swingAngle_;    ///< Degrees of the finger around the rotation control.
    float swingSpeed_;    ///< Degrees a second.
    float spin_ = 1;      ///< +1 turns the finger anticlockwise, -1 clockwise.
    float drawnBack_ = 0; ///< Where the finger draws back to after a hit.
    float sinceHit_ = 0;  ///< Seconds since the last counted hit.
    int hitsSeen_ = 0;
    bool started_ = false;
    bool fingersDown_ = false;
    float bestX_ = 0, sinceBest_ = 0;
};

/// Plays `seconds` of the running game by the bot's touches, one frame of 1/60 s at a time; answers the
/// frames' `mean_ms` and `max_ms`, and what the bot saw.
nlohmann::json PlayBot(pf::Application& app, std::uint64_t seed, double seconds);

} // namespace delvari
