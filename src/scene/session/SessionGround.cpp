#include "caves/SkinHandler.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MaskedGround.h"
#include "scene/session/GroundParts.h"
#include "scene/session/SessionScene.h"
#include "session/ground/BrkCameraShake.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkPolygonCollider.h"
#include "session/ground/BrkSplitPiece.h"
#include "session/ground/BrkSplitter.h"

#include <cmath>

namespace delvari {
namespace {

constexpr const char* groundTag = "Ground";
constexpr const char* groundLayer = "Ground";
constexpr const char* rockPicture = "caves/rock_dirt"; ///< Without a skin handler.
constexpr const char* tunnelPicture = "caves/background_dirt";
constexpr int behindRock = -10; ///< Sort layer of the tunnel walls.
/// The tunnel's wall lies in the rock's shadow: darker than the cave's picture, so that in every cave what
/// is dug reads at a glance against what is not, even where the stripes or clouds of a light cave run on.
constexpr pf::Color tunnelShade{0.52f, 0.52f, 0.58f, 1};
constexpr int firstGameLayer = 8;
constexpr float rockTile = 2.3f;  ///< World units between repeats of the rock: 20 to a chunk, so seams match.
constexpr int pixelsPerUnit = 10; ///< More would lengthen every autosave.
constexpr float chunkLength = 46;
constexpr float chunkY = -1.06f;                      ///< Where the streamer places every chunk.
constexpr float solidBottom = -5.5f, solidTop = 5.5f; ///< World heights of the rock.
constexpr float startingReach = 11.5f;                ///< Whole tiles left of 0, far past the view's edge.
constexpr pf::Vec2 gravity{0, -9.81f};                ///< Pulls broken-off pieces down.

/// The cavern around the home base and the start: round rooms, softened at the rim like a stamp.
struct Room {
    pf::Vec2 centre;
    float radius;
};
constexpr Room startingCavern[] = {{{-1.419f, 0.15f}, 1.45f}, {{-0.419f, 0}, 1.2f}, {{-0.9f, 0.1f}, 1.35f}};
constexpr float cavernRim = 0.15f; ///< Share of a room's radius over which its wall fades in.

void NameLayer(pf::Physics& physics, const char* name) {
    if (physics.LayerFromName(name) >= 0) return;
    for (int layer = firstGameLayer; layer < pf::LayerCount; ++layer)
        if (physics.layers().NameOf(layer).empty()) return physics.NameLayer(layer, name);
}

/// The current cave's look of one kind, or `fallback` when there is none.
std::string Look(const pf::World& world, std::string SkinHandler::*look, const char* fallback) {
    const SkinHandler& skins = SkinHandler::Of(world);
    return !(skins.*look).empty() ? skins.*look : fallback;
}

/// What a tunnel shows where the rock is cut away: the cave's wall, behind the whole chunk.
void BuildTunnelWall(pf::World& world, pf::Object& chunk, pf::Vec2 corner, pf::Vec2 size, float tile) {
    auto& wall = world.Create("Background", &chunk);
    wall.SetTag(SkinHandler::wallTag);
    wall.localPosition = {corner.x, corner.y, 0};
    auto& picture = wall.Add<pf::MaskedGround>();
    picture.rock = Look(world, &SkinHandler::currentBackground, tunnelPicture);
    picture.tileSize = tile;
    picture.size = size;
    picture.color = tunnelShade;
    picture.rimWidth = 0;
    picture.sortLayer = behindRock;
    picture.SetMaskSize(1, 1);
}

} // namespace

pf::Object& BuildGroundChunk(pf::World& world, pf::Object* parent, float left, float length, float tile) {
    auto& chunk = world.Create("Ground", parent);
    chunk.SetTag(groundTag);
    if (auto* physics = pf::Physics::Of(world))
        chunk.layer = std::max(physics->LayerFromName(groundLayer), 0);
    auto& rock = chunk.Add<BrkDestructibleRenderer>();
    rock.rock = Look(world, &SkinHandler::currentCaveSkin, rockPicture);
    rock.tileSize = tile;
    rock.pixelsPerUnit = pixelsPerUnit;
    const pf::Vec2 size(length, solidTop - solidBottom);
    rock.SetMask(static_cast<int>(std::lround(size.x * pixelsPerUnit)),
                 static_cast<int>(std::lround(size.y * pixelsPerUnit)), {left, solidBottom - chunkY}, size,
                 BrkPixel{255, 255, 255, 255});
    chunk.Add<BrkPolygonCollider>();
    chunk.Add<BrkSplitter>();
    BuildTunnelWall(world, chunk, {left, solidBottom - chunkY}, size, tile);
    return chunk;
}

void CarveGroundRoom(BrkDestructible& rock, pf::Vec2 centre, float radius) {
    for (int y = 0; y < rock.alphaHeight; ++y)
        for (int x = 0; x < rock.alphaWidth; ++x) {
            const pf::Vec2 world = rock.PixelToLocal(pf::Vec2(x, y)) + pf::Vec2(0, chunkY);
            const float r = glm::distance(world, centre) / radius;
            const float open = pf::Clamp01((1 - r) / cavernRim);
            auto& pixel = rock.alphaData[rock.Index(x, y)];
            pixel.a = static_cast<std::uint8_t>(
                std::min<int>(pixel.a, static_cast<int>(std::lround((1 - open) * 255))));
        }
}

namespace {

pf::Object& BuildStartingChunk(pf::World& world, pf::Object* parent) {
    auto& chunk = BuildGroundChunk(world, parent, -startingReach, chunkLength + startingReach, rockTile);
    auto& rock = *chunk.Get<BrkDestructible>();
    for (const Room& room : startingCavern)
        CarveGroundRoom(rock, room.centre, room.radius);
    rock.alphaCount = -1;
    return chunk;
}

} // namespace

void BuildSessionGround(SessionScene& scene) {
    pf::World& world = *scene.world;
    if (auto* physics = pf::Physics::Of(world)) {
        NameLayer(*physics, groundLayer);
        NameLayer(*physics, BrkSplitPiece::layer);
        if (scene.root && physics->gravity(scene.root->stage()) == pf::Vec2(0))
            physics->SetGravity(scene.root->stage(), gravity);
    }
    world.RegisterTemplate(scene.groundTemplate, [](pf::World& w, pf::Object* parent) -> pf::Object& {
        return BuildGroundChunk(w, parent, 0, chunkLength, rockTile);
    });
    world.RegisterTemplate(scene.startingGroundTemplate, BuildStartingChunk);
    BrkDestructible::copyForSplit = BrkSplitPiece::Copy;
    if (scene.camera && !scene.camera->object().Get<BrkCameraShake>())
        scene.camera->object().Add<BrkCameraShake>();
}

void WireSessionGround(SessionScene& /*scene*/) {}

} // namespace delvari
