// A save whose new files do not all stand under their names is a failed save: the game goes on with what
// the player has, and the next launch brings that back, not the save before.
#include "session/dive/DiveFixture.h"

#include "platform/storage/FaultyFileSystem.h"
#include "save/SaveFileHandler.h"
#include "session/levels/LevelHandler.h"

#include <chrono>
#include <memory>
#include <thread>

using namespace delvari;

namespace {

/// The rename that puts the new global file in place of the old one.
constexpr const char* lastStep = "temp_global.info";
constexpr int richer = 262'301;

struct FailedSave : delvari::testing::Dive {
    SaveFileHandler* hub = nullptr;

    void SetUp() override {
        Dive::SetUp();
        hub = &Find<SaveFileHandler>();
        // The last good files hold less than the player has since.
        hub->SaveStuff();
        ASSERT_FALSE(hub->failedSaving);
        coins->SetCoins(richer);
        Find<LevelHandler>().SetPlayerLevel(7);
    }
    void FailTheLastRename() {
        auto disk = std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
        hub->UseFileSystem(disk);
        disk->FailAt(pf::FileOp::Rename, 1, pf::FaultyFileSystem::Fault::Error, lastStep);
    }
    /// The game ends where it stands and is launched again on the same files.
    void Relaunch() {
        Ok("kill");
        Ok("launch");
        FinishLoading();
        coins = &Find<CoinHandler>();
    }
    void ExpectWhatThePlayerHad(int cave, const std::string& when) {
        const auto state = Ok("state");
        EXPECT_EQ(state["coins"], richer) << when;
        EXPECT_EQ(state["level"], 7) << when;
        EXPECT_EQ(state["cave"], cave) << when;
    }
};

TEST_F(FailedSave, AChangeWhoseLastRenameFailsStaysInItsCaveWithWhatThePlayerHad) {
    FailTheLastRename();
    ASSERT_TRUE(StepUntil([this] { return game->Run("tap cavesButton")["ok"].get<bool>(); }, 900));
    Seconds(0.5f);
    Ok("tap caveButton_6");
    ASSERT_TRUE(StepUntil([this] { return Says("Could not save this cave.\nPlease try again."); }, 120))
        << "the player is told";
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 600));
    EXPECT_TRUE(hub->failedSaving);
    ExpectWhatThePlayerHad(0, "as the game goes on");

    Relaunch();
    ExpectWhatThePlayerHad(0, "at the next launch");
}

TEST_F(FailedSave, AnAutosaveWhoseLastRenameFailsLosesNothingAtTheNextLaunchNorTheNextChange) {
    FailTheLastRename();
    // Reaching the checkpoint saves three seconds later, once the last save is old enough.
    Seconds(11);
    Teleport(pf::Vec2(base->checkpoint->position()));
    ASSERT_TRUE(StepUntil([] { return SessionHandler::autosaving; }, 400)) << "the checkpoint saves";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((SessionHandler::autosaving || hub->savingSaveFile) && std::chrono::steady_clock::now() < giveUp) {
        Ok("step 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(hub->savingSaveFile) << "the autosave ended";
    EXPECT_TRUE(hub->failedSaving);
    EXPECT_FALSE(Loading());
    ExpectWhatThePlayerHad(0, "as the game goes on");

    Relaunch();
    ExpectWhatThePlayerHad(0, "at the next launch");
    ASSERT_NO_FATAL_FAILURE(VisitCave(6));
    ExpectWhatThePlayerHad(6, "in the next cave");
    Ok("pause");
    Relaunch();
    ExpectWhatThePlayerHad(6, "at the launch after");
}

} // namespace
