// The loading states' part for the super potions, the double experience and the treasure hunt.
#include "save/Restore.h"
#include "save/SaveParts.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/potions/PotionSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <chrono>

namespace delvari {
namespace {

using enum LoadingState;

void RestorePotions(PotionSpawner& potions, const SessionSnapshot& values) {
    potions.timeTillPotion = values.timeTillPotion;
    potions.superModeTimer = values.superModeTimer;
    potions.temp_durabilityLevel = values.temp_durabilityLevel;
    potions.temp_flashlightLevel = values.temp_flashlightLevel;
    potions.temp_luckLevel = values.temp_luckLevel;
    potions.temp_speedLevel = values.temp_speedLevel;
    potions.temp_strengthLevel = values.temp_strengthLevel;
    potions.superMode = values.superMode;
}

} // namespace

void SessionRestore::ApplyBonuses(LoadingState state, const SaveParts& parts) const {
    if (state == progress) {
        if (parts.potions) {
            RestorePotions(*parts.potions, values_);
            if (Has("superMode") && values_.superMode) parts.potions->ContinueSuperMode();
        }
        if (parts.doubleXp) {
            parts.doubleXp->doubleXP_activated = values_.doubleXP_activated;
            parts.doubleXp->doubleXP_time_passed = values_.doubleXP_time_passed;
        }
    }
    if (state == pickaxePlace && parts.treasure) {
        TreasureHuntHandler& t = *parts.treasure;
        t.searchingForTreasures_byCave = values_.searchingForTreasures_byCave;
        t.targetTreasureSpawn_byCave = values_.targetTreasureSpawn_byCave;
        t.countDownTimerForNextHunt_byCave = values_.countDownTimerForNextHunt_byCave;
        // The wait went on while the player was elsewhere.
        const float away = std::chrono::duration<float>(timeSinceLastCaveVisit).count();
        t.timePassedSinceLastHunt_byCave =
            values_.timePassedSinceLastHunt_byCave + (Has("timePassedSinceLastHunt_byCave") ? away : 0);
        t.randomTreasureIndex_byCave = values_.randomTreasureIndex_byCave;
    }
}

} // namespace delvari
