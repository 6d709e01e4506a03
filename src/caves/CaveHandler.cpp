#include "caves/CaveHandler.h"

#include "caves/CaveNames.h"

namespace delvari {

std::string CaveHandler::ReturnSkinShortNameFromCaveNumber(int cave) const {
    if (cave < 0 || cave >= static_cast<int>(caveShortNames.size())) cave = 0;
    return std::string(caveShortNames[static_cast<std::size_t>(cave)]);
}

} // namespace delvari
