// The bot's way through the tutorial, step by step, by touch.
#include "drive/Bot.h"

#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"
#include "session/tutorial/TutorialHandler.h"

#include <cmath>
#include <limits>

namespace delvari {
namespace {

using enum TutorialHandler::TutorialStep;
constexpr float trailStep = 0.25f;                             ///< As it remembers its tunnel while digging.
constexpr float reachableSlope = 0.6f, reachableSpread = 0.5f; ///< Of a gem's height over its distance.

/// The buttons of the steps that a tap moves on.
const char* ButtonOf(int step, bool skips) {
    switch (step) {
    case welcome:
        return skips ? "tutorialSkipButton" : "tutorialNextButton";
    case openUpgrades:
        return "upgradeButton";
    case luck:
        return "Luck";
    case closeUpgrades:
        return "closeUpgradesButton";
    case health:
    case afterUpgrades:
    case lastWords:
        return "tutorialNextButton";
    default:
        return nullptr;
    }
}

/// The nearest gem ahead that the bot's way of digging, onward with a gentle climb, can reach.
const pf::Object* NearestGem(pf::World& world, pf::Vec3 at) {
    const pf::Object* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const pf::Object* gem : world.FindAllWithTag("Gem")) {
        const pf::Vec3 p = gem->position();
        const float dx = p.x - at.x, dy = std::abs(p.y - at.y);
        const float d = glm::length(pf::Vec2(dx, dy));
        if (dx > 0 && dy < reachableSlope * dx + reachableSpread && d < nearest) nearest = d, best = gem;
    }
    return best;
}

} // namespace

bool Bot::FollowTutorial(pf::World& world, pf::Input& input, const pf::Object& pickaxe) {
    if (TutorialHandler::Finished()) {
        if (tutoring_) depth_ = chosenDepth_, errand_ = Errand::Dig;
        tutoring_ = false;
        return false;
    }
    tutoring_ = true;
    const int step = TutorialHandler::tut_currentStep;
    if (const char* button = ButtonOf(step, habits_.skipsWelcome)) {
        Lift(input);
        Tap(world, input, button);
        return true;
    }
    if (step == moveToTarget || step == digToTarget) {
        if (const pf::Object* target = world.FindWithTag("tutorialTarget")) {
            const pf::Vec3 p = target->position();
            DigToward(world, input, pickaxe, {p.x, p.y});
        }
    } else if (step == firstGem || step == moreGems) {
        TutorialDig(world, input, pickaxe);
    } else if (step == backHome) {
        SteerHome(world, input, pickaxe);
    } else {
        Lift(input);
    }
    return true;
}

void Bot::TutorialDig(pf::World& world, pf::Input& input, const pf::Object& pickaxe) {
    // The shop prompt first, then out of the shop again, as a player would look in and leave.
    for (const char* name : {"tutorialShopButton", "closeShopButton"})
        if (Tap(world, input, name)) return;
    const pf::Object* gem = NearestGem(world, pickaxe.position());
    depth_ = gem ? gem->position().y : chosenDepth_;
    Dig(world, input, pickaxe);
}

void Bot::DigToward(pf::World& world, pf::Input& input, const pf::Object& pickaxe, pf::Vec2 to) {
    const pf::Vec3 at = pickaxe.position();
    if (trail_.empty() || at.x > trail_.back().x + trailStep) trail_.emplace_back(at.x, at.y);
    float width = 0;
    const pf::Vec2 centre = ScreenCentre(world, "joystick", &width);
    const pf::Vec2 way = to - pf::Vec2(at.x, at.y);
    if (width <= 0 || glm::length(way) <= 0) return;
    const pf::Vec2 aim = glm::normalize(way);
    // Screen y runs down.
    const pf::Vec2 push = centre + pf::Vec2(aim.x, -aim.y) * width * 0.5f;
    Thumb(world, input, stickFinger, stick_, "joystick", centre, push);
    depth_ = to.y;
    Swing(world, input);
}

} // namespace delvari
