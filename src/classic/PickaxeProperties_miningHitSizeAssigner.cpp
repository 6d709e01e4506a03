/*
 * Maps the strength level linearly to a stamp size and writes it to the BrkExplosion on the same
 * object.
 */
#include "classic/PickaxeProperties_miningHitSizeAssigner.h"

#include "classic/GameManager.h"
#include "session/ground/BrkExplosion.h"

#include <algorithm>

namespace delvari::classic {

float PickaxeProperties_miningHitSizeAssigner::CalcStampSize(int strengthLevel, int maxLevel) {
    const float s =
        maxLevel > 0
            ? std::clamp(static_cast<float>(strengthLevel) / static_cast<float>(maxLevel), 0.0f, 1.0f)
            : 0;
    return MIN_STAMP_SIZE + (MAX_STAMP_SIZE - MIN_STAMP_SIZE) * s;
}

// Before the explosion's start, which stamps the ground.
void PickaxeProperties_miningHitSizeAssigner::Awake() {
    if (auto* blast = object().Get<BrkExplosion>())
        blast->StampSize = pf::Vec2(CalcStampSize(GameManager::strengthLevel, GameManager::maxLevel));
}

} // namespace delvari::classic
