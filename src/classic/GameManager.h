#pragma once
#include "platform/core/Component.h"

#include <cstdint>

namespace delvari {

/// Drives the classic run: a health-based run beside the session. Its class-level state is shared by
/// the classic components and by the hazards.
class GameManager : public pf::Component {
public:
    static bool firstTimeUser;
    static float health;                    ///< 0 to 100.
    static float baseHealthMinusMultiplier; ///< Health lost a counted hit at durability level 0.
    static float minHealthMinusMultiplier;  ///< ...and at the maximum durability level.
    static std::int64_t coins;              ///< The classic balance; never negative.
    static bool ingame;                     ///< A run is in progress.
    static int luckLevel, strengthLevel, speedLevel, durabilityLevel, flashlightLevel;
    static int maxLevel;
};

} // namespace delvari
