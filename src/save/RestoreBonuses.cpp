// The loading states' part for the super potions, the double experience and the treasure hunt.
#include "save/Restore.h"
#include "save/SaveParts.h"
#include "save/SavedValues.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/potions/PotionSpawner.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <chrono>

namespace delvari {

void SessionRestore::ApplyBonuses(LoadingState state, const SaveParts& parts) const {
    using enum LoadingState;
    if (state == progress) {
        saved::PotionValues(*parts.potions, values_, saved::Give);
        if (Has("superMode") && values_.superMode) parts.potions->ContinueSuperMode();
        saved::DoubleXPValues(*parts.doubleXp, values_, saved::Give);
    }
    if (state == pickaxePlace) {
        saved::HuntValues(*parts.treasure, values_, saved::Give);
        // The wait went on while the player was elsewhere.
        if (Has("timePassedSinceLastHunt_byCave"))
            parts.treasure->timePassedSinceLastHunt_byCave +=
                std::chrono::duration<float>(timeSinceLastCaveVisit).count();
    }
}

} // namespace delvari
