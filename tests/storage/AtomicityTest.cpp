/*
 * Replays each scenario once for every file operation it makes, failing that operation in turn, to
 * show that a change to the folder happens wholly or not at all. A clean run first yields the
 * snapshots before and after and the count of each kind of operation. Each replay then starts from
 * Prepare, arms one fault and compares what a new storage reads with those two snapshots. The last
 * test pins the disk operations of a single commit and of a single load.
 */
#include "StorageFixture.h"

#include <fmt/format.h>

#include <functional>

using namespace pf;
using storage_test::StorageFixture;

namespace {

using Fault = FaultyFileSystem::Fault;
using Snapshot = std::map<std::string, Value::Dict>;

struct Atomicity : StorageFixture {
    /// Every file of the folder with its values, as the next launch reads them; a file that is not
    /// whole shows as its error.
    Snapshot Snap() const {
        Storage next = Relaunch();
        Snapshot snapshot;
        for (const auto& name : next.Files()) {
            try {
                snapshot[name] = next.Open(name).values();
            } catch (const StorageError& error) {
                // The error becomes a value, so a file broken by a replay makes the snapshot
                // differ from states in which it was readable, instead of ending the test.
                snapshot[name] = {{"unreadable", Value(std::string(error.what()))}};
            }
        }
        return snapshot;
    }
    bool HasTemporaries() const {
        // Lists the disk directly, because Storage::Files leaves temporaries out.
        for (const auto& name : PosixFileSystem()->List(folder))
            if (name.ends_with(".tmp")) return true;
        return false;
    }
    void Prepare() {
        std::filesystem::remove_all(folder);
        // Set-up goes through the plain disk, so it is neither counted nor failed.
        Storage plain = Relaunch();
        plain.Save("round", 1, "save");
        plain.Save("mask", Bytes(std::size_t{64} * 1024, 1), "save");
        // The rounds differ, 1 in the file, 0 in its backup and 3 in the other file, so copying,
        // backing up and restoring each change the folder.
        plain.Save("round", 0, Storage::BackupName("save"));
        plain.Save("round", 3, "other");
        disk->ResetCounts();
    }
};

struct Scenario {
    const char* name;
    std::function<void(Storage&)> act;
};

const Scenario Scenarios[] = {
    {"commit",
     [](Storage& s) {
         SaveFile f = s.Open("save");
         f.Set("round", 2);
         f.Set("mask", Bytes(std::size_t{64} * 1024, 2));
         f.Commit();
     }},
    {"copy", [](Storage& s) { s.CopyFile("other", "save"); }},
    {"backup", [](Storage& s) { s.CreateBackup("save"); }},
    {"restore", [](Storage& s) { s.RestoreBackup("save"); }},
    {"delete key", [](Storage& s) { s.DeleteKey("mask", "save"); }},
    {"delete file", [](Storage& s) { s.DeleteFile("save"); }},
    {"quarantine", [](Storage& s) { s.QuarantineFile("save"); }},
};

// For every operation an action does, failed as an error and as a kill, the next launch finds the
// whole folder as it was before the action or as it is after it, with every file whole.
TEST_F(Atomicity, EveryFailureLeavesTheOldStateOrTheNew) {
    int cases = 0;
    for (const auto& scenario : Scenarios) {
        Prepare();
        Snapshot before = Snap();
        scenario.act(storage);
        Snapshot after = Snap();
        // An action that changed nothing would let the comparison below prove nothing.
        ASSERT_NE(before, after) << scenario.name;
        std::array<int, FileOpCount> counts{};
        for (int op = 0; op < FileOpCount; ++op)
            counts[op] = disk->Count(static_cast<FileOp>(op));

        for (int op = 0; op < FileOpCount; ++op)
            for (int nth = 1; nth <= counts[op]; ++nth)
                for (Fault fault : {Fault::Error, Fault::Kill}) {
                    SCOPED_TRACE(fmt::format("{}: {} #{} {}", scenario.name,
                                             FileOpName(static_cast<FileOp>(op)), nth,
                                             fault == Fault::Kill ? "killed" : "failed"));
                    Prepare();
                    disk->FailAt(static_cast<FileOp>(op), nth, fault);
                    if (fault == Fault::Kill) {
                        EXPECT_THROW(scenario.act(storage), SimulatedKill);
                        // A kill may leave a temporary behind for the next launch to clear; after
                        // a reported error the storage must already have cleared it itself.
                        Relaunch().RemoveLeftovers();
                    } else {
                        EXPECT_EQ(FaultOf([&] { scenario.act(storage); }), StorageFault::Io);
                    }
                    EXPECT_FALSE(HasTemporaries());
                    Snapshot found = Snap();
                    EXPECT_TRUE(found == before || found == after);
                    ++cases;
                }
    }
    EXPECT_GT(cases, 50);
}

TEST_F(Atomicity, ACommitWritesOnceAndMakesItDurable) {
    SaveFile f = storage.Open("save");
    for (int i = 0; i < 200; ++i)
        f.Set(fmt::format("flag {}", i), i);
    // Leaves the opening out of the journal, which then shows the commit alone.
    disk->ResetCounts();
    f.Commit();
    // The content is synced before the rename, so the final name never points at unwritten data,
    // and the folder is synced last to make the rename itself durable.
    EXPECT_EQ(disk->Journal(), (std::vector<std::string>{"create folder data", "write save.tmp",
                                                         "sync save.tmp", "rename save.tmp", "sync data"}));

    disk->ResetCounts();
    SaveFile in = storage.Open("save");
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(in.Get<int>(fmt::format("flag {}", i)), i);
    EXPECT_EQ(disk->Journal(), (std::vector<std::string>{"read save"}));
}

} // namespace
