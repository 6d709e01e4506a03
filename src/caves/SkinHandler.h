#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace delvari {

/// The cave looks: which ground, background and rock-bit pictures the current cave wears.
class SkinHandler : public pf::Component {
public:
    std::vector<std::string> caveSkinsList; ///< One a cave; its length is the number of caves.
    std::string currentCaveSkin, currentBackground, currentRockbitSkin;

    void SetCurrentCaveSkin(const std::string& skin) { currentCaveSkin = skin; }
    void SetCurrentBackground(const std::string& skin) { currentBackground = skin; }
    void SetCurrentRockbitSkin(const std::string& skin) { currentRockbitSkin = skin; }
};

} // namespace delvari
