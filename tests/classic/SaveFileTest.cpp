// The classic save file and the cave flags: what a launch finds, and what a broken file falls back to.
#include "ClassicPlay.h"
#include "classic/CaveUnlocking.h"
#include "classic/FileAccess.h"
#include "classic/GemDetecting.h"
#include "classic/PickaxeSkinManager.h"
#include "classic/TreasureSpawning.h"
#include "platform/physics/Collider.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

using delvari::classic::CaveUnlocking;
using delvari::classic::FileAccess;
using delvari::classic::GameManager;
using delvari::classic::GemDetecting;
using delvari::classic::PickaxeSkinManager;
using delvari::classic::TreasureSpawning;

namespace delvari::testing {
namespace {

namespace fs = std::filesystem;
// Also the mark by which KeptAside recognises a broken file after it was renamed.
const std::string garbage = "not a save at all";

// Replaces the whole file. The stream is a temporary, so it is closed and its bytes written out
// before the next statement runs.
void WriteRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
// A file that cannot be opened reads as an empty string.
std::string ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
/// A good file with these coins, kept as its backup too.
void GoodBackup(const fs::path& data, std::int64_t coins) {
    pf::Storage storage(data);
    storage.Save("coins", coins, FileAccess::SaveFile);
    storage.Save("luckLevel", 3, FileAccess::SaveFile);
    // Comes last so that the backup holds both values. Whatever a test saves after this call is in
    // the main file alone.
    storage.CreateBackup(FileAccess::SaveFile);
}

// Keeps the data folder of the launch, so a test can damage or read the files there between runs
// of the game.
struct ClassicSave : ClassicPlay {
    fs::path data;
    // Runs prepare on the data folder, where it can lay out the files that the launch is to find,
    // and then waits for loading to end.
    void Open(const std::function<void(const fs::path&)>& prepare = {}) {
        Launch([&](const fs::path& d) {
            data = d;
            // Calling an empty std::function throws, so a test without preparation must skip it.
            if (prepare) prepare(d);
        });
        FinishLoading();
    }
    // Matches any part of a line. Each call sends the log command afresh.
    bool Logged(const std::string& text) {
        const auto lines = Ok("log");
        for (const auto& line : lines["lines"])
            if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
    /// Whether the broken file's bytes were kept under some other name.
    bool KeptAside() {
        // Looks at names directly in the data folder, not in subfolders, and compares contents
        // because the new name is not known here.
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename() != FileAccess::SaveFile && ReadRaw(entry.path()) == garbage)
                return true;
        return false;
    }
};

TEST_F(ClassicSave, AFirstLaunchStartsWithFiveHundredCoinsAndTheDefaults) {
    Open();
    EXPECT_EQ(GameManager::coins, 500);
    EXPECT_EQ(GameManager::luckLevel + GameManager::strengthLevel + GameManager::speedLevel +
                  GameManager::durabilityLevel + GameManager::flashlightLevel,
              0);
    EXPECT_TRUE(GameManager::firstTimeUser);
    EXPECT_EQ(Ok("state")["classic"]["cave"], 1);
    EXPECT_EQ(Find<PickaxeSkinManager>().equippedSkin, "Default");
}

TEST_F(ClassicSave, ANegativeBalanceLoadsAsNone) {
    // The explicit int64 gives the entry the type of the balance; a plain -5 would be saved as an
    // int.
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{-5}, FileAccess::SaveFile); });
    EXPECT_EQ(GameManager::coins, 0);
}

TEST_F(ClassicSave, AnUnreadableFileIsKeptAsideAndItsBackupTakesItsPlace) {
    Open([](const fs::path& d) {
        // The backup is made while the file is still good; only then is the main file overwritten.
        // Luck level 3 differs from the default 0, so both checks show that values came from the
        // backup.
        GoodBackup(d, 777);
        WriteRaw(d / FileAccess::SaveFile, garbage);
    });
    EXPECT_EQ(GameManager::coins, 777);
    EXPECT_EQ(GameManager::luckLevel, 3);
    EXPECT_TRUE(Logged("Backup restored; retrying load…"));
    EXPECT_TRUE(KeptAside());
}

