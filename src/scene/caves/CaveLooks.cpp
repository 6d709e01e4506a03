/*
 * Derives three sprite paths for each cave from its lower-cased short name and appends them, under
 * names that keep the capitals, to the skin handler's lists.
 */
#include "caves/CaveNames.h"
#include "caves/SkinHandler.h"
#include "scene/caves/Caves.h"

#include <cctype>

namespace delvari {

// Only appends, so a second call on one handler would double each list.
void BuildCaveLooks(SkinHandler& skins) {
    for (std::string_view name : caveShortNames) {
        std::string art;
        for (char c : name)
            art += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string cave(name);
        skins.caveSkinsList.push_back({"Cave_" + cave, "caves/rock_" + art});
        skins.backgroundsList.push_back({"Background_" + cave, "caves/background_" + art});
        skins.rockbitSkinsList.push_back({"Rockbit_" + cave, "caves/rockbit_" + art});
    }
}

} // namespace delvari
