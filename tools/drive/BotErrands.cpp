// The bot's errands besides digging: home for air, and the panels that stop play.
#include "drive/Bot.h"

#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"

#include <array>
#include <string_view>

namespace delvari {
namespace {

/// The buttons that dismiss what stops play, in the order a player would choose them: a free breath
/// before heading home; in a classic run, the chest opened and the next run begun. The new-cave prompt's
/// button opens the caves, which the bot then closes.
constexpr std::array<std::string_view, 9> panelButtons = {"close",
                                                          "reviveButton",
                                                          "giveUpButton",
                                                          "returnButton",
                                                          "closeTreasureButton",
                                                          "tutorialCavesButton",
                                                          "closeCavesButton",
                                                          "openTreasureButton",
                                                          "restartButton"};
/// The way back through its own tunnel, slower than it is for a careful margin.
constexpr float homewardSpeed = 1.2f; ///< Units a second.
constexpr float spareSeconds = 8;     ///< Air kept over the way back.
constexpr float lookBack = 0.8f;      ///< How far behind the pickaxe it aims along the trail.
constexpr float fullTank = 100;
constexpr float longestRest = 30;         ///< Seconds at the base at most, should no banking come.
constexpr pf::Vec2 intoTheBase{0.4f, 0};  ///< From the base, where its zone takes the pickaxe.
constexpr float homewardProgress = 0.05f; ///< Ground toward the base that counts as getting closer.
constexpr float stuckSeconds = 1;         ///< Without getting closer, the way is blocked.
constexpr float leanSeconds = 1.5f;       ///< Of each lean, up and then down, while it chops free.
constexpr float lean = 0.8f;              ///< Across the way home, against its push along it.

bool Tappable(const pf::World& world, std::string_view name, pf::Vec2* centre) {
    auto* control = pf::FindShownControl(world, name);
    if (!control || pf::IsCovered(world, *control)) return false;
    for (const auto& shown : pf::ShownControls(world))
        if (shown.object == control && !shown.interactable) return false;
    *centre = pf::ScreenCenter(*control);
    return true;
}

} // namespace

bool Bot::ClosePanel(pf::World& world, pf::Input& input) {
    if (tapping_) {
        input.FingerUp(tapFinger);
        tapping_ = false;
        return true;
    }
    for (std::string_view name : panelButtons)
        if ((habits_.restartsRuns || name != "restartButton") && Tap(world, input, name)) {
            ++tally_->panelsClosed;
            return true;
        }
    // A panel with no button, such as the level-up, goes by itself: the thumbs stay where they are.
    return false;
}

bool Bot::Tap(pf::World& world, pf::Input& input, std::string_view name) {
    pf::Vec2 centre;
    if (!Tappable(world, name, &centre)) return false;
    Lift(input);
    input.FingerDown(tapFinger, centre);
    tapping_ = true;
    return true;
}

bool Bot::AirOnlyForTheWayBack(pf::World& world, const pf::Object& pickaxe) const {
    auto* oxygen = world.FindComponent<OxygenHandler>();
    auto* base = world.FindComponent<HomeBaseHandler>();
    if (!oxygen || !base || oxygen->oxygen_substractor <= 0) return false;
    // The mine's tank waits, held, while a classic run is played: that run has no air to watch.
    if (&oxygen->stage() != &pickaxe.stage()) return false;
    const float way = pickaxe.position().x - base->HomeBasePosition().x;
    const float seconds = way / homewardSpeed + spareSeconds;
    return oxygen->oxygen <= seconds * oxygen->oxygen_substractor;
}

void Bot::SteerHome(pf::World& world, pf::Input& input, const pf::Object& pickaxe) {
    auto* session = world.FindComponent<SessionHandler>();
    auto* base = world.FindComponent<HomeBaseHandler>();
    if (!session || !base || session->PickaxeIsInHomeBase()) {
        // The base only ever moves on, so the way home never runs behind it.
        if (base) std::erase_if(trail_, [x = base->HomeBasePosition().x](pf::Vec2 p) { return p.x < x; });
        Lift(input);
        errand_ = Errand::Breathe;
        resting_ = 0;
        closestHome_ = noWayYet;
        homewardStall_ = 0;
        return;
    }
    const pf::Vec3 at = pickaxe.position();
    const pf::Vec3 home = base->HomeBasePosition();
    pf::Vec2 aim = pf::Vec2(home.x, home.y) + intoTheBase;
    // The nearest remembered point a little behind: the tunnel bends where the bot dug it.
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it)
        if (it->x < at.x - lookBack && it->x > aim.x) {
            aim = *it;
            break;
        }
    pf::Vec2 way = glm::normalize(aim - pf::Vec2(at.x, at.y));
    if (at.x < closestHome_ - homewardProgress) {
        closestHome_ = at.x;
        homewardStall_ = 0;
    } else {
        homewardStall_ += frameSeconds;
    }
    if (homewardStall_ <= stuckSeconds) return Push(world, input, way);
    // Caught on a ledge or in a bend: as a player would, it leans the stick up, then down, and chops.
    const float side = std::fmod(homewardStall_ - stuckSeconds, 2 * leanSeconds) < leanSeconds ? 1.0f : -1.0f;
    Push(world, input, way + pf::Vec2(0, side * lean));
    Swing(world, input);
}

bool Bot::Rested(pf::World& world) {
    resting_ += frameSeconds;
    auto* oxygen = world.FindComponent<OxygenHandler>();
    auto* coins = world.FindComponent<CoinHandler>();
    auto* session = world.FindComponent<SessionHandler>();
    if (!oxygen || !coins || !session) return true;
    const bool banked = coins->pocketCoins() == 0 && !session->spawningTweenedSecuredCoins &&
                        !session->collectingCoinsFromPocketToCoins;
    return (oxygen->oxygen >= fullTank && banked) || resting_ > longestRest;
}

void Bot::Push(pf::World& world, pf::Input& input, pf::Vec2 direction) {
    float stickWidth = 0, ringWidth = 0;
    const pf::Vec2 stick = ScreenCentre(world, "joystick", &stickWidth);
    const pf::Vec2 ring = ScreenCentre(world, "rotationControl", &ringWidth);
    if (stickWidth <= 0 || ringWidth <= 0 || glm::length(direction) <= 0) return;
    // Screen y runs down.
    const pf::Vec2 aim = glm::normalize(direction) * pf::Vec2(1, -1);
    const pf::Vec2 to = stick + aim * stickWidth * 0.5f;
    Thumb(world, input, stickFinger, stick_, "joystick", stick, to);
    // The head leads along the tunnel: turned across it, the pickaxe would stick at a narrow place.
    const pf::Vec2 point = ring + aim * ringWidth * swingRadius;
    Thumb(world, input, swingFinger, swing_, "rotationControl", point, point);
}

} // namespace delvari
