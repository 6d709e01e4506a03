/*
 * Keeps the count of each item in collectedItems and shows the new-item marker on a first pickup.
 * A name enters through CountItem with a count of 1, and CountOf reads a missing name as 0 without
 * adding it.
 */
#include "session/museum/MuseumManager.h"

#include "platform/core/World.h"

#include <climits>

namespace delvari {

MuseumManager* MuseumManager::Find(const pf::World& world) {
    pf::Object* holder = world.FindWithTag(tag);
    return holder ? holder->Get<MuseumManager>() : nullptr;
}

void MuseumManager::CountItem(const std::string& itemName) {
    auto found = collectedItems.find(itemName);
    if (found != collectedItems.end()) {
        if (found->second < INT_MAX) ++found->second;
        return;
    }
    collectedItems.emplace(itemName, 1);
    NewItemNotification->SetActive(true);
}

int MuseumManager::CountOf(const std::string& itemName) const {
    auto found = collectedItems.find(itemName);
    return found == collectedItems.end() ? 0 : found->second;
}

} // namespace delvari
