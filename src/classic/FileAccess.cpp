/*
 * Moves the classic game's progress between one save file and the places that use it:
 * GameManager's statics, the skin manager, the gem spawner and the set of bought caves. Loading
 * reads the whole file into a plain struct before assigning anything, so a read that throws leaves
 * the game's values untouched while the backup is tried. Saving gathers the same values, commits
 * them together and then refreshes the backup.
 */
#include "classic/FileAccess.h"

#include "caves/CaveNames.h"
#include "classic/FileAccessRead.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/core/World.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace delvari::classic {

namespace {

constexpr std::int64_t firstCoins = 500;

/// Everything the file holds, read whole before any of it is used.
struct Loaded {
    std::int64_t coins = firstCoins;
    int luck = 0, strength = 0, speed = 0, durability = 0, flashlight = 0;
    int cave = 1;
    std::string equippedSkin = "Default";
    // Stays empty when the file has no skins entry, and the skin manager then keeps the skins it
    // already has.
    std::optional<std::vector<PickaxeSkinManager::SavedSkin>> skins;
    bool firstTimeUser = true;
    std::set<std::string> boughtCaves;
};

constexpr std::string_view boughtPrefix = "caveUnlocked_";

/// A level out of its range counts as the nearest level: the backup, a copy of the same write, would hold
/// the same value, and starting afresh would lose everything else.
int Level(const pf::SaveFile& file, const char* key) {
    // With the top level at 500, a stored 620 loads as 500 and a stored -3 as 0.
    return std::clamp(file.Get<int>(key, 0), 0, GameManager::maxLevel);
}

Loaded Read(const pf::Storage& storage) {
    const pf::SaveFile file = storage.Open(FileAccess::SaveFile);
    Loaded in;
    // A negative balance becomes 0, because the coin sums in GameManager count on a balance that
    // is never negative.
    in.coins = std::max<std::int64_t>(file.Get<std::int64_t>("coins", firstCoins), 0);
    in.luck = Level(file, "luckLevel");
    in.strength = Level(file, "strengthLevel");
    in.speed = Level(file, "speedLevel");
    in.durability = Level(file, "durabilityLevel");
    in.flashlight = Level(file, "flashlightLevel");
    // No such cave: the first, which is always open.
    in.cave = file.Get<int>("currentCaveID", 1);
    if (in.cave < 1 || in.cave > static_cast<int>(caveShortNames.size())) in.cave = 1;
    in.equippedSkin = file.Get<std::string>("equippedSkin", "Default");
    if (file.Has("skins")) in.skins = file.Get<std::vector<PickaxeSkinManager::SavedSkin>>("skins");
    in.firstTimeUser = file.Get<bool>("firstTimeUser", true);
    // The prefix is tested first, so only cave flags are read as bool here. A flag stored as false
    // is left out: being in the set means bought.
    for (const std::string& key : file.Keys())
        if (key.starts_with(boughtPrefix) && file.Get<bool>(key)) in.boughtCaves.insert(key);
    return in;
}

} // namespace

// Defined here, where pf::Storage is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
FileAccess::FileAccess() = default;
FileAccess::~FileAccess() = default;

const pf::Storage& FileAccess::storage() const {
    // Made on first use, since other classic components may ask for it as well as this one's own
    // load.
    if (!storage_) storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    return *storage_;
}

void FileAccess::UseFileSystem(std::shared_ptr<pf::FileSystem> fileSystem) {
    // Replaces the whole storage, so a reference obtained from storage() before this call must not
    // be used afterwards.
    storage_ = std::make_unique<pf::Storage>(world().dataFolder, std::move(fileSystem));
}

void FileAccess::LoadGlobalGameData() {
    // LoadOperation may run twice, first on the file and then on the restored backup, so it has to
    // work as a complete load each time.
    ReadWithBackup(
        storage(), log(), SaveFile, [this] { LoadOperation(); },
        [this] {
            GameManager::coins = 0;
            GameManager::luckLevel = GameManager::strengthLevel = GameManager::speedLevel = 0;
            GameManager::durabilityLevel = GameManager::flashlightLevel = 0;
            GameManager::firstTimeUser = true;
            gemSpawning->currentCaveID = 1;
            pickaxeSkinManager->equippedSkin = "Default";
            boughtCaves.clear();
        });
}

void FileAccess::LoadOperation() {
    const Loaded in = Read(storage());
    GameManager::coins = in.coins;
    GameManager::luckLevel = in.luck;
    GameManager::strengthLevel = in.strength;
    GameManager::speedLevel = in.speed;
    GameManager::durabilityLevel = in.durability;
    GameManager::flashlightLevel = in.flashlight;
    gemSpawning->currentCaveID = in.cave;
    pickaxeSkinManager->equippedSkin = in.equippedSkin;
    if (in.skins) pickaxeSkinManager->TakeSavedSkins(*in.skins);
    GameManager::firstTimeUser = in.firstTimeUser;
    boughtCaves = in.boughtCaves;
}

bool FileAccess::SaveGlobalGameData() {
    try {
        pf::SaveFile file = storage().Open(SaveFile);
        // A flight cut short by the end of the game pays what it carried all the same.
        file.Set("coins", GameManager::SavedCoins());
        file.Set("luckLevel", GameManager::luckLevel);
        file.Set("strengthLevel", GameManager::strengthLevel);
        file.Set("speedLevel", GameManager::speedLevel);
        file.Set("durabilityLevel", GameManager::durabilityLevel);
        file.Set("flashlightLevel", GameManager::flashlightLevel);
        file.Set("skins", pickaxeSkinManager->SavedSkins());
        file.Set("equippedSkin", pickaxeSkinManager->equippedSkin);
        file.Set("currentCaveID", gemSpawning->currentCaveID);
        file.Set("firstTimeUser", GameManager::firstTimeUser);
        for (const std::string& cave : boughtCaves)
            file.Set(cave, true);
        file.Commit();
    } catch (const pf::StorageError& error) {
        log().Warning("Save failed: " + std::string(error.what()));
        return false;
    }
    // A failed backup still counts as a save, because the file is already written. Returning false
    // here would make CaveUnlocking refund a cave whose purchase is on disk.
    try {
        storage().CreateBackup(SaveFile);
    } catch (const pf::StorageError& error) {
        log().Warning("Save failed: " + std::string(error.what()));
    }
    return true;
}

void FileAccess::OnApplicationPause(bool paused) {
    if (paused) SaveGlobalGameData();
}

} // namespace delvari::classic
