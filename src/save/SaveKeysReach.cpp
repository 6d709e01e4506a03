// The cave file's distances and positions, held against the ground the same file saved: nothing of a cave
// lies behind the barrier at its first home base or past the end of the ground built so far, save what the
// rules place ahead of it (the next checkpoint, a treasure chest).
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <algorithm>

namespace delvari {

void BringIntoCave(SessionSnapshot& s, const SaveLimits& limits) {
    // The streamer adds each chunk at the last one's x plus a chunk's length, so the last saved chunk is the
    // last one built; without saved chunks the starting chunk at 0 is the cave's only one.
    const auto& chunks = s.xPosOfAllSavedGrounds_byCave;
    const float lastChunk = chunks.empty() ? 0 : *std::max_element(chunks.begin(), chunks.end());
    s.lastDistanceInstantiated_byCave = lastChunk;
    const float groundEnd = lastChunk + limits.chunkLength;

    // The home base only moves on from its first place, and only where the ground is; nothing goes behind
    // the camera's barrier at that first place.
    auto& base = s.homeBase_byCave;
    base.x = std::clamp(base.x, freshHomeBaseX, groundEnd);
    const float caveStart = freshHomeBaseX - limits.behindHomeBase;
    s.lastPickaxePos_byCave.x = std::clamp(s.lastPickaxePos_byCave.x, caveStart, groundEnd);

    // A gem is placed as the camera passes a point; the camera follows the pickaxe, and the pickaxe never
    // stands past the middle of the last chunk without the next one being built.
    const float cameraReach = lastChunk + static_cast<float>(static_cast<int>(limits.chunkLength) / 2);
    s.previousSpawnDistance_byCave = std::clamp(s.previousSpawnDistance_byCave, caveStart, cameraReach);

    // The next checkpoint is one spacing past one the pickaxe reached; a chest lies a hunt's distance past
    // the last gem.
    const auto cave = static_cast<float>(std::max(s.currentCave, 0));
    s.lastCheckpointXPos_byCave =
        std::clamp(s.lastCheckpointXPos_byCave, caveStart, groundEnd + limits.checkpointSpacing + cave);
    const float huntReach =
        std::max(TreasureHuntHandler::farthestAhead, TreasureHuntHandler::nearestAhead + cave);
    s.targetTreasureSpawn_byCave =
        std::clamp(s.targetTreasureSpawn_byCave, caveStart, s.previousSpawnDistance_byCave + huntReach);
}

} // namespace delvari
