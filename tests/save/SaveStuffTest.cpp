/*
 * Launches a game, sets up one condition, calls the hub's SaveStuff directly and then looks at the
 * files, the flags and the log. The tests cover a save that is refused, one that succeeds and one
 * that fails halfway. A refusal is proved by main_global.info not existing, so those tests depend
 * on the launch itself writing no such file. Where log lines matter the log is emptied just before
 * the save, so that only the save's own lines are searched.
 */
#include "SaveFixture.h"

#include "save/SaveParts.h"
#include "session/camera/CameraMover.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickups/GemSpawner.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::save_test {
namespace {

// Compared with the log as a whole line, so a change of wording in the hub has to be made here
// too.
constexpr const char* busyLine = "[SAVING COMPONENT]: Active saving operation found. Not Saving...";
constexpr const char* keptOldLine =
    "Saving error: Something went wrong during the saving process. Savefile will not be overwritten.";

using SyncSave = SavedGame;

TEST_F(SyncSave, WritesNothingWhileLoadingOrDuringTheTutorialButClearsTheAutosave) {
    ASSERT_TRUE(Launch());
    using Hold = std::function<void(SavedGame&, bool)>;
    // Each entry sets up one reason not to save and, called with false, takes it away again. For
    // the tutorial, step 13 holds the save back and step 14 no longer does.
    const std::pair<const char*, Hold> holds[] = {
        {"tutorial", [](SavedGame&, bool on) { TutorialHandler::tut_currentStep = on ? 13 : 14; }},
        {"ground loading",
         [](SavedGame& g, bool on) { g.Find<GroundInstantiator>().loadingGroundData = on; }},
        {"camera flight", [](SavedGame& g, bool on) { g.Find<CameraMover>().hyperTravel = on; }},
        {"pickups coming back", [](SavedGame& g, bool on) { g.Find<GemSpawner>().spawningPrevGems = on; }},
        {"loading process", [](SavedGame& g, bool on) { g.hub().loadingSaveFile = on; }},
    };
    auto& session = Find<SessionHandler>();
    for (const auto& [name, hold] : holds) {
        hold(*this, true);
        // Puts the game in the state of an autosave under way, with its flag and panel on; the
        // refused save has to clear both.
        SessionHandler::autosaving = true;
        if (session.autosavingScreenPanel) session.autosavingScreenPanel->SetActive(true);
        hub().SaveStuff();
        // Lifted before the checks, so that the next round is held by its own reason alone.
        hold(*this, false);
        EXPECT_FALSE(disk().FileExists("main_global.info")) << name;
        EXPECT_FALSE(disk().FileExists("temp_global.info")) << name;
        EXPECT_FALSE(SessionHandler::autosaving) << name;
        EXPECT_FALSE(hub().savingSaveFile) << name;
        // The panel is optional here, so it is checked only when the scene has one.
        if (session.autosavingScreenPanel) {
            EXPECT_FALSE(session.autosavingScreenPanel->activeSelf()) << name;
        }
    }
}

TEST_F(SyncSave, ReachesEveryPartOfTheBuiltGameAndWritesNothingWithoutOne) {
    ASSERT_TRUE(Launch());
    EXPECT_EQ(SaveParts::Of(hub()).Missing(), "") << "the scene wires every part into the hub";
    // A part that is gone would be saved as its default over the player's progress.
    game->world().Destroy(&Find<DoubleXPComponent>());
    Ok("step 1");
    game->world().log.Take();
    hub().SaveStuff();
    // The message names the part that is gone, which tells this refusal from the others.
    EXPECT_TRUE(Logged("[SAVING COMPONENT] DoubleXPComponent is not wired to the save hub. Not saving..."));
    EXPECT_FALSE(disk().FileExists("main_global.info"));
    // A flag left on would make every later save be refused as busy.
    EXPECT_FALSE(hub().savingSaveFile);
}

// The flags belong to the save already running. Unlike the refusals during loading, this one must
// therefore leave autosaving on.
TEST_F(SyncSave, IsRefusedWhileAnotherRunsAndTouchesNoFlag) {
    ASSERT_TRUE(Launch());
    hub().savingSaveFile = true;
    SessionHandler::autosaving = true;
    game->world().log.Take();
    hub().SaveStuff();
    EXPECT_TRUE(Logged(busyLine));
    EXPECT_TRUE(hub().savingSaveFile);
    EXPECT_TRUE(SessionHandler::autosaving);
    EXPECT_FALSE(disk().FileExists("main_global.info"));
    // Both flags were set by hand, so no save will clear them; autosaving is static and would
    // carry over into the next test.
    hub().savingSaveFile = false;
    SessionHandler::autosaving = false;
}

TEST_F(SyncSave, ReplacesOnlyTheCurrentCavesFileAndTheGlobalOne) {
    ASSERT_TRUE(Launch());
    // A file of another cave with a single known value. The later load falls back to 0, so reading
    // 5 proves that the file is still there.
    disk().Save("coins", 5, "main_5.info");
    hub().SaveStuff();
    EXPECT_TRUE(disk().FileExists("main_0.info"));
    EXPECT_TRUE(disk().FileExists("main_global.info"));
    EXPECT_EQ(disk().Load("coins", "main_5.info", 0), 5);
    for (const auto& temp : hub().tempSaveFiles())
        EXPECT_FALSE(disk().FileExists(temp)) << temp;
    EXPECT_FALSE(hub().failedSaving);
}

// The first save stores 1 coin and the second, with 2 coins, has to fail. Reading 1 afterwards
// shows that the old file was not replaced.
TEST_F(SyncSave, WithNoGroundToKeepFailsAndKeepsTheOldFiles) {
    ASSERT_TRUE(Launch());
    coins().SetCoins(1);
    hub().SaveStuff();
    auto& grounds = Find<CaveHandler>().allGrounds_byCave;
    // A copy, not a reference, so that the list can be put back after the save has seen it empty.
    const auto kept = grounds;
    grounds.clear();
    coins().SetCoins(2);
    game->world().log.Take();
    hub().SaveStuff();
    grounds = kept;
    const auto lines = game->world().log.Take();
    // Only the beginning is compared, because the text after it depends on the error.
    const bool failure = std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.text.starts_with("Error saving game data: ");
    });
    EXPECT_TRUE(failure);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == keptOldLine; }));
    EXPECT_TRUE(hub().failedSaving);
    EXPECT_EQ(disk().Load("coins", "main_global.info", 0), 1);
    EXPECT_FALSE(disk().FileExists("temp_0.info"));
}

} // namespace
} // namespace delvari::save_test
