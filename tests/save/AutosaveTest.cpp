/*
 * Follows an autosave from its request to its end, through the on-screen indicator, the shared
 * flag, the log and the written files. One test relaunches to read back what was saved, one
 * touches real pickups to see which of them request a save, and one sets up each obstacle in turn.
 * They step the game frame by frame, and an autosave must be over before the next case begins.
 */
#include "AutosavePlay.h"

#include "platform/physics/Physics.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::testing {
namespace {

using Autosave = SavePlay;

TEST_F(Autosave, ShowsItsIndicatorWhileItRunsAndTheNextLaunchHasWhatItSaved) {
    Launch();
    coins().SetCoins(4321);
    StartAutosave();
    ASSERT_TRUE(StepUntil([this] { return pf::ShownSelf(session().autosavingScreenPanel_async); }, 5));
    EXPECT_TRUE(StepUntil([this] { return hub().AutosaveRunning(); }, 5));
    int framesSaving = 0;
    // The cap keeps a stuck autosave from hanging the test; the check after the loop then reports
    // it.
    while (Autosaving() && framesSaving < 5000) {
        EXPECT_TRUE(pf::ShownSelf(session().autosavingScreenPanel_async));
        Ok("step 1");
        ++framesSaving;
    }
    EXPECT_GT(framesSaving, 10) << "the world is gathered over frames";
    EXPECT_FALSE(Autosaving());
    EXPECT_FALSE(pf::ShownSelf(session().autosavingScreenPanel_async));
    EXPECT_TRUE(Logged("Successfully prepared save data"));

    // Kill saves nothing, so the 4321 coins can only come from the autosave's files.
    Kill();
    Launch();
    EXPECT_EQ(Ok("state")["coins"].get<int>(), 4321);
}

TEST_F(Autosave, LongAfterTheLastSaveAGemStartsOneAndAPotionOrAChestDoesNot) {
    Launch();
    auto& spawner = Find<GemSpawner>();
    pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
    struct Case {
        std::string pickup;
        bool saves;
    };
    const Case cases[] = {{spawner.allSpawnableGems_sortedByRarityPools.front().front(), true},
                          {Find<PotionSpawner>().superPotions.front(), false},
                          {Find<TreasureHuntHandler>().treasures.front(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickup);
        // Due again for every case, so that a pickup which starts nothing was not merely held back
        // by the time since the last save.
        session().timePassedSinceLastAutosave = session().autosaveEveryXSeconds;
        pf::Object* pickup = spawner.PlaceRecorded(c.pickup, pickaxe.position());
        ASSERT_NE(pickup, nullptr);
        pf::Physics::Of(game->world())->SyncTransforms(pickup->stage());
        auto& worth = *pickup->Get<GemValueContainer>();
        // A negative _value marks the pickup as taken.
        ASSERT_TRUE(StepUntil([&worth] { return worth._value < 0; }, 10));
        EXPECT_EQ(SessionHandler::autosaving, c.saves) << "the autosave starts with the pickup";
        Ok("step 3");
        EXPECT_EQ(pf::ShownSelf(session().autosavingScreenPanel_async), c.saves);
        // Lets the gem's autosave end, or its flag would still be up for the potion; returns at
        // once when none runs.
        FinishAutosave();
    }
}

/// What stops an autosave before it starts, and what it leaves behind.
struct Refusal {
    const char* name;
    std::function<void(SavePlay&)> arrange;
    bool reachesTheHub; ///< Refused by the preparation (logged) rather than by the request.
};

TEST_F(Autosave, IsRefusedWhileAnythingElseSavesOrLoadsAndCanStartAgainAfterwards) {
    const Refusal refusals[] = {
        {"a save runs", [](SavePlay& p) { p.hub().savingSaveFile = true; }, false},
        {"saved moments ago", [](SavePlay& p) { p.session().timePassedSinceLastAutosave = 5; }, false},
        {"the tutorial runs", [](SavePlay&) { TutorialHandler::tut_currentStep = 13; }, true},
        {"the ground loads", [](SavePlay& p) { p.Find<GroundInstantiator>().loadingGroundData = true; },
         true},
    };
    Launch();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        Ok("log");
        session().timePassedSinceLastAutosave = session().autosaveEveryXSeconds;
        // Comes after the timer is set, since one case overwrites it with 5.
        refusal.arrange(*this);
        // Requested directly because StartAutosave would make the autosave due again and undo that
        // case.
        session().StartRoutine(session().AutosaveProgress(0));
        Ok("step 6");
        EXPECT_FALSE(hub().AutosaveRunning());
        EXPECT_FALSE(SessionHandler::autosaving);
        EXPECT_FALSE(pf::ShownSelf(session().autosavingScreenPanel_async))
            << "a refused autosave hides its indicator";
        EXPECT_EQ(Logged("Skipping preparing & saving data async"), refusal.reachesTheHub);
        // Holds only because nothing has saved in this game yet; the autosave after the loop is
        // the first to write coins.
        EXPECT_FALSE(MainFile("main_global.info").Has("coins")) << "nothing is written";

        // Every obstacle is cleared, so the next case is refused for its own reason alone. The
        // tutorial step is static and would even outlive this game.
        hub().savingSaveFile = false;
        TutorialHandler::tut_currentStep = TutorialHandler::finishedStep;
        Find<GroundInstantiator>().loadingGroundData = false;
    }
    StartAutosave();
    FinishAutosave();
    EXPECT_TRUE(MainFile("main_global.info").Has("coins")) << "a later autosave runs";
}

} // namespace
} // namespace delvari::testing
