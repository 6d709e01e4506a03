/*
 * Covers the operations on whole files: backup, restore, copy, quarantine, deletion, refused names
 * and leftovers of a cut write. Damage is done to the raw bytes behind the storage's back, and
 * results are judged by return values, reported faults and what a new storage or the plain disk
 * finds.
 */
#include "StorageFixture.h"

using namespace pf;
using storage_test::StorageFixture;

namespace {

using Files = StorageFixture;

TEST_F(Files, ABackupRestoresTheStateItWasTakenIn) {
    // With no backup yet, a restore returns false and throws nothing.
    EXPECT_FALSE(storage.RestoreBackup("save"));
    storage.Save("round", 1, "save");
    storage.CreateBackup("save");
    storage.Save("round", 2, "save");
    storage.Save("late", true, "save");

    EXPECT_TRUE(storage.BackupExists("save"));
    EXPECT_TRUE(storage.RestoreBackup("save"));
    SaveFile restored = Relaunch().Open("save");
    EXPECT_EQ(restored.Get<int>("round"), 1);
    // This key was added after the backup, so its absence shows that a restore replaces the file
    // and does not merge into it.
    EXPECT_FALSE(restored.Has("late"));
    EXPECT_TRUE(storage.RestoreBackup("save")) << "the backup stays after a restore";
}

TEST_F(Files, ADamagedSourceNeverReplacesAGoodCopy) {
    storage.Save("round", 1, "save");
    storage.CreateBackup("save");
    Bytes damaged = RawFile("save");
    damaged[damaged.size() / 2] ^= 0x10;
    PutRaw("save", damaged);

    // The source is checked before the target is touched: the earlier backup survives to be
    // restored below, and no file appears under the new name.
    EXPECT_EQ(FaultOf([&] { storage.CreateBackup("save"); }), StorageFault::Corrupt);
    EXPECT_EQ(FaultOf([&] { storage.CopyFile("save", "other"); }), StorageFault::Corrupt);
    EXPECT_FALSE(storage.FileExists("other"));
    EXPECT_TRUE(storage.RestoreBackup("save"));
    EXPECT_EQ(storage.Load("round", "save", 0), 1);
}

TEST_F(Files, ACopyReplacesItsTargetWhole) {
    storage.Save("a", 1, "from");
    storage.Save("b", 2, "to");
    storage.CopyFile("from", "to");
    SaveFile to = Relaunch().Open("to");
    EXPECT_EQ(to.Keys(), std::vector<std::string>{"a"});
    // A copy that fails for want of a source leaves the target as the previous copy made it.
    EXPECT_EQ(FaultOf([&] { storage.CopyFile("absent", "to"); }), StorageFault::Io);
    EXPECT_TRUE(Relaunch().KeyExists("a", "to"));
}

TEST_F(Files, QuarantineSetsADamagedFileAsideUnderAFreeName) {
    storage.Save("round", 1, "save");
    Bytes damaged = RawFile("save");
    damaged.resize(damaged.size() - 3);
    // The second round finds the first name taken and moves on to the next number, so the file set
    // aside earlier is kept.
    for (const char* aside : {"save.corrupt1", "save.corrupt2"}) {
        PutRaw("save", damaged);
        EXPECT_EQ(FaultOf([&] { storage.Open("save"); }), StorageFault::Corrupt);
        EXPECT_EQ(storage.QuarantineFile("save"), aside);
        EXPECT_FALSE(storage.FileExists("save"));
        EXPECT_EQ(RawFile(aside), damaged);
    }
    // The game starts over in the file's place.
    EXPECT_EQ(storage.Load("round", "save", 0), 0);
    storage.Save("round", 2, "save");
    auto files = storage.Files();
    // Sorted first, so the check does not depend on the order of the listing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"save", "save.corrupt1", "save.corrupt2"}));
}

TEST_F(Files, KeysAndFilesCanBeDeleted) {
    storage.Save("a", 1);
    storage.Save("b", 2);
    EXPECT_TRUE(storage.DeleteKey("a"));
    EXPECT_FALSE(storage.DeleteKey("a"));
    EXPECT_FALSE(storage.KeyExists("a"));
    // Naming the default file here shows that the calls without a file name work on that same
    // file.
    EXPECT_TRUE(storage.KeyExists("b", Storage::defaultFile));
    EXPECT_TRUE(storage.DeleteFile(Storage::defaultFile));
    EXPECT_FALSE(storage.DeleteFile(Storage::defaultFile));
    EXPECT_FALSE(storage.FileExists(Storage::defaultFile));
}

TEST_F(Files, NamesThatLeaveTheFolderOrClashWithWritesAreRefused) {
    // The last name is refused because a commit of \"save\" writes through \"save.tmp\", and the
    // two would collide.
    for (const char* name : {"", ".", "..", "../up", "a/b", "/abs", "save.tmp"}) {
        EXPECT_EQ(FaultOf([&] { storage.Save("k", 1, name); }), StorageFault::BadName) << name;
        EXPECT_EQ(FaultOf([&] { storage.Open(name); }), StorageFault::BadName) << name;
    }
    EXPECT_TRUE(storage.Files().empty());
}

TEST_F(Files, LeftoversOfACutWriteAreIgnoredAndRemoved) {
    storage.Save("round", 1, "save");
    // The kill strikes after the temporary is written but before it takes the final name, so the
    // old file with round 1 is still in place.
    disk->FailAt(FileOp::Rename, 1, FaultyFileSystem::Fault::Kill);
    EXPECT_THROW(storage.Save("round", 2, "save"), SimulatedKill);
    Storage next = Relaunch();
    EXPECT_EQ(next.Files(), std::vector<std::string>{"save"});
    next.RemoveLeftovers();
    EXPECT_EQ(PosixFileSystem()->List(folder), std::vector<std::string>{"save"});
    EXPECT_EQ(next.Load("round", "save", 0), 1);
}

} // namespace
