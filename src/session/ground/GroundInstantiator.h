#pragma once
#include "platform/core/Component.h"

#include <string>

namespace delvari {

class BrkDestructible;
class CameraMover;
class CaveHandler;
class PickaxeMover;
class SaveFileHandler;

/// Lays the session's ground: a new chunk ahead of the pickaxe whenever it passes the middle of the last
/// one, and, at the end of every load, the saved chunks with their carved masks, one a frame behind the
/// loading screen, after which the pickaxe is put back and let go. Chunks far behind the barrier are
/// hidden, so that frames do not grow slower with depth.
class GroundInstantiator : public pf::Component {
public:
    static constexpr float chunkY = -1.06f; ///< Every chunk's height; its origin is its left edge.

    PF_NEEDS(fileAccess, pickaxeHandler, camMover, caveHandler, startingGround)
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<PickaxeMover> pickaxeHandler;
    pf::Ref<CameraMover> camMover;
    pf::Ref<CaveHandler> caveHandler;

    float lastDistanceInstantiated_byCave = 0; ///< x of the last streamed chunk; saved a cave.
    std::string ground_Instantiated;           ///< The template of an ordinary chunk.
    pf::Ref<pf::Object> startingGround;
    std::string startingGround_prefab; ///< The template of the starting chunk.
    bool loadingGroundData = false;    ///< Saved chunks are being rebuilt; saves and loading wait.
    int groundLength = 46;
    bool freshGame = false; ///< The current cave had no saved chunks at this load.
    /// Chunks whose right edge is this far behind the barrier are hidden, and those a chunk's length
    /// further back are let go of: the save keeps none of them, and the barrier never comes back that far
    /// (the home base steps back, onto a checkpoint, by little more than the barrier's distance).
    float hideBehindBarrier = 46;

    /// The loading process's last ground step: starts the rebuild of the saved chunks.
    void LoadGroundData();
    pf::Routine LoadGroundDataDelayed();

    /// Frees a pocket of open space around a point: where a pickaxe or the home base is put.
    void StampPocket(pf::Vec2 at);

    void Update() override;

private:
    bool Idle() const;
    bool LoadingScreenShown() const;
    void AddToBar(float amount, float below);
    pf::Object* CreateChunk(float x);
    bool RestoreMask(std::size_t index);
    void PlacePickaxe();
    void StreamAhead();
    void HideFarBehind();
    void LetGoFarBehind(pf::Ref<pf::Object>& chunk, float reach);
};

} // namespace delvari
