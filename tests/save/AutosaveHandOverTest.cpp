// The worker's hand-over: the preparation holds the save files until its own worker is done.
#include "AutosavePlay.h"

#include <condition_variable>
#include <mutex>

namespace delvari::testing {
namespace {

/// A disk whose writes wait at a gate until it is opened; the test learns when the first one arrives.
class GatedDisk : public pf::FileSystem {
public:
    void WaitForWriter() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    std::optional<pf::Bytes> Read(const pf::Path& f) override { return disk_->Read(f); }
    void Write(const pf::Path& f, std::span<const std::uint8_t> content) override {
        {
            std::unique_lock lock(mutex_);
            waiting_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        disk_->Write(f, content);
    }
    void Sync(const pf::Path& f) override { disk_->Sync(f); }
    void Rename(const pf::Path& from, const pf::Path& to) override { disk_->Rename(from, to); }
    bool Remove(const pf::Path& f) override { return disk_->Remove(f); }
    bool Exists(const pf::Path& f) override { return disk_->Exists(f); }
    std::vector<std::string> List(const pf::Path& folder) override { return disk_->List(folder); }
    void CreateFolder(const pf::Path& folder) override { disk_->CreateFolder(folder); }

private:
    std::shared_ptr<pf::FileSystem> disk_ = pf::PosixFileSystem();
    std::mutex mutex_;
    std::condition_variable changed_;
    bool waiting_ = false, open_ = false;
};

using AutosaveHandOver = SavePlay;

TEST_F(AutosaveHandOver, TheSaveFilesStayTakenUntilItsOwnWorkerEndsEvenIfASaveClearedTheFlag) {
    Launch();
    StartAutosave(3);
    Ok("step 30");
    hub().SaveStuff(); // a save during the autosave's delay lowers the shared flag
    ASSERT_FALSE(SessionHandler::autosaving);
    auto gate = std::make_shared<GatedDisk>();
    hub().UseFileSystem(gate);
    struct OpenAtTheEnd {
        GatedDisk& gate;
        ~OpenAtTheEnd() { gate.Open(); } // a failed check must not leave the worker waiting for ever
    } guard{*gate};
    coins().SetCoins(777);

    ASSERT_TRUE(StepUntil([this] { return Logged("Saving now async"); }));
    gate->WaitForWriter();
    // Checked before any frame: a preparation that went by the shared flag would end now and wait on
    // its blocked worker for ever.
    ASSERT_TRUE(SessionHandler::autosaving) << "the running autosave holds the flag again";
    Ok("step 20");
    EXPECT_TRUE(hub().savingSaveFile) << "the worker still writes";
    EXPECT_TRUE(hub().AutosaveRunning());
    Ok("log");
    hub().SaveStuff();
    EXPECT_TRUE(Logged("Active saving operation found")) << "a save meanwhile is refused";

    gate->Open();
    FinishAutosave();
    EXPECT_FALSE(session().autosavingScreenPanel_async->activeSelf());
    EXPECT_EQ(SavedCoins(), 777);
}

} // namespace
} // namespace delvari::testing
