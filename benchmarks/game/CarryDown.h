#pragma once
// Takes a game deep into its cave as a player's would go: the base and the pickaxe move down hop by hop, so
// that the ground streams in ahead and falls behind the barrier.
#include "drive/Harness.h"
#include "session/camera/CameraMover.h"
#include "session/dive/HomeBaseHandler.h"

#include <string>

namespace delvari::bench {

constexpr float hop = 20;        ///< Metres the base and pickaxe move at a time.
constexpr int framesPerHop = 20; ///< Enough for the ground to stream in around them.

inline void CarryDown(Harness& game, float depth) {
    auto& world = game.world();
    auto& base = *world.FindComponent<HomeBaseHandler>();
    auto& camera = *world.FindComponent<CameraMover>();
    for (float x = hop; x < depth; x += hop) {
        base.SpawnHB({x, 0, 0});
        camera.pickaxe->SetPosition({x + 1, 0, 0});
        camera.pickaxe->Teleported();
        camera.object().localPosition.x = x + 1;
        camera.object().Teleported();
        game.Run("step " + std::to_string(framesPerHop));
    }
}

} // namespace delvari::bench
