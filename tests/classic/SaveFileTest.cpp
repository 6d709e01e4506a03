// The classic save file and the cave flags: what a launch finds, and what a broken file falls back to.
#include "ClassicPlay.h"
#include "classic/CaveUnlocking.h"
#include "classic/FileAccess.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/storage/Storage.h"

#include <fstream>
#include <iterator>

namespace delvari::testing {
namespace {

namespace fs = std::filesystem;
const std::string garbage = "not a save at all";

void WriteRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
std::string ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
/// A good file with these coins, kept as its backup too.
void GoodBackup(const fs::path& data, std::int64_t coins) {
    pf::Storage storage(data);
    storage.Save("coins", coins, FileAccess::SaveFile);
    storage.Save("luckLevel", 3, FileAccess::SaveFile);
    storage.CreateBackup(FileAccess::SaveFile);
}

struct ClassicSave : ClassicPlay {
    fs::path data;
    void Open(const std::function<void(const fs::path&)>& prepare = {}) {
        Launch([&](const fs::path& d) {
            data = d;
            if (prepare) prepare(d);
        });
        FinishLoading();
    }
    bool Logged(const std::string& text) {
        const auto lines = Ok("log");
        for (const auto& line : lines["lines"])
            if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
    /// Whether the broken file's bytes were kept under some other name.
    bool KeptAside() {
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
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{-5}, FileAccess::SaveFile); });
    EXPECT_EQ(GameManager::coins, 0);
}

TEST_F(ClassicSave, AnUnreadableFileIsKeptAsideAndItsBackupTakesItsPlace) {
    Open([](const fs::path& d) {
        GoodBackup(d, 777);
        WriteRaw(d / FileAccess::SaveFile, garbage);
    });
    EXPECT_EQ(GameManager::coins, 777);
    EXPECT_EQ(GameManager::luckLevel, 3);
    EXPECT_TRUE(Logged("Backup restored; retrying load…"));
    EXPECT_TRUE(KeptAside());
}

TEST_F(ClassicSave, ALevelOrCaveOutOfRangeCountsAsUnreadable) {
    for (const char* key : {"luckLevel", "currentCaveID"}) {
        Open([key](const fs::path& d) {
            GoodBackup(d, 777);
            pf::Storage(d).Save(key, 9999, FileAccess::SaveFile);
        });
        EXPECT_EQ(GameManager::coins, 777) << key;
        EXPECT_EQ(GameManager::luckLevel, 3) << key;
        EXPECT_EQ(Ok("state")["classic"]["cave"], 1) << key;
        Ok("quit");
    }
}

TEST_F(ClassicSave, WithNoGoodBackupTheGameStartsFreshWithNoCoins) {
    for (bool brokenBackup : {false, true}) {
        Open([brokenBackup](const fs::path& d) {
            if (brokenBackup) {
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
    EXPECT_EQ(pf::Storage(data).Load<std::int64_t>("coins", FileAccess::SaveFile, 0), 1234);
}

TEST_F(ClassicSave, ABoughtCaveOutlivesARestoreOfTheDefaultFile) {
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
    EXPECT_FALSE(Find<CaveUnlocking>().caves.back().isUnlocked);
}

TEST_F(ClassicSave, ACaveShortOfItsPriceShowsTheFailurePanelAndChangesNothing) {
    Open([](const fs::path& d) { pf::Storage(d).Save("coins", std::int64_t{7999}, FileAccess::SaveFile); });
    OpenClassic();
    Ok("tap classicCavesButton");
    Ok("step 20");
    Ok("tap unlockCave_2");
    EXPECT_EQ(GameManager::coins, 7999);
    EXPECT_FALSE(Find<CaveUnlocking>().caves.front().isUnlocked);
    EXPECT_TRUE(Shown("close")); // the failure panel's
    EXPECT_TRUE(Find<CaveUnlocking>().panel_failScreen->activeSelf());
}

} // namespace
} // namespace delvari::testing
