/*
 * Reads a save into memory before anything is handed to the components. A snapshot seeded with
 * defaults goes to ReadNewestPair together with limits taken from the running scene, and the
 * chosen values and found keys are kept. Apply works from these, so Read has to come first.
 */
#include "save/Restore.h"

#include "caves/CaveUnlock.h"
#include "platform/core/World.h"
#include "platform/storage/References.h"
#include "save/RestorePairs.h"
#include "save/SaveFileHandler.h"
#include "save/SaveKeys.h"
#include "save/SaveParts.h"
#include "session/camera/CameraMover.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/potions/PotionSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

/// A fresh game's values for the keys whose default comes from the scene rather than the table.
void SeedSceneDefaults(const SaveParts& parts, SessionSnapshot& values) {
    values.lastCheckpointXPos_byCave = parts.homeBase->spawnHBEveryXMeters;
}

// Gathers the bounds the saved values are checked against from the live components, so a change to
// a component's own limit carries over to the check.
SaveLimits LimitsOf(SaveFileHandler& hub) {
    SaveLimits limits;
    const SaveParts parts = SaveParts::Of(hub);
    limits.caves = parts.Caves();
    limits.openCaves = parts.unlocks->cavesUnlocked;
    limits.chests = static_cast<int>(parts.treasure->treasures.size());
    // The path index is built once and owned by the lambda, so it lives as long as the limits do
    // and lookups don't build it again.
    limits.sceneHas = [names = pf::ScenePaths(hub.world())](std::string_view name) {
        return names.find(name) != nullptr;
    };
    limits.maxLevel = parts.properties->maxLevel;
    limits.fullHealth = PickaxePropertiesHandler::fullHealth;
    limits.fullOxygen = OxygenHandler::full;
    limits.potionInterval = parts.potions->potionResetTime * 60;
    limits.superModeLength = parts.potions->superModeLength;
    limits.doubleXPLength = parts.doubleXp->doubleXP_time_length;
    limits.highestLevel = LevelHandler::HighestLevel(parts.levels->firstXpForNextLevel);
    limits.chunkLength = static_cast<float>(parts.ground->groundLength);
    limits.behindHomeBase = parts.cameraMover->allowedDistanceToHomeBase;
    limits.checkpointSpacing = parts.homeBase->spawnHBEveryXMeters;
    limits.now = hub.world().clock().Now();
    return limits;
}

/// Ticks from `saved` to `now`: none for a moment still to come, a year at most, so that no date, however
/// far back, overflows the count.
std::int64_t TicksSince(std::int64_t saved, std::int64_t now) {
    // A tick is 100 nanoseconds, so 10,000,000 make a second and the cap is 315,360,000,000,000
    // ticks. Times 100 as nanoseconds, that still fits 64 bits.
    constexpr std::int64_t longestAbsence = 365LL * 24 * 3600 * 10'000'000;
    if (saved >= now) return 0;
    // Compares before subtracting, since `now - saved` could itself overflow for a far-off date. A
    // save three seconds old gives 30,000,000.
    return saved < now - longestAbsence ? longestAbsence : now - saved;
}

} // namespace

void SessionRestore::Read(SaveFileHandler& hub, bool caveChange) {
    SessionSnapshot seeded;
    CopyCheapValues(hub, seeded);
    // Comes after the copy, so the scene's checkpoint default overrides whatever was copied for
    // that key.
    SeedSceneDefaults(SaveParts::Of(hub), seeded);
    ChosenSave chosen = ReadNewestPair(hub, seeded, LimitsOf(hub), caveChange);
    values_ = std::move(chosen.values);
    present_ = std::move(chosen.keys);
    hub.pairs.caveIds = std::move(chosen.caveIds);
    // Reset first, so a cave without a saved time doesn't inherit the absence of an earlier load.
    // Has looks in `present_`, which must already hold the new keys here.
    timeSinceLastCaveVisit = std::chrono::nanoseconds{0};
    if (Has("timePassedSinceCaveVisit_byCave"))
        timeSinceLastCaveVisit = std::chrono::nanoseconds{
            TicksSince(values_.timePassedSinceCaveVisit_byCave, LocalTicks(hub.world().clock().Now())) * 100};
}

} // namespace delvari
