/*
 * Hands the values held by SessionRestore to the session's components, one loading state at a
 * time. Apply passes the state on to its helpers, which act only on the states they know, so a
 * call does just that state's share. Some values go straight into components, others are parked on
 * the hub for later use. Where Has guards a value, a key missing from the file leaves the
 * component as it is.
 */
#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "save/Restore.h"
#include "save/SaveFileHandler.h"
#include "save/SaveParts.h"
#include "save/SavedValues.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemSpawner.h"
#include "session/services/AdManager.h"
#include "session/services/AnalyticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

using enum LoadingState;

// Sets the number and the checkpoint object together, so the two can't disagree.
void PlaceCheckpoint(const SaveParts& parts, float x) {
    parts.homeBase->lastCheckpointXPos_byCave = x;
    parts.homeBase->checkpoint->SetPosition({x, 0, 0});
}

} // namespace

void SessionRestore::Apply(LoadingState state, SaveFileHandler& hub, bool caveChange) const {
    const SaveParts parts = SaveParts::Of(hub);
    if (state == caveAndTutorial) {
        // On a cave change the session already knows its cave, and the saved one must not replace
        // it.
        if (!caveChange) parts.caves->currentCave = values_.currentCave;
        TutorialHandler::tut_currentStep = values_.tut_currentStep;
        TutorialHandler::tutGemsCollected = values_.tutGemsCollected;
        // The step and the gem count are static and must be set before this call and before
        // Finished is asked below.
        parts.tutorial->ShowRestoredStep();
        // The outside services start once a launch, for a player past the tutorial.
        if (TutorialHandler::Finished() && !caveChange) {
            parts.ads->StartInitializingAds();
            parts.analytics->InitializeAnalytics();
        }
        hub.lastSavedVersion = values_.version;
        hub.timeSinceLastCaveVisit = timeSinceLastCaveVisit;
    }
    ApplyCave(state, hub);
    ApplyPlayer(state, hub);
    ApplyPickaxe(state, hub);
    ApplyFeatures(state, hub, caveChange);
}

void SessionRestore::ApplyCave(LoadingState state, SaveFileHandler& hub) const {
    const SaveParts parts = SaveParts::Of(hub);
    if (state == spawnDistance) {
        parts.gems->previousSpawnDistance_byCave = values_.previousSpawnDistance_byCave;
        // LoadingPercentage keeps the loading screen up while this flag is set, so it is raised
        // only when the file really had a distance to spawn up to.
        if (Has("previousSpawnDistance_byCave")) parts.gems->spawningPrevGems = true;
    }
    if (state == pickups) parts.caves->activeGemData_byCave = values_.activeGemData_byCave;
    if (state == streamingDistance)
        parts.ground->lastDistanceInstantiated_byCave = values_.lastDistanceInstantiated_byCave;
    if (state == caveData) parts.MoveHomeBase(values_.homeBase_byCave);
    // The count is taken from the mask list itself, two states before the masks are handed over:
    // 12 saved masks give 12 here, so the two always match.
    if (state == chunkCount)
        hub.numberOfAllGrounds_byCave = static_cast<int>(values_.allGroundDestrInfo_byCave.size());
    if (state == startingGround)
        hub.startingGroundInSaveFile_byCave = values_.startingGroundInSaveFile_byCave;
    if (state == masks) hub.allGroundDestrInfo_byCave = values_.allGroundDestrInfo_byCave;
    if (state == chunkPlaces) hub.xPosOfAllSavedGrounds_byCave = values_.xPosOfAllSavedGrounds_byCave;
}

void SessionRestore::ApplyPlayer(LoadingState state, SaveFileHandler& hub) const {
    const SaveParts parts = SaveParts::Of(hub);
    if (state == player) {
        PlaceCheckpoint(parts, values_.lastCheckpointXPos_byCave);
        // A cave change's load: coins still flying (counted in the save) land after it all the same.
        parts.coins->RestoreSavedCoins(values_.coins);
        // Pocket coins and their text share one condition, so the display isn't rewritten for a
        // value that was not restored.
        if (Has("pocketCoins")) parts.coins->RestoreSavedPocketCoins(values_.pocketCoins);
        parts.texts->UpdateCoinsText(values_.coins, false);
        if (Has("pocketCoins")) parts.texts->UpdatePocketCoinsText(values_.pocketCoins, false);
        parts.oxygen->oxygen = values_.oxygen;
        if (Has("playerLevel")) parts.levels->SetPlayerLevel(values_.playerLevel);
    }
    if (state == progress) parts.levels->xp = values_.xp;
    // Comes after the level and the experience, which earlier states set; the bar is asked to fill
    // only once all three are in place.
    if (state == settings && Has("xpForNextLevel")) {
        parts.levels->xpForNextLevel = values_.xpForNextLevel;
        parts.levels->shouldFillProgressBar = true;
    }
}

void SessionRestore::ApplyPickaxe(LoadingState state, SaveFileHandler& hub) const {
    PickaxePropertiesHandler& p = *SaveParts::Of(hub).properties;
    if (state == pickaxeTurn) {
        hub.lastPickaxeRot_byCave = values_.lastPickaxeRot_byCave;
        // `Give` sets the direction, from the snapshot to the component.
        saved::PickaxeTurnValues(p, values_, saved::Give);
    }
    if (state == pickaxeLevels) {
        saved::PickaxeLevelValues(p, values_, saved::Give);
        // The display is refreshed only after the levels are in, or it would show the old ones.
        p.UpdateOnDemandUIElements();
    }
    // Only parked on the hub; the pickaxe itself does not move here.
    if (state == pickaxePlace) hub.lastPickaxePos_byCave = values_.lastPickaxePos_byCave;
}

} // namespace delvari
