#include "save/Restore.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/storage/References.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "save/SaveKeys.h"
#include "save/SaveParts.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

constexpr const char* prefix = "[SAVING COMPONENT]";

/// A fresh game's values for the keys whose default comes from the scene rather than the table.
void SeedSceneDefaults(const SaveParts& parts, SessionSnapshot& values) {
    if (parts.homeBase) values.lastCheckpointXPos_byCave = parts.homeBase->spawnHBEveryXMeters;
}

SaveLimits LimitsOf(SaveFileHandler& hub) {
    SaveLimits limits;
    const SaveParts parts = SaveParts::Of(hub);
    limits.caves = parts.Caves();
    if (parts.treasure) limits.chests = static_cast<int>(parts.treasure->treasures.size());
    limits.sceneHas = [names = pf::ScenePaths(hub.world())](std::string_view name) {
        return names.find(name) != nullptr;
    };
    return limits;
}

} // namespace

void SessionRestore::Read(SaveFileHandler& hub, bool caveChange) {
    const SaveParts parts = SaveParts::Of(hub);
    values_ = SessionSnapshot{};
    present_.clear();
    CopyCheapValues(hub, values_);
    SeedSceneDefaults(parts, values_);
    const int cave = values_.currentCave;
    ReadFile(hub, hub.mainSaveFiles().back(), SaveFileSide::Global);
    // A cave change has chosen the cave already; the global file's number is the cave it left.
    if (caveChange) values_.currentCave = cave;
    const auto& files = hub.mainSaveFiles();
    const auto entry = static_cast<std::size_t>(values_.currentCave);
    if (entry + 1 < files.size()) ReadFile(hub, files[entry], SaveFileSide::Cave);
    timeSinceLastCaveVisit = std::chrono::nanoseconds{0};
    if (Has("timePassedSinceCaveVisit_byCave")) {
        const std::int64_t ticks =
            LocalTicks(hub.world().clock().Now()) - values_.timePassedSinceCaveVisit_byCave;
        timeSinceLastCaveVisit = std::chrono::nanoseconds{ticks * 100};
    }
}

bool SessionRestore::ReadFile(SaveFileHandler& hub, const std::string& file, SaveFileSide side) {
    const pf::Storage& storage = hub.storage();
    try {
        if (TryRead(hub, file, side)) return true;
        // The previous good save was kept as the backup when this one replaced it.
        if (storage.RestoreBackup(file)) {
            hub.log().Warning("{} Loading the previous save of {}", prefix, file);
            if (TryRead(hub, file, side)) return true;
        }
    } catch (const pf::StorageError& error) {
        hub.log().Warning("{} Could not read {}: {}", prefix, file, error.what());
    }
    ApplySessionDefaults(side, values_);
    return false;
}

bool SessionRestore::TryRead(SaveFileHandler& hub, const std::string& file, SaveFileSide side) {
    const pf::Storage& storage = hub.storage();
    if (!storage.FileExists(file)) return false;
    try {
        const pf::SaveFile saved = storage.Open(file);
        SessionSnapshot read = values_;
        ReadSessionKeys(saved, side, read, LimitsOf(hub));
        values_ = std::move(read);
        for (const auto& key : saved.Keys())
            present_.insert(key);
        return true;
    } catch (const pf::StorageError& error) {
        if (error.fault == pf::StorageFault::Io) throw; // the disk failed, not the file
        // Kept aside, never overwritten: the next save must not bury what went wrong.
        const std::string aside = storage.QuarantineFile(file);
        hub.log().Warning("{} {} is damaged ({}); kept as {}", prefix, file, error.what(), aside);
        return false;
    }
}

} // namespace delvari
