#pragma once
#include "platform/core/Component.h"

#include <map>
#include <string>

namespace pf {
class World;
}

namespace delvari {

/// How many of each collectable item the player has found over the whole game, by the item's name.
class MuseumManager : public pf::Component {
public:
    PF_NEEDS(NewItemNotification)
    static constexpr const char* tag = "Museum";
    /// The scene's museum, found by its tag; null when there is none.
    static MuseumManager* Find(const pf::World& world);

    std::map<std::string, int> collectedItems;
    pf::Ref<pf::Object> NewItemNotification; ///< Shown when an item is found for the first time.

    /// Counts one more of `itemName`; the first one also shows the new-item marker.
    void CountItem(const std::string& itemName);
    /// Times `itemName` was collected, 0 for an item never found.
    int CountOf(const std::string& itemName) const;
};

} // namespace delvari
