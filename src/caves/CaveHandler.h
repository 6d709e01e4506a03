#pragma once
#include "platform/core/Component.h"
#include "session/pickups/ActiveGemData.h"

#include <string>
#include <vector>

namespace delvari {

/// The current cave and the flags of a cave change.
class CaveHandler : public pf::Component {
public:
    int currentCave = 0;
    int totalCaves = 0;         ///< Set at start-up from the number of cave skins.
    bool changingCaves = false; ///< A cave change runs.
    bool tntWasActiveAtCaveChange = false;
    std::vector<pf::Ref<pf::Object>> allGrounds_byCave; ///< The current cave's ground chunks in order.
    std::vector<ActiveGemData> activeGemData_byCave;    ///< The current cave's placed pickups in order.

    /// The short name of a cave by its session number ("Dirt" for 0); the first cave's for a bad number.
    std::string ReturnSkinShortNameFromCaveNumber(int cave) const;
};

} // namespace delvari
