/*
 * Sweeps one fault at a time through a save and checks what is left on disk. The folder is reset
 * to the same old save, the nth operation of one kind is set to fail or to kill, SaveStuff runs,
 * and NextLaunch reads the folder back. The values read must be those from before the change or
 * those after it. The number n rises until a save ends without reaching it.
 */
#include "SaveFixture.h"

#include "platform/storage/FaultyFileSystem.h"
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"
#include "session/camera/CameraMover.h"

namespace delvari::save_test {
namespace {

namespace fs = std::filesystem;
using Fault = pf::FaultyFileSystem::Fault;

constexpr const char* ioLine =
    "Saving error: The file is open elsewhere or there was not enough storage space";
constexpr const char* keptOldLine =
    "Saving error: Something went wrong during the saving process. Savefile will not be overwritten.";

struct Saved {
    int coins;
    pf::Vec3 pickaxe;
};

/// What the next launch finds: the leftover rule, then the values of both main files.
Saved NextLaunch(const fs::path& folder, const SaveFileSet& all) {
    const pf::Storage storage(folder);
    SaveOutcome settled;
    // Settling comes before the reads: leftover temporary files may still be rotated over the main
    // ones, which changes the values found there.
    SettleLeftoverSaves(storage, all, settled);
    EXPECT_TRUE(settled.lines.empty());
    SessionSnapshot read;
    // The global file stands last in the set. front() is the matching cave file only because the
    // test builds its set for cave 0.
    ReadSessionKeys(storage.Open(all.main.back()), SaveFileSide::Global, read, {});
    ReadSessionKeys(storage.Open(all.main.front()), SaveFileSide::Cave, read, {});
    return {read.coins, read.lastPickaxePos_byCave};
}

bool operator==(const Saved& a, const Saved& b) { return a.coins == b.coins && a.pickaxe == b.pickaxe; }

using SaveFaults = SavedGame;

TEST_F(SaveFaults, EveryFailedOperationLeavesTheWholeOldSaveOrTheWholeNew) {
    ASSERT_TRUE(Launch());
    pf::Object& pickaxe = *Find<CameraMover>().pickaxe;
    hub().SaveStuff(); // the save on disk before: it has a backup to keep from the next one on
    hub().SaveStuff();
    const Saved old{coins().coins(), pickaxe.position()};
    const fs::path before = options.data.string() + "-before";
    fs::remove_all(before);
    fs::copy(options.data, before);

    // Coins are read from the global file and the pickaxe from the cave file. Changing both makes
    // a mix visible: new coins beside the old pickaxe equal neither old nor fresh.
    coins().AddCoins(1234);
    pickaxe.SetPosition(pickaxe.position() + pf::Vec3{0.5f, 0.25f, 0});
    const Saved fresh{coins().coins(), pickaxe.position()};
    const SaveFileSet all{hub().tempSaveFiles(), hub().mainSaveFiles(), 0};

    int faults = 0;
    for (pf::FileOp op : {pf::FileOp::Read, pf::FileOp::Write, pf::FileOp::Sync, pf::FileOp::Rename,
                          pf::FileOp::Remove, pf::FileOp::Exists, pf::FileOp::CreateFolder}) {
        for (Fault fault : {Fault::Error, Fault::Kill}) {
            for (int nth = 1;; ++nth) {
                // Starts again from the old save, with a new disk below, so that neither leftover
                // files nor operation counts carry over from the last fault.
                fs::remove_all(options.data);
                fs::copy(before, options.data);
                auto disk = std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
                hub().UseFileSystem(disk);
                disk->FailAt(op, nth, fault);
                game->world().log.Take();
                try {
                    hub().SaveStuff();
                } catch (const pf::SimulatedKill&) {
                    hub().savingSaveFile = false; // the process died here; this one lives on to try the next
                }
                // If a save renames three times, n from 1 to 3 hits a rename, while 4 finds a
                // count of 3 and moves on to the next fault.
                if (disk->Count(op) < nth) break; // the save never got this far
                ++faults;
                const std::string where = std::string(pf::FileOpName(op)) + " #" + std::to_string(nth) +
                                          (fault == Fault::Kill ? " killed" : " failed");
                const auto lines = game->world().log.Take();
                auto logged = [&](const char* text) {
                    return std::any_of(lines.begin(), lines.end(),
                                       [&](const auto& l) { return l.text == text; });
                };
                const Saved next = NextLaunch(options.data, all);
                EXPECT_TRUE(next == old || next == fresh) << where << ": a mix of two saves";
                if (fault == Fault::Error) {
                    EXPECT_TRUE(logged(ioLine)) << where;
                    // Holds both ways: the line must be logged when the old values are read back,
                    // and must be absent when the new ones got through despite the fault.
                    EXPECT_EQ(next == old, logged(keptOldLine)) << where;
                    EXPECT_TRUE(hub().failedSaving) << where << ": a failed step is a failed save";
                }
            }
        }
    }
    hub().UseFileSystem(pf::PosixFileSystem());
    // Guards against a sweep that passes because hardly any fault was reached.
    EXPECT_GT(faults, 40);
    fs::remove_all(before);
}

} // namespace
} // namespace delvari::save_test
