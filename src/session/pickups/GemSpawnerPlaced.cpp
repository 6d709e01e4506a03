/*
 * Creates a pickup by template name, spins and records it, and tells whether a recorded name is in
 * one of the two lists a load restores from.
 */
#include "platform/core/World.h"
#include "session/pickups/GemSpawner.h"

#include <algorithm>

namespace delvari {

bool GemSpawner::Restorable(const std::string& name) const {
    const auto named = [&name](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    return named(allSpawnableGems) || named(specialPickups);
}

pf::Object* GemSpawner::PlaceRecorded(const std::string& name, pf::Vec3 at) {
    constexpr float fullTurn = 360;
    pf::Object* pickup = Place(name, at);
    if (!pickup) return nullptr;
    // A pickup without a "Sprite" child is still recorded, just not spun.
    if (auto* sprite = pickup->Find("Sprite")) sprite->localRotation = random().Range(0.0f, fullTurn);
    Record(*pickup, false);
    return pickup;
}

} // namespace delvari
