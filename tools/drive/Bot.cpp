#include "drive/Bot.h"

#include "classic/PickaxeMoving.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiQuery.h"
#include "session/ground/BrkImpactSpawner.h"

#include <chrono>
#include <cmath>

using delvari::classic::PickaxeMoving;

namespace delvari {
namespace {

constexpr float frameSeconds = Bot::frameSeconds;
// The bot digs at a depth of its own, above the thumbs' controls and below the top of the view.
constexpr float lowestDig = -1.2f, highestDig = 3.5f;
constexpr float classicLean = 0.45f;
constexpr float classicDepthPull = 0.35f;
constexpr float gemReachBehind = 0.2f,
                gemReachAhead =
                    3; ///< Units along the tunnel. ///< Joystick height, well clear of the stick's dead zone.
constexpr float maxClimb = 0.6f;  ///< Joystick height at most, against its forward push.
constexpr float steerGain = 0.5f; ///< Joystick height a unit off the bot's depth.
constexpr float slowestSwing = 350, fastestSwing = 450; ///< Degrees a second.
constexpr float recoilSpeed = 500;                      ///< Degrees a second, drawing back.
constexpr float drawBack = 150;       ///< Degrees off straight ahead that the head draws back to.
constexpr float windUp = 0.5f;        ///< Seconds after a hit before the next swing, of the 1 s cooldown.
constexpr float progressStep = 0.05f; ///< Ground gained that counts as getting further.
constexpr float returningSlack = 1;   ///< Behind its best by more, it is walking back to the face.
constexpr float trailStep = 0.25f;    ///< Ground between the remembered points of its tunnel.

/// The nearest gem a little ahead of the pickaxe that is still to be taken, if any.
const pf::Object* GemAhead(const pf::World& world, const pf::Object& pickaxe) {
    const pf::Vec3 at = pickaxe.position();
    const pf::Object* nearest = nullptr;
    for (const pf::Object* gem : world.FindAllWithTag("Gem")) {
        const float ahead = gem->position().x - at.x;
        if (ahead < gemReachBehind || ahead > gemReachAhead) continue;
        if (!nearest || ahead < nearest->position().x - at.x) nearest = gem;
    }
    return nearest;
}

/// Whether the control under a thumb holds that thumb: a stick that was covered when the thumb landed
/// never took it.
bool Holds(const pf::Object& control, int finger) {
    auto* stick = control.Get<pf::Joystick>();
    return !stick || stick->DrivingFinger() == finger;
}

} // namespace

Bot::Bot(std::uint64_t seed, Habits habits)
    : tally_(std::make_shared<Tally>()), habits_(habits), random_(seed),
      depth_(random_.Range(lowestDig, highestDig)), chosenDepth_(depth_),
      swingAngle_(random_.Range(0.0f, 360.0f)), swingSpeed_(random_.Range(slowestSwing, fastestSwing)) {
    if (habits_.staysHome) errand_ = Errand::GoHome;
}

Bot::~Bot() = default;

pf::Vec2 Bot::ScreenCentre(pf::World& world, const char* name, float* width) {
    auto* control = pf::FindShownControl(world, name);
    if (!control) return pf::Vec2(-1);
    for (auto& shown : pf::ShownControls(world))
        if (shown.object == control) *width = shown.rect.w;
    return pf::ScreenCenter(*control);
}

void Bot::Act(pf::World& world, pf::Input& input) {
    auto* pickaxe = world.FindWithTag("pickaxe");
    if (!pickaxe) return;
    if (!started_) {
        started_ = true;
        tally_->startX = bestX_ = pickaxe->position().x;

        if (auto* spawner = pickaxe->Get<BrkImpactSpawner>())
            spawner->onImpact.Add([tally = std::weak_ptr<Tally>(tally_)] {
                if (auto t = tally.lock()) ++t->hits;
            });
    }
    if (ClosePanel(world, input)) return;
    if (FollowTutorial(world, input, *pickaxe)) {
        tally_->x = pickaxe->position().x;
        return;
    }
    switch (errand_) {
    case Errand::Dig:
        Dig(world, input, *pickaxe);
        break;
    case Errand::GoHome:
        SteerHome(world, input, *pickaxe);
        break;
    case Errand::Breathe:
        Lift(input);
        if (!habits_.staysHome && Rested(world)) errand_ = Errand::Dig;
        break;
    }
    tally_->x = pickaxe->position().x;
}

void Bot::Dig(pf::World& world, pf::Input& input, const pf::Object& pickaxe) {
    if (habits_.goesHomeForAir && AirOnlyForTheWayBack(world, pickaxe)) {
        errand_ = Errand::GoHome;
        ++tally_->tripsHome;
        Lift(input);
        return;
    }
    const pf::Vec3 at = pickaxe.position();
    if (trail_.empty() || at.x > trail_.back().x + trailStep) trail_.emplace_back(at.x, at.y);
    Steer(world, input, pickaxe);
    Swing(world, input);
    Watch(world, pickaxe);
}

void Bot::Steer(pf::World& world, pf::Input& input, const pf::Object& pickaxe) {
    float width = 0;
    const pf::Vec2 centre = ScreenCentre(world, "joystick", &width);
    if (width <= 0) return;
    float up = std::clamp((depth_ - pickaxe.position().y) * steerGain, -maxClimb, maxClimb);
    // The classic pickaxe spins only while the stick leans both ways; the bot leans it toward the side
    // its head swings to, so that each hit opens the way it goes.
    if (auto* hits = pickaxe.Get<PickaxeMoving>() ? pickaxe.Get<BrkImpactSpawner>() : nullptr) {
        // A gem just ahead draws it, as it would a player.
        if (const pf::Object* gem = GemAhead(world, pickaxe))
            up = std::clamp((gem->position().y - pickaxe.position().y) * steerGain * 2, -maxClimb, maxClimb);
        up = static_cast<float>(hits->rotatingDirection) * classicLean + up * classicDepthPull;
    }
    pf::Vec2 aim = glm::normalize(pf::Vec2(1, up));
    // Screen y runs down.
    const pf::Vec2 at = centre + pf::Vec2(aim.x, -aim.y) * width * 0.5f;
    Thumb(world, input, stickFinger, stick_, "joystick", centre, at);
}

void Bot::Swing(pf::World& world, pf::Input& input) {
    float width = 0;
    const pf::Vec2 centre = ScreenCentre(world, "rotationControl", &width);
    if (width <= 0) return;
    // A chop, as a miner swings: after each hit the head draws back, over the tunnel behind, and swings
    // through the rock ahead again as the cooldown ends. The tunnel bends toward where the head meets the
    // rock first, so each swing comes from the side of the bot's depth.
    auto* pickaxe = world.FindWithTag("pickaxe");
    if (tally_->hits != hitsSeen_ && pickaxe) {
        hitsSeen_ = tally_->hits;
        sinceHit_ = 0;
        spin_ = pickaxe->position().y < depth_ ? -1.0f : 1.0f;
        drawnBack_ = -spin_ * drawBack;
    }
    sinceHit_ += frameSeconds;
    if (sinceHit_ < windUp)
        swingAngle_ +=
            std::clamp(drawnBack_ - swingAngle_, -recoilSpeed * frameSeconds, recoilSpeed * frameSeconds);
    else
        swingAngle_ += spin_ * swingSpeed_ * frameSeconds;
    swingAngle_ = std::remainder(swingAngle_, 360.0f);
    drawnBack_ = swingAngle_ + std::remainder(drawnBack_ - swingAngle_, 360.0f);
    const float a = swingAngle_ * pf::Deg2Rad;
    const pf::Vec2 at = centre + pf::Vec2(std::cos(a), -std::sin(a)) * width * swingRadius;
    Thumb(world, input, swingFinger, swing_, "rotationControl", at, at);
}

void Bot::Thumb(pf::World& world, pf::Input& input, int finger, ThumbState& thumb, std::string_view control,
                pf::Vec2 landAt, pf::Vec2 moveTo) {
    // A thumb lands only on a control that nothing covers, and one that its control let go of, or that
    // landed on a panel instead, is lifted to land again. It gives the control a frame or two either way,
    // as a thumb would: judged at once, a landing whose release was still on its way would be lifted
    // again and again in step with it.
    constexpr int patience = 2;
    ++thumb.frames;
    auto* target = pf::FindShownControl(world, control);
    if (thumb.down && target && !Holds(*target, finger) && thumb.frames > patience) {
        input.FingerUp(finger);
        thumb = {};
        return;
    }
    if (!thumb.down) {
        if (!target || pf::IsCovered(world, *target) || thumb.frames <= patience) return;
        input.FingerDown(finger, landAt);
        thumb = {.down = true};
    }
    input.FingerMove(finger, moveTo);
}

void Bot::Watch(pf::World& /*world*/, const pf::Object& pickaxe) {
    const float x = pickaxe.position().x;
    if (x > bestX_ + progressStep) {
        bestX_ = x;
        sinceBest_ = 0;
        return;
    }
    // On its way back to the rock face after a rest it is not stalled.
    if (x < bestX_ - returningSlack) return;
    sinceBest_ += frameSeconds;
    tally_->longestStall = std::max(tally_->longestStall, sinceBest_);
}

void Bot::Lift(pf::Input& input) {
    if (stick_.down) input.FingerUp(stickFinger);
    if (swing_.down) input.FingerUp(swingFinger);
    stick_ = swing_ = {};
}

void Bot::Release(pf::Input& input) {
    Lift(input);
    if (tapping_) input.FingerUp(tapFinger);
    tapping_ = false;
}

} // namespace delvari

namespace delvari {

nlohmann::json PlayBot(pf::Application& app, std::uint64_t seed, double seconds, Bot::Habits habits) {
    Bot bot(seed, habits);
    const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
    double total = 0, worst = 0;
    for (int i = 0; i < frames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        bot.Act(app.world(), app.input());
        app.Frame(frameSeconds);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        total += ms;
        worst = std::max(worst, ms);
    }
    bot.Release(app.input());
    const auto& tally = bot.tally();
    return {{"ok", true},
            {"mean_ms", frames ? total / frames : 0.0},
            {"max_ms", worst},
            {"hits", tally.hits},
            {"metres", tally.x - tally.startX},
            {"longestStall", tally.longestStall},
            {"tripsHome", tally.tripsHome},
            {"panelsClosed", tally.panelsClosed}};
}

} // namespace delvari