// No backup is made by hand here: it has to come from the game's own saving during play and on
// quitting.
TEST_F(ClassicSave, AMissingFileWithItsBackupWholeBringsBackWhatThePlayerHad) {
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{20000}, FileAccess::SaveFile); });
    OpenClassic();
    Ok("tap classicUpgradesButton");
    Ok("step 20");
    Ok("tap upgradeButton_Luck");
    Ok("step 40");
    Ok("tap close");
    Ok("tap classicSkinsButton");
    Ok("step 20");
    Ok("tap buySkin_Iron");
    Ok("step 20");
    Ok("tap confirmBuySkinButton");
    Ok("tap close");
    // Taken after both purchases, so the test need not know the price of the skin. A local copy is
    // needed because the launch below loads the static balance anew.
    const std::int64_t coins = GameManager::coins;
    ASSERT_EQ(GameManager::luckLevel, 1);
    Ok("quit");

    // Leaves the backup as the only source. The game is then launched directly, without Open, so
    // that nothing prepares the folder again.
    fs::remove(data / FileAccess::SaveFile);
    Ok("launch");
    OpenClassic();
    EXPECT_EQ(GameManager::coins, coins);
    EXPECT_EQ(GameManager::luckLevel, 1);
    auto& skins = Find<PickaxeSkinManager>();
    EXPECT_EQ(skins.equippedSkin, "Iron");
    const auto iron = std::find_if(skins.skins.begin(), skins.skins.end(),
                                   [](const auto& skin) { return skin.name == "Iron"; });
    ASSERT_NE(iron, skins.skins.end());
    EXPECT_TRUE(iron->isBought);
    EXPECT_TRUE(Logged("Backup restored; retrying load…"));
    EXPECT_TRUE(fs::exists(data / FileAccess::SaveFile)) << "the next write does not start from nothing";
}

TEST_F(ClassicSave, AMissingDefaultFileWithItsBackupWholeKeepsTheCaveFlags) {
    Open([](const fs::path& d) {
        const pf::Storage storage(d);
        // Saved without a file name, so the flag goes into the default file, which is separate
        // from the one holding coins and levels and has its own backup.
        storage.Save("caveUnlocked_Alien", true);
        storage.CreateBackup(pf::Storage::defaultFile);
        fs::remove(d / pf::Storage::defaultFile);
    });
    OpenClassic();
    const auto& caves = Find<CaveUnlocking>().caves;
    const auto alien =
        std::find_if(caves.begin(), caves.end(), [](const auto& c) { return c.caveName == "Alien"; });
    ASSERT_NE(alien, caves.end());
    EXPECT_TRUE(alien->isUnlocked);
    EXPECT_TRUE(Logged("Backup restored; retrying load…"));
}

/// A value out of its range, written with the driver, and what the launch after it shows.
struct OutOfRange {
    const char* key;
    const char* type;
    const char* value;
    const char* boughtCave; ///< A cave bought beforehand, or null.
    // Gets the running test, so that a check can send commands to the driver as well as read
    // static fields.
    std::function<void(ClassicSave&)> check;
};

TEST_F(ClassicSave, AValueOutOfItsRangeIsBroughtIntoItAndTheFileIsKept) {
    const auto cave = [](ClassicSave& t) { return t.Ok("state")["classic"]["cave"].get<int>(); };
    // A level is clamped to the nearer end, 9999 to 500 and -3 to 0, while a cave that cannot be
    // entered falls back to cave 1. Cave 5 exists, so it is tried twice: locked it gives 1, and
    // with its flag saved it is kept.
    const OutOfRange values[] = {
        {"luckLevel", "int", "9999", nullptr, [](ClassicSave&) { EXPECT_EQ(GameManager::luckLevel, 500); }},
        {"speedLevel", "int", "-3", nullptr, [](ClassicSave&) { EXPECT_EQ(GameManager::speedLevel, 0); }},
        {"currentCaveID", "int", "99", nullptr, [&](ClassicSave& t) { EXPECT_EQ(cave(t), 1); }},
        {"currentCaveID", "int", "5", nullptr,
         [&](ClassicSave& t) { EXPECT_EQ(cave(t), 1) << "a locked cave"; }},
        {"currentCaveID", "int", "5", "caveUnlocked_Alien", [&](ClassicSave& t) { EXPECT_EQ(cave(t), 5); }},
    };
    for (const OutOfRange& v : values) {
        SCOPED_TRACE(std::string(v.key) + " " + v.value);
        Open([&v](const fs::path& d) {
            GoodBackup(d, 777);
            // Only in the file, not in its backup: a file set aside for its backup would lose it.
            pf::Storage(d).Save("strengthLevel", 7, FileAccess::SaveFile);
            // The flag goes into the default file, where the game looks for bought caves, and not
            // beside currentCaveID.
            if (v.boughtCave) pf::Storage(d).Save(v.boughtCave, true);
            // A second driver is pointed at the same folder to write the bad value before the game
            // itself reads it.
            Harness::Options at;
            at.data = d;
            const auto written = Harness(at).Run(
                fmt::format("write {} {} {} {}", FileAccess::SaveFile, v.key, v.type, v.value));
            EXPECT_TRUE(written["ok"].get<bool>()) << written.dump();
        });
        EXPECT_EQ(GameManager::coins, 777);
        // The backup has no strengthLevel, so a fallback to it would give 0 here although coins
        // would still be 777.
        EXPECT_EQ(GameManager::strengthLevel, 7) << "the file was not kept";
        v.check(*this);
        Ok("quit");
    }
}

