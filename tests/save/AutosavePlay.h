#pragma once
#include "caves/CaveHandler.h"
#include "drive/Harness.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace delvari::testing {

/// A game in a data folder that outlives it: launched, played, killed or quit, and launched again.
struct SavePlay : ::testing::Test {
    Harness::Options options;
    std::unique_ptr<Harness> game;

    void SetUp() override {
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep; // these games play past the tutorial
        options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    /// Launches on the same files and waits for the loading screen to close.
    void Launch() {
        game = std::make_unique<Harness>(options);
        Ok("launch");
        ASSERT_TRUE(StepUntil([this] { return !Ok("state")["loading"].get<bool>(); }));
    }
    /// The process ends where it stands: nothing is paused, quit or saved.
    void Kill() { game.reset(); }

    nlohmann::json Ok(const std::string& command) {
        auto answer = game->Run(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game->Run("step 1");
        }
        return done();
    }
    template <class T> T& Find() {
        auto* c = game->world().FindComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    SaveFileHandler& hub() { return Find<SaveFileHandler>(); }
    SessionHandler& session() { return Find<SessionHandler>(); }
    CoinHandler& coins() { return Find<CoinHandler>(); }

    /// Starts an autosave as a gem pickup or a checkpoint would, with the last save long ago.
    void StartAutosave(float delay = 0) {
        session().timePassedSinceLastAutosave = session().autosaveEveryXSeconds;
        session().StartRoutine(session().AutosaveProgress(delay));
    }
    bool Autosaving() { return hub().SaveInProgress(); }
    static constexpr int gatheringFrames = 1500; ///< More than the preparation takes in these games.
    /// Plays on until the autosave is over. Its worker writes in real time, which a busy disk can make
    /// longer than any number of quick frames, so the frames give it time as they go.
    void FinishAutosave() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; Autosaving() && std::chrono::steady_clock::now() < giveUp; ++frame) {
            game->Run("step 1");
            if (frame > gatheringFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(Autosaving()) << "the autosave never ended";
    }

    /// A main file as the next launch reads it.
    pf::SaveFile MainFile(const std::string& name) const { return pf::Storage(options.data).Open(name); }
    int SavedCoins() const { return MainFile("main_global.info").Get<int>("coins", -1); }
    bool Logged(const std::string& text) {
        const auto answer = Ok("log");
        for (const auto& line : answer["lines"])
            if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
};

/// What the next launch finds: the leftover rule applied, then both main files read.
struct NextLaunch {
    int coins = -1;
    bool together = false; ///< The cave file and the global file come from the same save.

    static NextLaunch Of(const std::filesystem::path& folder, const SaveFileSet& files) {
        const pf::Storage storage(folder);
        SaveOutcome settled;
        SettleLeftoverSaves(storage, files, settled);
        SessionSnapshot read;
        ReadSessionKeys(storage.Open(files.main.back()), SaveFileSide::Global, read, {});
        ReadSessionKeys(storage.Open(files.main.front()), SaveFileSide::Cave, read, {});
        return {read.coins, LocalTicks(read.savedAt) == read.timePassedSinceCaveVisit_byCave};
    }
};

/// Makes `folder` hold exactly the files of `from`. The names are listed before any is removed: some disks
/// skip entries of a folder that is read while it is emptied.
inline void ReplaceFolder(const std::filesystem::path& folder, const std::filesystem::path& from) {
    namespace fs = std::filesystem;
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder))
        old.push_back(entry.path());
    for (const auto& file : old)
        fs::remove(file);
    fs::copy(from, folder);
}

/// Fails the nth file operation of each kind during `save`, for every n the save reaches, once as an
/// error and once as a kill, each time on a copy of the same saved folder; `settle` runs after each. After
/// each, the next launch finds the whole old save or the whole new one, and an error has logged why.
/// Returns the faults made.
inline int FailEveryOperation(SavePlay& play, const std::function<void()>& save,
                              const std::function<void()>& settle = {}) {
    namespace fs = std::filesystem;
    using Fault = pf::FaultyFileSystem::Fault;
    const fs::path folder = play.options.data, before = folder.string() + "-before";
    play.hub().SaveStuff();
    const int oldCoins = play.coins().coins();
    fs::remove_all(before);
    fs::copy(folder, before);
    play.coins().AddCoins(1234);
    const int newCoins = play.coins().coins();
    const SaveFileSet all{play.hub().tempSaveFiles(), play.hub().mainSaveFiles(), 0};

    int faults = 0;
    for (pf::FileOp op : {pf::FileOp::Read, pf::FileOp::Write, pf::FileOp::Sync, pf::FileOp::Rename,
                          pf::FileOp::Remove, pf::FileOp::Exists, pf::FileOp::List, pf::FileOp::CreateFolder})
        for (Fault fault : {Fault::Error, Fault::Kill})
            for (int nth = 1;; ++nth) {
                ReplaceFolder(folder, before);
                auto disk = std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
                play.hub().UseFileSystem(disk);
                play.game->world().log.Take();
                disk->FailAt(op, nth, fault);
                try {
                    save();
                } catch (const pf::SimulatedKill&) {
                    play.hub().savingSaveFile = false; // that process died; this one tries the next fault
                }
                const int reached = disk->Count(op);
                disk->ClearFault();
                if (settle) settle();
                if (reached < nth) break;
                ++faults;
                const std::string where = std::string(pf::FileOpName(op)) + " #" + std::to_string(nth) +
                                          (fault == Fault::Kill ? " killed" : " failed");
                const auto lines = play.game->world().log.Take();
                const NextLaunch next = NextLaunch::Of(folder, all);
                EXPECT_TRUE(next.together) << where << ": the cave file and the global file of two saves";
                EXPECT_TRUE(next.coins == oldCoins || next.coins == newCoins) << where << ": " << next.coins;
                if (fault == Fault::Kill) continue;
                const bool explained = std::any_of(lines.begin(), lines.end(), [](const pf::Log::Line& l) {
                    return l.text.starts_with("Saving error: ") || l.text.starts_with("Fatal error saving");
                });
                EXPECT_TRUE(explained) << where << ": failed without a word";
            }
    play.hub().UseFileSystem(pf::PosixFileSystem());
    fs::remove_all(before);
    return faults;
}

} // namespace delvari::testing
