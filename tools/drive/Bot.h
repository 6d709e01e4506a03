#pragma once
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace pf {
class Application;
class Input;
} // namespace pf

namespace delvari {

/// The tests' player: it plays by touch, as a player's two thumbs would. It digs onward to the right: one
/// finger holds the joystick forward and steers toward a depth of its own, the other chops on the rotation
/// control, swinging the head through the rock ahead once a cooldown. When the air left would just bring
/// it home, it steers back along its tunnel to the home base, waits there for a full tank and a banked
/// pocket, and digs on. It taps away the panels that stop play, as a player would, and follows the
/// tutorial's steps: to the targets, through the upgrades screen, to the gems, home and to the shop.
class Bot {
public:
    struct Habits {
        bool goesHomeForAir = true; ///< A careless player digs on until the air runs out.
        bool skipsWelcome = false;  ///< Closes the tutorial's welcome instead of following its button.
        bool restartsRuns = true;   ///< Begins the next classic run at once from the game-over panel.
        bool staysHome = false;     ///< Heads home at once and waits there, as before changing caves.
    };
    struct Tally {
        int hits = 0;            ///< Counted mining hits.
        float startX = 0, x = 0; ///< Where the pickaxe was when the bot began, and is now.
        float longestStall = 0;  ///< Seconds, the longest the pickaxe went without getting further right.
        int tripsHome = 0;       ///< Times it turned back for air.
        int panelsClosed = 0;    ///< Taps on a panel's button.
    };

    static constexpr float frameSeconds = 1.0f / 60;

    /// A bot whose chance choices (its depth, its swing) come from `seed`.
    explicit Bot(std::uint64_t seed) : Bot(seed, Habits{}) {}
    Bot(std::uint64_t seed, Habits habits);
    ~Bot();

    /// Touches for the coming frame.
    void Act(pf::World& world, pf::Input& input);
    /// Lifts the bot's fingers.
    void Release(pf::Input& input);
    const Tally& tally() const { return *tally_; }

private:
    static constexpr int stickFinger = 801, swingFinger = 802, tapFinger = 803;
    static constexpr float noWayYet = std::numeric_limits<float>::max();
    static constexpr float swingRadius = 0.35f; ///< Of the rotation control's width, from its centre.
    /// A shown control's centre on screen, and its width; (-1, -1) when it is not shown.
    static pf::Vec2 ScreenCentre(pf::World& world, const char* name, float* width);
    enum class Errand { Dig, GoHome, Breathe };

    bool ClosePanel(pf::World& world, pf::Input& input);
    /// Presses a shown, uncovered control that takes taps; false when there is none such.
    bool Tap(pf::World& world, pf::Input& input, std::string_view name);
    /// Plays the tutorial's current step; false once the tutorial is over.
    bool FollowTutorial(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    void TutorialDig(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    void DigToward(pf::World& world, pf::Input& input, const pf::Object& pickaxe, pf::Vec2 to);
    void Dig(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    bool AirOnlyForTheWayBack(pf::World& world, const pf::Object& pickaxe) const;
    void SteerHome(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    bool Rested(pf::World& world);
    void Push(pf::World& world, pf::Input& input, pf::Vec2 direction);
    void Lift(pf::Input& input);
    void Steer(pf::World& world, pf::Input& input, const pf::Object& pickaxe);
    void Swing(pf::World& world, pf::Input& input);
    /// A thumb on a control: whether it is down, and for how many of the bot's frames it has been so, or
    /// been up.
    struct ThumbState {
        bool down = false;
        int frames = 0;
    };
    void Thumb(pf::World& world, pf::Input& input, int finger, ThumbState& thumb, std::string_view control,
               pf::Vec2 landAt, pf::Vec2 moveTo);
    void Watch(pf::World& world, const pf::Object& pickaxe);

    std::shared_ptr<Tally> tally_; ///< Shared with the hit counter's listener.
    Habits habits_;
    Errand errand_ = Errand::Dig;
    std::vector<pf::Vec2> trail_;  ///< Points of its tunnel, left to right: the way home.
    float resting_ = 0;            ///< Seconds at the base.
    float closestHome_ = noWayYet; ///< The leftmost x on this way home.
    float homewardStall_ = 0;      ///< Seconds on the way home without getting closer.
    bool tapping_ = false;         ///< A panel's button is pressed; it lifts next frame.
    pf::Random random_;
    float depth_;       ///< The y the bot digs along.
    float chosenDepth_; ///< Its own, taken up again after the tutorial.
    bool tutoring_ = false;
    float swingAngle_;    ///< Degrees of the finger around the rotation control.
    float swingSpeed_;    ///< Degrees a second.
    float spin_ = 1;      ///< +1 turns the finger anticlockwise, -1 clockwise.
    float drawnBack_ = 0; ///< Where the finger draws back to after a hit.
    float sinceHit_ = 0;  ///< Seconds since the last counted hit.
    int hitsSeen_ = 0;
    bool started_ = false;
    ThumbState stick_, swing_;
    float bestX_ = 0, sinceBest_ = 0;
};

/// Plays `seconds` of the running game by the bot's touches, one frame of 1/60 s at a time; answers the
/// frames' `mean_ms` and `max_ms`, and what the bot saw.
nlohmann::json PlayBot(pf::Application& app, std::uint64_t seed, double seconds, Bot::Habits habits = {});

} // namespace delvari