// Starting fresh after a broken file gives 0 coins, unlike a first launch, which gives 500. Both
// ways of having no usable backup are tried: none at all, and one that is itself unreadable.
TEST_F(ClassicSave, WithNoGoodBackupTheGameStartsFreshWithNoCoins) {
    for (bool brokenBackup : {false, true}) {
        Open([brokenBackup](const fs::path& d) {
            if (brokenBackup) {
                // Makes sure that a backup exists under its proper name before its contents are
                // spoiled.
                GoodBackup(d, 777);
                WriteRaw(d / pf::Storage::BackupName(FileAccess::SaveFile), garbage);
            }
            WriteRaw(d / FileAccess::SaveFile, garbage);
        });
        EXPECT_EQ(GameManager::coins, 0) << brokenBackup;
        EXPECT_EQ(GameManager::luckLevel, 0) << brokenBackup;
        EXPECT_TRUE(Logged("No backup available – starting fresh.")) << brokenBackup;
        EXPECT_TRUE(KeptAside()) << brokenBackup;
        Ok("quit");
    }
}

TEST_F(ClassicSave, PausingWritesTheFileAndResumingDoesNot) {
    Open();
    GameManager::coins = 1234;
    Ok("pause");
    GameManager::coins = 99;
    Ok("resume");
    // A new Storage reads what is on disk. 99 would mean that resuming had saved, and the fallback
    // 0 that pausing had not.
    EXPECT_EQ(pf::Storage(data).Load<std::int64_t>("coins", FileAccess::SaveFile, 0), 1234);
}

TEST_F(ClassicSave, ABalanceAtItsLargestWithAChestsCoinsStillFlyingIsSavedAtItsLargest) {
    Launch([&](const fs::path& d) { data = d; });
    OpenClassic();
    StartRun();
    pf::Object& chest = *Find<TreasureSpawning>().currentTreasureObject();
    // Calls the handler directly with the chest's collider, so the pickaxe need not be steered
    // into it.
    Find<GemDetecting>().OnTriggerEnter(*chest.GetInChildren<pf::Collider>());
    Ok("tap openTreasureButton");
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // One below the limit, so the coins in flight would overflow a plain sum. Pausing at once,
    // without a step, must count them and still stop at the limit: a saved balance of most - 1
    // would mean they were lost.
    GameManager::coins = most - 1;
    Ok("pause");
    EXPECT_EQ(pf::Storage(data).Load<std::int64_t>("coins", FileAccess::SaveFile, 0), most);
}

TEST_F(ClassicSave, ABoughtCaveOutlivesARestoreOfTheDefaultFile) {
    // Exactly the price of the cave, so a balance of 0 afterwards shows that it was paid in full.
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{8000}, FileAccess::SaveFile); });
    OpenClassic();
    Ok("tap classicCavesButton");
    Ok("step 20");
    Ok("tap unlockCave_2");
    EXPECT_EQ(GameManager::coins, 0);
    ASSERT_TRUE(Find<CaveUnlocking>().caves.front().isUnlocked);
    Ok("quit");
    WriteRaw(data / pf::Storage::defaultFile, garbage);
    Ok("launch");
    FinishLoading();
    OpenClassic();
    EXPECT_TRUE(Find<CaveUnlocking>().caves.front().isUnlocked);
    // A cave that was not bought stays locked, so the restore did not simply open everything.
    EXPECT_FALSE(Find<CaveUnlocking>().caves.back().isUnlocked);
}

