#include "classic/FileAccess.h"

#include "caves/CaveNames.h"
#include "classic/FileAccessRead.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/core/World.h"

#include <optional>

namespace delvari {
namespace {

constexpr std::int64_t firstCoins = 500;

/// Everything the file holds, read whole before any of it is used.
struct Loaded {
    std::int64_t coins = firstCoins;
    int luck = 0, strength = 0, speed = 0, durability = 0, flashlight = 0;
    int cave = 1;
    std::string equippedSkin = "Default";
    std::optional<std::vector<PickaxeSkinManager::SavedSkin>> skins;
    bool firstTimeUser = true;
};

/// A level or a cave out of its range is as unreadable as a broken file.
int InRange(const pf::SaveFile& file, const char* key, int fallback, int lowest, int highest) {
    const int value = file.Get<int>(key, fallback);
    if (value < lowest || value > highest)
        throw pf::StorageError(pf::StorageFault::Malformed, std::string("key '") + key + "' out of range");
    return value;
}

Loaded Read(const pf::Storage& storage) {
    const pf::SaveFile file = storage.Open(FileAccess::SaveFile);
    Loaded in;
    in.coins = std::max<std::int64_t>(file.Get<std::int64_t>("coins", firstCoins), 0);
    const int most = GameManager::maxLevel;
    in.luck = InRange(file, "luckLevel", 0, 0, most);
    in.strength = InRange(file, "strengthLevel", 0, 0, most);
    in.speed = InRange(file, "speedLevel", 0, 0, most);
    in.durability = InRange(file, "durabilityLevel", 0, 0, most);
    in.flashlight = InRange(file, "flashlightLevel", 0, 0, most);
    in.cave = InRange(file, "currentCaveID", 1, 1, static_cast<int>(caveShortNames.size()));
    in.equippedSkin = file.Get<std::string>("equippedSkin", "Default");
    if (file.Has("skins")) in.skins = file.Get<std::vector<PickaxeSkinManager::SavedSkin>>("skins");
    in.firstTimeUser = file.Get<bool>("firstTimeUser", true);
    return in;
}

} // namespace

FileAccess::FileAccess() = default;
FileAccess::~FileAccess() = default;

const pf::Storage& FileAccess::storage() const {
    if (!storage_) storage_ = std::make_unique<pf::Storage>(world().dataFolder);
    return *storage_;
}

void FileAccess::LoadGlobalGameData() {
    ReadWithBackup(
        storage(), log(), SaveFile, [this] { LoadOperation(); },
        [this] {
            GameManager::coins = 0;
            GameManager::luckLevel = GameManager::strengthLevel = GameManager::speedLevel = 0;
            GameManager::durabilityLevel = GameManager::flashlightLevel = 0;
            GameManager::firstTimeUser = true;
            if (gemSpawning) gemSpawning->currentCaveID = 1;
            if (pickaxeSkinManager) pickaxeSkinManager->equippedSkin = "Default";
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
    if (gemSpawning) gemSpawning->currentCaveID = in.cave;
    if (pickaxeSkinManager) {
        pickaxeSkinManager->equippedSkin = in.equippedSkin;
        if (in.skins) pickaxeSkinManager->TakeSavedSkins(*in.skins);
    }
    GameManager::firstTimeUser = in.firstTimeUser;
}

void FileAccess::SaveGlobalGameData() {
    try {
        pf::SaveFile file = storage().Open(SaveFile);
        file.Set("coins", GameManager::coins);
        file.Set("luckLevel", GameManager::luckLevel);
        file.Set("strengthLevel", GameManager::strengthLevel);
        file.Set("speedLevel", GameManager::speedLevel);
        file.Set("durabilityLevel", GameManager::durabilityLevel);
        file.Set("flashlightLevel", GameManager::flashlightLevel);
        if (pickaxeSkinManager) {
            file.Set("skins", pickaxeSkinManager->SavedSkins());
            file.Set("equippedSkin", pickaxeSkinManager->equippedSkin);
        }
        file.Set("currentCaveID", gemSpawning ? gemSpawning->currentCaveID : 1);
        file.Set("firstTimeUser", GameManager::firstTimeUser);
        file.Commit();
        storage().CreateBackup(SaveFile);
    } catch (const pf::StorageError& error) {
        log().Warning("Save failed: " + std::string(error.what()));
    }
}

void FileAccess::OnApplicationPause(bool paused) {
    if (paused) SaveGlobalGameData();
}

} // namespace delvari
