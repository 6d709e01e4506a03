// The mine's screens, as a player reaches them.
#include "look/Looks.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiQuery.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace delvari::testing {
namespace {

struct MineLooks : Looks {
    void SetUp() override {
        // Takes width and height from the test's parameter, so it has to come before Launch.
        Looks::SetUp();
        Launch();
        FinishLoading();
        Settle();
    }
    /// A finger down and up at a point of the mine.
    void TapWorld(pf::Vec2 at) {
        const pf::Vec2 px = pf::Camera::Main(game->world())->WorldToScreen({at.x, at.y, 0});
        Ok(fmt::format("down 0 {} {}", px.x, px.y));
        Ok("step 2");
        Ok("up 0");
        Ok("step 2");
    }
    /// Whether a picture of that name is painted wholly on the screen.
    bool FullyShown(const std::string& name) {
        const pf::Rect view{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // Compares the left and right edges only. On a 432 wide screen a picture at x 300 that is
        // 150 wide ends at 450 and does not count yet.
        for (const pf::PaintedGraphic& p : pf::PaintedGraphics(game->world()))
            if (p.object->name == name && p.rect.x >= view.x && p.rect.max().x <= view.max().x) return true;
        return false;
    }
    /// Waits for a panel, and looks at it once it has eased in and what it set going has settled.
    void LookWhenShown(const pf::Ref<pf::Object>& panel, const std::string& screen, int limit = 600) {
        // The panel is taken by reference and tested for null at each try, so it may still be
        // unset when the wait begins. A failed ASSERT leaves only this helper; the calling test
        // goes on with its next line.
        ASSERT_TRUE(StepUntil([&] { return panel && panel->activeInHierarchy(); }, limit)) << screen;
        Settle();
        ASSERT_TRUE(panel->activeInHierarchy()) << screen << " closed by itself before it could be seen";
        Look(screen);
    }
};

TEST_P(MineLooks, TheMenus) {
    Look("the mine");
    Tap("shopButton");
    Look("the shop");
    Tap("Depth Meter");
    Look("the tool's purchase question");
    Tap("buyToolButton");
    Tap("Hit Counter");
    Tap("buyToolButton");
    Look("the shop, two tools bought");
    Tap("closeShopButton");
    // Each menu is closed before the next is opened, so every button is tapped from the same bare
    // mine screen.
    for (const auto& [button, screen, close] : {std::tuple{"cavesButton", "the caves", "closeCavesButton"},
                                                {"upgradeButton", "the upgrades", "closeUpgradesButton"},
                                                {"museumButton", "the museum", "closeMuseumButton"},
                                                {"missionsButton", "the missions", "closeMissionsButton"}}) {
        Tap(button);
        Look(screen);
        Tap(close);
    }
    Tap("settingsButton");
    Look("the settings");
    for (int i = 0; i < 2; ++i)
        Drag({60, 650}, {60, 150});
    Settle();
    Look("the settings, drawn up to their end");
    // The list drawn until the rating's row is in the middle of the screen.
    for (int i = 0; i < 8; ++i) {
        // Measured anew before each drag. On a screen 768 high, a row centred at 700 is 316 off,
        // beyond the 192 allowed, so the list is drawn up by the most one drag takes, 200; if it
        // follows the finger the row is then 116 off and the loop stops. A negative offset draws
        // the list down.
        const float off = RectOf("openRatingButton").center().y - static_cast<float>(height) / 2;
        if (std::abs(off) < static_cast<float>(height) / 4) break;
        const float middle = static_cast<float>(height) / 2, by = std::clamp(off, -200.0f, 200.0f);
        Drag({60, middle}, {60, middle - by}, 30);
        Settle(0.5f);
    }
    Tap("openRatingButton");
    Look("the rating card");
    Tap("closeRatePanelButton");
    Tap("closeSettingsButton");
    Ok("play 10");
    Look("digging, with the tools' read-outs");
    // The summary of a gem slides in beside the read-outs and rests there a moment.
    for (int i = 0; i < 600 && !FullyShown("GemSummary"); ++i)
        Ok("play 0.1");
    ASSERT_TRUE(FullyShown("GemSummary")) << "no gem in 60 s of digging";
    Look("digging, a gem's summary in");
}

TEST_P(MineLooks, TheTntAndTheBase) {
    Tap("tntButton");
    Look("placing a TNT");
    TapWorld({0.4f, 0.6f});
    Settle();
    Look("a TNT placed");
    Tap("cavesButton");
    Look("the caves refused while a TNT lies placed");
    Tap("detonateButton");
    // Kept short to catch the countdown while it runs: Look itself lets another half second pass
    // between its two checks.
    Settle(0.5f);
    Look("a TNT counting down");
    Settle(4);
    Tap("shopButton");
    Tap("moveBaseButton");
    Look("placing the home base");
    Tap("cancelPlacingButton");
}

// Each leg starts where the last one ended, so the order matters. Directions have y pointing down,
// and the way to the bottom gets twice the time of the way up because it starts from the top.
TEST_P(MineLooks, ThePickaxeSteeredToEachEdge) {
    // Up to the top, along it, down to the bottom and along that, where the camera does not follow.
    for (const auto& [direction, seconds, screen] : {std::tuple{pf::Vec2(0, -1), 12.0f, "steered to the top"},
                                                     {pf::Vec2(1, 0), 5.0f, "steered along the top"},
                                                     {pf::Vec2(0, 1), 24.0f, "steered to the bottom"},
                                                     {pf::Vec2(1, 0), 5.0f, "steered along the bottom"}}) {
        Steer(direction, seconds);
        Look(std::string("digging, ") + screen);
    }
}

TEST_P(MineLooks, TheDivesPanels) {
    auto& session = Find<SessionHandler>();
    auto& oxygen = Find<OxygenHandler>();
    Find<CoinHandler>().SetPocketCoins(43210);
    Teleport({6, 0});
    // Put just under the notice's own threshold, so the test keeps working if that threshold is
    // changed.
    oxygen.oxygen = static_cast<float>(oxygen.noti_threshold) - 5;
    LookWhenShown(oxygen.noti_OxygenLow, "digging, low on oxygen");
    // Left a little above nothing and then waited on, so the offer is raised by the game's own
    // steps and not switched on by the test.
    oxygen.oxygen = 0.2f;
    LookWhenShown(session.panel_revive, "the out-of-air offer");
    Tap("reviveButton");
    // Run down a second time after the revival. The same panel comes up again, and is looked at
    // under another name because its contents differ once the free breath is used.
    oxygen.oxygen = 0.2f;
    LookWhenShown(session.panel_revive, "the out-of-air offer, its free breath spent");
    Tap("giveUpButton");
    LookWhenShown(session.returnButton, "the failed dive");
    Tap("returnButton");

    auto& hunt = Find<TreasureHuntHandler>();
    Teleport({20, 0});
    session.timePassedSinceLastAutosave = 10;
    // The time since the last hunt is set to the whole default interval, so the test need not play
    // through it.
    hunt.timePassedSinceLastHunt_byCave = hunt.defaultTimeUntilNextHunt;
    LookWhenShown(hunt.treasureHuntActivatedScreen, "the hunt's start");
    ASSERT_TRUE(StepUntil([&] { return !hunt.treasureHuntActivatedScreen->activeInHierarchy(); }));
    Look("digging, on a hunt");
    // Read only once the hunt has started, as active_treasure is dereferenced here.
    const pf::Vec3 chest = hunt.active_treasure->position();
    Teleport({chest.x, chest.y});
    LookWhenShown(hunt.panel_treasureFound, "the treasure found");
    // The panel is looked at twice: as it opens, and again when its close button appears, which is
    // given a longer limit than the other waits.
    LookWhenShown(hunt.closeButton, "the treasure found, paid", 900);
    Tap("closeTreasureButton");
}

TEST_P(MineLooks, TheLevelsPanels) {
    auto& levels = Find<LevelHandler>();
    auto& tut = Find<TutorialHandler>();
    Teleport({12, 0});
    levels.SetPlayerLevel(3);
    levels.gemFoundAnimationOver = true;
    // The level is set first because xpForNextLevel is read here: adding that whole amount is
    // meant to carry the player past level 3.
    levels.AddXP(levels.xpForNextLevel);
    // They come in turns, each closing by itself or waiting for its button.
    const std::vector<std::pair<std::string, std::function<bool()>>> panels = {
        {"the level-up", [&] { return levels.levelUp_Panel->activeInHierarchy(); }},
        {"the streak", [&] { return Find<DailyStreakTracker>().dailyStreak_UIPanel->activeInHierarchy(); }},
        {"the new-cave prompt", [&] { return tut.NewCavePromptShown(); }}};
    std::set<std::string> seen;
    // Up to 2400 single steps, ending early once all three panels were seen. The steps spent on a
    // found panel come on top: 45 to settle and 30 inside Look.
    for (int frame = 0; frame < 60 * 40 && seen.size() < panels.size(); ++frame) {
        Ok("step 1");
        for (const auto& [screen, shown] : panels)
            if (!seen.count(screen) && shown()) {
                // Noted before the look, so a panel that stays open over many frames is examined
                // once.
                seen.insert(screen);
                // Half the usual settling time, since a panel that closes by itself might be gone
                // after the full 1.5 s.
                Settle(0.75f);
                Look(screen);
            }
    }
    EXPECT_EQ(seen.size(), panels.size());
    Tap("tutorialCavesButton");
    Look("the caves, with the new one pointed at");
    Tap("unlockCaveButton_1");
    Look("the cave's purchase question");
    Tap("confirmCaveUnlockButton");
    // Sent without Tap, whose settling of 90 steps could let the loading screen come and go before
    // it is looked at.
    Ok("tap caveButton_1");
    ASSERT_TRUE(StepUntil([this] { return Loading(); }, 60));
    Settle(0.5f);
    Look("a cave change");
    FinishLoading();
    Settle();
    Look("the mine of the new cave");
}

// Runs every MineLooks test once for each of the three phone shapes, with names that end in the
// size, such as 432x768.
INSTANTIATE_TEST_SUITE_P(Phones, MineLooks, phones, PhoneName);

} // namespace
} // namespace delvari::testing