TEST_F(ClassicSave, AKillRightAfterBuyingACaveKeepsTheCavePaidFor) {
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{8000}, FileAccess::SaveFile); });
    OpenClassic();
    Ok("tap classicCavesButton");
    Ok("step 20");
    Ok("tap unlockCave_2");
    // A kill, unlike the quit in the other tests, gives the game no orderly end; the purchase must
    // already be on disk when the tap returns.
    Ok("kill");
    Ok("launch");
    OpenClassic();
    EXPECT_TRUE(Find<CaveUnlocking>().caves.front().isUnlocked);
    EXPECT_EQ(GameManager::coins, 0);
}

/// A cave bought or not, and its price spent or not: always both or neither.
void ExpectBoughtWholeOrNotAtAll(ClassicPlay& play, const std::string& where) {
    // With 8000 coins at the start and a price of 8000, only two states are allowed: unlocked with
    // 0 or locked with 8000.
    const bool unlocked = play.Find<CaveUnlocking>().caves.front().isUnlocked;
    EXPECT_EQ(GameManager::coins, unlocked ? 0 : 8000) << where << (unlocked ? ": unlocked" : ": locked");
}

// Tries each kind of file operation with both faults, failing the first such operation of a
// purchase, then the second and so on. Each round starts from 8000 coins and checks twice: in the
// running game, unless it was killed, and after a new launch.
TEST_F(ClassicSave, AFailureOrKillAnywhereInAPurchaseLeavesTheCaveBoughtAndPaidOrNeither) {
    using Fault = pf::FaultyFileSystem::Fault;
    int faults = 0;
    for (pf::FileOp op : {pf::FileOp::Read, pf::FileOp::Write, pf::FileOp::Sync, pf::FileOp::Rename,
                          pf::FileOp::Remove, pf::FileOp::Exists, pf::FileOp::CreateFolder})
        for (Fault fault : {Fault::Error, Fault::Kill})
            for (int nth = 1;; ++nth) {
                const std::string where = std::string(pf::FileOpName(op)) + " #" + std::to_string(nth) +
                                          (fault == Fault::Kill ? " killed" : " failed");
                Open([](const fs::path& d) {
                    pf::Storage(d).Save("coins", std::int64_t{8000}, FileAccess::SaveFile);
                });
                OpenClassic();
                Ok("tap classicCavesButton");
                Ok("step 20");
                // Put in place just before the purchase, so that the operations of launching and
                // opening the menu are neither counted nor made to fail.
                auto disk = std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
                Find<FileAccess>().UseFileSystem(disk);
                disk->FailAt(op, nth, fault);
                // A simulated kill leaves the tap as an exception and skips the checks on the
                // running game, since there is none any more. An error must be handled by the
                // game, which plays on.
                try {
                    Ok("tap unlockCave_2");
                    ExpectBoughtWholeOrNotAtAll(*this, where + ", as the game goes on");
                    // An error need not stop the purchase. If it does, the player has to be told.
                    if (!Find<CaveUnlocking>().caves.front().isUnlocked) {
                        EXPECT_TRUE(Says(CaveUnlocking::notSaved)) << where << ": refused without a word";
                    }
                } catch (const pf::SimulatedKill&) {
                }
                const int reached = disk->Count(op);
                Ok("kill");
                // Fewer operations than nth means that the fault was never reached, so this kind
                // is done. If a purchase writes twice, rounds 1 and 2 fail a write and round 3
                // ends the loop. The kill comes before this, so the next round finds no game
                // running.
                if (reached < nth) break;
                ++faults;
                Ok("launch");
                OpenClassic();
                ExpectBoughtWholeOrNotAtAll(*this, where + ", at the next launch");
                Ok("kill");
            }
    // Guards the test itself: if the purchase stopped going through the faulty file system, each
    // loop would end in its first round and pass without testing anything.
    EXPECT_GT(faults, 10);
}

TEST_F(ClassicSave, ACaveShortOfItsPriceShowsTheFailurePanelAndChangesNothing) {
    // One coin below the price, the closest balance that must still be refused.
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{7999}, FileAccess::SaveFile); });
    OpenClassic();
    Ok("tap classicCavesButton");
    Ok("step 20");
    Ok("tap unlockCave_2");
    EXPECT_EQ(GameManager::coins, 7999);
    EXPECT_FALSE(Find<CaveUnlocking>().caves.front().isUnlocked);
    EXPECT_TRUE(Shown("close")); // the failure panel's
    EXPECT_TRUE(Find<CaveUnlocking>().panel_failScreen->activeSelf());
    EXPECT_TRUE(Says(CaveUnlocking::shortOfCoins));
}

} // namespace
} // namespace delvari::testing
