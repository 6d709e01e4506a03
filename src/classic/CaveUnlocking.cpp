#include "classic/CaveUnlocking.h"

#include "caves/CaveNames.h"
#include "classic/FileAccessRead.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace delvari::classic {

void CaveUnlocking::Awake() {
    LoadFlags();
    for (std::size_t i = 0; i < caves.size(); ++i)
        caves[i].lockedButton->onClick.Add(
            [ref = pf::Ref<CaveUnlocking>(this), i] { ref->TryUnlockingCave(static_cast<int>(i)); });
    RefreshCaveUI();
}

void CaveUnlocking::LoadFlags() {
    const pf::Storage& storage = fileAccess->storage();
    for (Cave& cave : caves) {
        FileAccess::ReadWithBackup(
            storage, log(), pf::Storage::defaultFile,
            [&] { cave.isUnlocked = storage.Load<bool>(cave.SaveKey(), pf::Storage::defaultFile, false); },
            [&] { cave.isUnlocked = false; });
        // The classic file holds the flag with the coins that paid for it; a flag only the default file
        // holds, from before, goes into the classic file with its next write.
        auto& bought = fileAccess->boughtCaves;
        if (bought.contains(cave.SaveKey())) cave.isUnlocked = true;
        if (cave.isUnlocked) bought.insert(cave.SaveKey());
    }
    KeepCurrentCaveOpen();
}

void CaveUnlocking::KeepCurrentCaveOpen() {
    GemSpawning& gems = *fileAccess->gemSpawning;
    const auto at = static_cast<std::size_t>(gems.currentCaveID - 1);
    const std::string_view name = at < caveShortNames.size() ? caveShortNames[at] : std::string_view{};
    for (const Cave& cave : caves)
        if (cave.caveName == name && !cave.isUnlocked) gems.currentCaveID = 1; // the first is always open
}

void CaveUnlocking::RefreshCaveUI() {
    for (const Cave& cave : caves) {
        cave.lockedButton->object().SetActive(!cave.isUnlocked);
        cave.unlockedButton->object().SetActive(cave.isUnlocked);
        if (!cave.isUnlocked) cave.priceLabel->SetText(GameManager::FormatCoinText(cave.price));
    }
}

void CaveUnlocking::TryUnlockingCave(int caveIndex) {
    if (caveIndex < 0 || caveIndex >= static_cast<int>(caves.size())) return;
    Cave& cave = caves[static_cast<std::size_t>(caveIndex)];
    if (cave.isUnlocked) return;
    if (GameManager::coins < cave.price) return Refuse(shortOfCoins);
    GameManager::coins -= cave.price;
    cave.isUnlocked = true;
    if (!Keep(cave)) {
        // Nothing was written: the purchase did not happen.
        GameManager::coins += cave.price;
        cave.isUnlocked = false;
        return Refuse(notSaved);
    }
    RefreshCaveUI();
    panel_successScreen->SetActive(true);
}

void CaveUnlocking::Refuse(const char* why) {
    failText->SetText(why);
    panel_failScreen->SetActive(true);
}

bool CaveUnlocking::Keep(const Cave& cave) {
    // The flag and the coins that paid for it in one write: a kill at any moment leaves both or neither.
    fileAccess->boughtCaves.insert(cave.SaveKey());
    if (!fileAccess->SaveGlobalGameData()) {
        fileAccess->boughtCaves.erase(cave.SaveKey());
        return false;
    }
    try {
        const pf::Storage& storage = fileAccess->storage();
        storage.Save(cave.SaveKey(), true, pf::Storage::defaultFile);
        // A later restore of the backup must not take the bought cave back.
        storage.CreateBackup(pf::Storage::defaultFile);
    } catch (const pf::StorageError& error) {
        log().Warning("Save failed: " + std::string(error.what()));
    }
    return true;
}

} // namespace delvari::classic
