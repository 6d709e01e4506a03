/*
 * Follows a treasure hunt from the conditions that start it, through the distance display, to its
 * end by a find, a moved base or a load. The tests share a dive fixture and steer the hunt by
 * writing its timers, moving the pickaxe or the base and stepping frames. A hunt ties together
 * three things that must agree: the handler's searching flag, the chest object, and the chest's
 * record among the cave's gem data. When a hunt ends without a find, the chest is let go and the
 * wait for the next one starts again.
 */
#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::testing {
namespace {

struct Hunts : Dive {
    TreasureHuntHandler* hunt = nullptr;
    CaveHandler* caves = nullptr;

    void SetUp() override {
        Dive::SetUp();
        TutorialHandler::tut_currentStep = TutorialHandler::finishedStep;
        hunt = &Find<TreasureHuntHandler>();
        caves = &Find<CaveHandler>();
    }
    /// Out of the base, long after an autosave, with the wait over.
    void Ready() {
        Teleport({20, 0});
        session->timePassedSinceLastAutosave = 10;
        // Fills the waiting time exactly to its limit. With the base left and the autosave long
        // past, the next steps start a hunt, provided that no menu is open.
        hunt->timePassedSinceLastHunt_byCave = hunt->defaultTimeUntilNextHunt;
    }
    // Gives a pointer into the cave's vector, good only until that vector changes its storage, or
    // null when there is no chest or no record for it.
    const ActiveGemData* ChestRecord() const {
        // Asking for an active treasure first keeps an empty reference from matching a record
        // whose object is empty too.
        for (const auto& r : caves->activeGemData_byCave)
            if (hunt->active_treasure && r._object == hunt->active_treasure) return &r;
        return nullptr;
    }
};

TEST(TreasureRewards, FollowTheChestType) {
    // Type 5 lies past the three listed chests and pays the same as type 2, so a high index still
    // gets a reward.
    const struct {
        int type, coins, flying;
    } cases[] = {{0, 560, 30}, {1, 960, 40}, {2, 1120, 50}, {5, 1120, 50}};
    for (const auto& c : cases) {
        const auto reward = TreasureHuntHandler::RewardOf(c.type);
        EXPECT_EQ(reward.coins, c.coins) << c.type;
        EXPECT_EQ(reward.flyingCoins, c.flying) << c.type;
    }
}

using TreasureStart = Hunts;

// The obstacles are taken away one after another, and at each check a single one is left: the home
// base, then the recent autosave, then the open shop.
TEST_F(TreasureStart, WaitsForEveryConditionThenPlacesTheChestFarAhead) {
    hunt->timePassedSinceLastHunt_byCave = hunt->defaultTimeUntilNextHunt;
    session->timePassedSinceLastAutosave = 10;
    ASSERT_TRUE(session->PickaxeIsInHomeBase());
    Seconds(0.5f);
    EXPECT_FALSE(hunt->searchingForTreasures_byCave) << "not in the home base";
    // Reset before the base is left; the other way round, all conditions could hold for a moment
    // and the hunt would start too early.
    session->timePassedSinceLastAutosave = 0;
    Teleport({20, 0});
    EXPECT_FALSE(hunt->searchingForTreasures_byCave) << "not right after an autosave";
    auto& menus = Find<MenuScreenActivationDetector>();
    // The shop opens before the autosave time is raised, again so that no frame sees every
    // condition met.
    menus.panel_Shop->SetActive(true);
    session->timePassedSinceLastAutosave = 10;
    Ok("step 2");
    EXPECT_FALSE(hunt->searchingForTreasures_byCave) << "not in a menu";
    menus.panel_Shop->SetActive(false);
    // Read before the step that starts the hunt, because the chest's place is measured from it: a
    // value of 30 allows 70 to 75.
    const float last = Find<GemSpawner>().previousSpawnDistance_byCave;
    Ok("step 2");
    ASSERT_TRUE(hunt->searchingForTreasures_byCave);
    EXPECT_FALSE(hunt->countDownTimerForNextHunt_byCave);
    EXPECT_GE(hunt->targetTreasureSpawn_byCave, last + 40);
    EXPECT_LE(hunt->targetTreasureSpawn_byCave, last + 45);
    ASSERT_TRUE(hunt->active_treasure);
    EXPECT_FLOAT_EQ(hunt->active_treasure->position().x, hunt->targetTreasureSpawn_byCave);
    ASSERT_NE(ChestRecord(), nullptr);
    EXPECT_TRUE(Shown(hunt->treasureHuntActivatedScreen));
    Seconds(1);
    EXPECT_FALSE(OnScreen("shopButton")) << "the menu bar stays away while it plays";
    // Uses Run and reads the reply, since a refused tap is the result wanted here.
    EXPECT_FALSE(game->Run("tap shopButton")["ok"].get<bool>());
    Seconds(3);
    EXPECT_FALSE(Shown(hunt->treasureHuntActivatedScreen)) << "the started screen plays and closes";
    EXPECT_TRUE(Shown(hunt->ingameHuntDepthIndicator));
    EXPECT_TRUE(StepUntil([&] { return OnScreen("shopButton"); }, 60)) << "and the bar comes back";
}

TEST_F(TreasureStart, TheLastCaveLiesFurther) {
    caves->currentCave = 13;
    Ready();
    const float last = Find<GemSpawner>().previousSpawnDistance_byCave;
    Ok("step 2");
    ASSERT_TRUE(hunt->searchingForTreasures_byCave);
    // In cave 13 the window is both further away and wider: a last spawn at 30 allows 75 to 83
    // instead of 70 to 75.
    EXPECT_GE(hunt->targetTreasureSpawn_byCave, last + 45);
    EXPECT_LE(hunt->targetTreasureSpawn_byCave, last + 53);
}

/// The pill over the play: how far ahead the chest lies, or how far back once the pickaxe went past it, and
/// "Treasure nearby!" within 15 m either way.
TEST_F(TreasureStart, ThePillTellsHowFarTheChestLiesAheadOrBehind) {
    Ready();
    Ok("step 2");
    ASSERT_TRUE(hunt->searchingForTreasures_byCave);
    // Lets the started screen play out, which takes up to four seconds.
    Seconds(4);
    // `past` is the pickaxe's offset from the chest at x = 25: -20 puts it at 5 and reads "in
    // 20m", 17 puts it at 42 and reads "17m back". The notice follows the distance and not the
    // side, so both 10 m cases show it.
    const struct {
        float past;
        const char* text;
        bool nearby;
    } cases[] = {
        {-20, "in 20m", false}, {-10, "in 10m", true}, {10, "10m back", true}, {17, "17m back", false}};
    ASSERT_TRUE(hunt->active_treasure);
    // Short of the first checkpoint, which would move the base past the chest and discard it.
    hunt->targetTreasureSpawn_byCave = 25;
    // The chest object goes to the same x as the target, as the two are equal when a hunt starts.
    hunt->active_treasure->SetPosition({25, 0, 0});
    for (const auto& c : cases) {
        Teleport({25 + c.past, 4}); // passing above it
        ASSERT_TRUE(hunt->searchingForTreasures_byCave) << c.text;
        auto& text = *hunt->ingameHuntDepthIndicator_text;
        EXPECT_EQ(text.text(), c.text);
        EXPECT_LE(text.PreferredSize().y, text.object().Get<pf::RectTransform>()->Size().y) << "on one line";
        EXPECT_EQ(Shown(hunt->notify_treasure), c.nearby) << c.text;
    }
}

using TreasureEnd = Hunts;

TEST_F(TreasureEnd, AChestLeftBehindAMovedBaseIsDiscardedAndItsRecordMarked) {
    Ready();
    Ok("step 2");
    ASSERT_TRUE(hunt->active_treasure);
    const ActiveGemData* record = ChestRecord();
    ASSERT_NE(record, nullptr);
    // Keeps the index, not the pointer: once the hunt lets go of the chest, ChestRecord can no
    // longer find the entry, and the index holds even if the vector moves its storage.
    const std::size_t index = static_cast<std::size_t>(record - caves->activeGemData_byCave.data());
    // Puts the base 8.5 past the chest, so a chest at 70 ends up behind a base at 78.5.
    base->homeBase_byCave->SetPosition({hunt->active_treasure->position().x + 8.5f, 0, 0});
    Ok("step 2");
    EXPECT_FALSE(hunt->active_treasure);
    EXPECT_FALSE(hunt->searchingForTreasures_byCave);
    EXPECT_TRUE(hunt->countDownTimerForNextHunt_byCave);
    EXPECT_LT(hunt->timePassedSinceLastHunt_byCave, 1);
    EXPECT_TRUE(caves->activeGemData_byCave[index].collected());
}

TEST_F(TreasureEnd, ALoadWithoutItsChestEndsTheHuntAndOneWithItGoesOn) {
    Ready();
    Ok("step 2");
    ASSERT_TRUE(hunt->active_treasure);
    pf::Object* chest = hunt->active_treasure.get();
    hunt->ResumeAfterLoad();
    EXPECT_EQ(hunt->active_treasure.get(), chest);
    EXPECT_TRUE(hunt->searchingForTreasures_byCave);
    // Marks the chest's record as collected, so the second resume finds no chest left to hunt for,
    // while the first one found it and changed nothing.
    for (auto& r : caves->activeGemData_byCave)
        if (r._object == chest) r._calculatedValue = ActiveGemData::collectedValue;
    hunt->ResumeAfterLoad();
    EXPECT_FALSE(hunt->active_treasure);
    EXPECT_FALSE(hunt->searchingForTreasures_byCave);
    EXPECT_TRUE(hunt->countDownTimerForNextHunt_byCave);
}

TEST_F(TreasureEnd, TheFoundChestPaysItsRewardIntoTheBankThroughItsPanel) {
    Ready();
    Ok("step 2");
    ASSERT_TRUE(hunt->active_treasure);
    Seconds(4);
    // Taken before the pickaxe reaches the chest, together with both balances, so that the later
    // sums compare against values from before the payout.
    const auto reward = TreasureHuntHandler::RewardOf(hunt->randomTreasureIndex_byCave);
    const int bank = coins->coins(), pocket = coins->pocketCoins();
    // A copy of the position, needed below when the chest itself may be gone.
    const pf::Vec3 at = hunt->active_treasure->position();
    Teleport({at.x, at.y});
    // The view lags behind, as after a quick dash: the follow would take it on to the pickaxe.
    auto& camera = Find<CameraMover>().object();
    camera.localPosition.x = at.x - 3;
    camera.Teleported();
    Ok("step 2");
    EXPECT_FALSE(hunt->searchingForTreasures_byCave);
    ASSERT_TRUE(StepUntil([&] { return Shown(hunt->panel_treasureFound); }, 120));
    // Read once the panel is up and compared for exact equality later, so even a slight drift of
    // the view during the payout fails the test.
    const float viewX = camera.position().x;
    auto& texts = Find<UITextUpdater>();
    // The menu buttons are checked while tagged coins exist, because their being locked is tied to
    // the flight of the reward.
    ASSERT_TRUE(StepUntil([&] { return !game->world().FindAllWithTag("tweenedCoin").empty(); }, 300));
    EXPECT_FALSE(texts.shopButton->interactable) << "the menu waits while the reward flies";
    EXPECT_FALSE(texts.classicButton->interactable);
    ASSERT_TRUE(StepUntil([&] { return Shown(hunt->closeButton); }, 900));
    EXPECT_EQ(camera.position().x, viewX) << "the view holds behind the panel";
    EXPECT_EQ(coins->coins(), bank + reward.coins);
    EXPECT_EQ(coins->pocketCoins(), pocket) << "the reward is safe from a failed dive";
    EXPECT_TRUE(hunt->collectedAllTweenedTreasureCoins);
    Ok("tap closeTreasureButton");
    EXPECT_TRUE(StepUntil([&] { return !Shown(hunt->panel_treasureFound); }, 60));
    // The save that follows holds the menu a while; then it opens where the chest lay, far from the base.
    EXPECT_TRUE(StepUntil([&] { return game->Run("tap shopButton")["ok"].get<bool>(); }, 30 * 60));
    EXPECT_FALSE(session->PickaxeIsInHomeBase());
    // Checked again after the close and the save, so a reward paid a second time on closing would
    // show.
    EXPECT_EQ(coins->coins(), bank + reward.coins);
}

} // namespace
} // namespace delvari::testing
