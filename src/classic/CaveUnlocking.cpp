#include "classic/CaveUnlocking.h"

#include "classic/FileAccessRead.h"
#include "classic/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace delvari {

void CaveUnlocking::Awake() {
    LoadFlags();
    for (std::size_t i = 0; i < caves.size(); ++i) {
        if (!caves[i].lockedButton) continue;
        caves[i].lockedButton->onClick.Add([ref = pf::Ref<CaveUnlocking>(this), i] {
            if (ref) ref->TryUnlockingCave(static_cast<int>(i));
        });
    }
    RefreshCaveUI();
}

void CaveUnlocking::LoadFlags() {
    if (!fileAccess) return;
    const pf::Storage& storage = fileAccess->storage();
    for (Cave& cave : caves)
        FileAccess::ReadWithBackup(
            storage, log(), pf::Storage::defaultFile,
            [&] { cave.isUnlocked = storage.Load<bool>(cave.SaveKey(), pf::Storage::defaultFile, false); },
            [&] { cave.isUnlocked = false; });
}

void CaveUnlocking::RefreshCaveUI() {
    for (const Cave& cave : caves) {
        if (cave.lockedButton) cave.lockedButton->object().SetActive(!cave.isUnlocked);
        if (cave.unlockedButton) cave.unlockedButton->object().SetActive(cave.isUnlocked);
        if (!cave.isUnlocked && cave.priceLabel)
            cave.priceLabel->SetText(GameManager::FormatCoinText(cave.price));
    }
}

void CaveUnlocking::TryUnlockingCave(int caveIndex) {
    if (caveIndex < 0 || caveIndex >= static_cast<int>(caves.size())) return;
    Cave& cave = caves[static_cast<std::size_t>(caveIndex)];
    if (cave.isUnlocked) return;
    if (GameManager::coins < cave.price) {
        if (panel_failScreen) panel_failScreen->SetActive(true);
        return;
    }
    GameManager::coins -= cave.price;
    cave.isUnlocked = true;
    if (fileAccess) {
        try {
            const pf::Storage& storage = fileAccess->storage();
            storage.Save(cave.SaveKey(), true, pf::Storage::defaultFile);
            // A later restore of the backup must not take the bought cave back.
            storage.CreateBackup(pf::Storage::defaultFile);
        } catch (const pf::StorageError& error) {
            log().Warning("Save failed: " + std::string(error.what()));
        }
    }
    RefreshCaveUI();
    if (panel_successScreen) panel_successScreen->SetActive(true);
}

} // namespace delvari
