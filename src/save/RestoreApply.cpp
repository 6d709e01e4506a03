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

void PlaceCheckpoint(const SaveParts& parts, float x) {
    if (!parts.homeBase) return;
    parts.homeBase->lastCheckpointXPos_byCave = x;
    if (parts.homeBase->checkpoint) parts.homeBase->checkpoint->SetPosition({x, 0, 0});
}

} // namespace

void SessionRestore::Apply(LoadingState state, SaveFileHandler& hub, bool caveChange) const {
    const SaveParts parts = SaveParts::Of(hub);
    if (state == caveAndTutorial) {
        if (!caveChange && parts.caves) parts.caves->currentCave = values_.currentCave;
        TutorialHandler::tut_currentStep = values_.tut_currentStep;
        TutorialHandler::tutGemsCollected = values_.tutGemsCollected;
        if (parts.tutorial) parts.tutorial->ShowRestoredStep();
        // The outside services start once a launch, for a player past the tutorial.
        if (TutorialHandler::Finished() && !caveChange) {
            if (parts.ads) parts.ads->StartInitializingAds();
            if (parts.analytics) parts.analytics->InitializeAnalytics();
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
    if (state == spawnDistance && parts.gems) {
        parts.gems->previousSpawnDistance_byCave = values_.previousSpawnDistance_byCave;
        if (Has("previousSpawnDistance_byCave")) parts.gems->spawningPrevGems = true;
    }
    if (state == pickups && parts.caves) parts.caves->activeGemData_byCave = values_.activeGemData_byCave;
    if (state == streamingDistance && parts.ground)
        parts.ground->lastDistanceInstantiated_byCave = values_.lastDistanceInstantiated_byCave;
    if (state == caveData) parts.MoveHomeBase(values_.homeBase_byCave);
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
        if (parts.coins) {
            // A cave change's load: coins still flying (counted in the save) land after it all the same.
            parts.coins->RestoreSavedCoins(values_.coins);
            if (Has("pocketCoins")) parts.coins->RestoreSavedPocketCoins(values_.pocketCoins);
        }
        if (auto* texts = parts.texts) {
            texts->UpdateCoinsText(values_.coins, false);
            if (Has("pocketCoins")) texts->UpdatePocketCoinsText(values_.pocketCoins, false);
        }
        if (parts.oxygen) parts.oxygen->oxygen = values_.oxygen;
        if (parts.levels && Has("playerLevel")) parts.levels->SetPlayerLevel(values_.playerLevel);
    }
    if (state == progress && parts.levels) parts.levels->xp = values_.xp;
    if (state == settings && parts.levels && Has("xpForNextLevel")) {
        parts.levels->xpForNextLevel = values_.xpForNextLevel;
        parts.levels->shouldFillProgressBar = true;
    }
}

void SessionRestore::ApplyPickaxe(LoadingState state, SaveFileHandler& hub) const {
    PickaxePropertiesHandler* p = SaveParts::Of(hub).properties;
    if (state == pickaxeTurn) {
        hub.lastPickaxeRot_byCave = values_.lastPickaxeRot_byCave;
        if (p) saved::PickaxeTurnValues(*p, values_, saved::Give);
    }
    if (state == pickaxeLevels && p) {
        saved::PickaxeLevelValues(*p, values_, saved::Give);
        p->UpdateOnDemandUIElements();
    }
    if (state == pickaxePlace) hub.lastPickaxePos_byCave = values_.lastPickaxePos_byCave;
}

} // namespace delvari
