/*
 * Keeps a strip of ground around the pickaxe. SpawnFirstGround lays the chunk at 0 and notes its
 * x, and Update then adds one chunk at a time to the right of the last, toggles chunks by distance
 * and drops old ones.
 */
#include "classic/GroundManager.h"

#include "caves/SkinHandler.h"
#include "platform/core/World.h"

#include <cmath>

namespace delvari::classic {

pf::Object* GroundManager::Place(const std::string& prefab, float x) {
    pf::Object* chunk = world().Instantiate(prefab, {x, chunkY, 0}, 0, &object());
    if (!chunk) return nullptr;
    // Dressed at creation, since Update does not look at skins again; later changes need Redress.
    if (applyCaveSkin) applyCaveSkin(*chunk, skinHandler->currentCaveSkin);
    activeGrounds.emplace_back(chunk);
    return chunk;
}

void GroundManager::ClearGrounds() {
    for (auto& chunk : activeGrounds)
        if (chunk) world().Destroy(chunk.get());
    activeGrounds.clear();
}

void GroundManager::Redress() {
    if (!applyCaveSkin) return;
    for (auto& chunk : activeGrounds)
        if (chunk) applyCaveSkin(*chunk, skinHandler->currentCaveSkin);
}

void GroundManager::SpawnFirstGround() {
    if (pf::Object* chunk = Place(prefab_ground_starting, 0)) lastDistanceInstantiated = chunk->position().x;
}

void GroundManager::Update() {
    const float x = pickaxe->position().x;
    // With 10-unit chunks and the last at 0, reaching x = 5 lays the next at 10, and reaching 15
    // the one at 20.
    if (x >= lastDistanceInstantiated + groundLength * 0.5f) {
        if (pf::Object* chunk = Place(prefab_ground_normal, lastDistanceInstantiated + groundLength))
            chunk->name = "Ground " + std::to_string(activeGrounds.size());
        lastDistanceInstantiated += groundLength;
    }
    for (auto& chunk : activeGrounds) {
        if (!chunk) continue;
        // The gap between 35 and 40 keeps a chunk near the limit from flickering: in between it
        // stays as it is.
        const float d = std::abs(x - chunk->position().x);
        if (chunk->activeSelf() && d > deactivateDistance)
            chunk->SetActive(false);
        else if (!chunk->activeSelf() && d < reactivateDistance)
            chunk->SetActive(true);
    }
    // Runs backwards so that erasing an entry does not shift those still to be visited. Empty
    // references are dropped too.
    for (auto i = activeGrounds.size(); i-- > 0;) {
        pf::Object* chunk = activeGrounds[i].get();
        if (chunk && x - chunk->position().x <= destroyDistanceLeft) continue;
        if (chunk) world().Destroy(chunk);
        activeGrounds.erase(activeGrounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace delvari::classic
