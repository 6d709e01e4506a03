#pragma once
#include "platform/core/Component.h"

namespace delvari::classic {

/// On each mining hit: the classic strength level sets how big a hole the hit stamps, in both loops.
class PickaxeProperties_miningHitSizeAssigner : public pf::Component {
public:
    static constexpr float MIN_STAMP_SIZE = 0.9f;
    static constexpr float MAX_STAMP_SIZE = 2.0f;

    static float CalcStampSize(int strengthLevel, int maxLevel);

    void Awake() override;
};

} // namespace delvari::classic
