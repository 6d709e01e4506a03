// The classic run's pickups: gems of every rarity in every cave, single coins and treasure chests.
#include "caves/CaveNames.h"
#include "caves/SkinHandler.h"
#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "classic/GemCollectionTracker.h"
#include "classic/GemDetecting.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeMoving.h"
#include "classic/TreasureSpawning.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/classic/ClassicScene.h"
#include "scene/tables/Gems.h"

#include <array>

using delvari::classic::GemDetecting;
using delvari::classic::GemSpawning;
using delvari::classic::TreasureSpawning;

namespace delvari {
namespace {

constexpr float lowestGem = 0.42f; ///< Of the view's height.

// A name of its own for the coins of a cluster, although they are built from the session's coin,
// so that the two can be told apart.
constexpr const char* clusterCoin = "NormalCoin";
constexpr const char* sessionCoin = "Coin"; ///< The session's single coin pickup, worth 50.
// The radius falls just short of half the picture, 0.42 against 0.45, so the pickaxe has to reach
// slightly into the chest's square.
constexpr float chestSize = 0.9f, chestRadius = 0.42f;
constexpr int chestOrder = 4;
// Each word is used twice: "silver" gives the sprite treasure/silver_chest_closed and the template
// silverChest. A new kind needs a sprite named the same way.
constexpr std::array<const char*, 3> chests = {"wooden", "silver", "royal"};

// The collider and the tag sit on the root, while the picture and the sound are children that can
// be reached by their names.
pf::Object& BuildChest(pf::World& world, pf::Object* parent, const std::string& kind) {
    auto& chest = world.Create("TreasureChest", parent);
    chest.SetTag("Treasure");
    // A trigger reports the touch without blocking the pickaxe's way.
    chest.Add<pf::CircleCollider>(chestRadius).SetTrigger(true);
    auto& sprite = world.Create("Sprite", &chest);
    auto& picture = sprite.Add<pf::SpriteRenderer>();
    picture.sprite = "treasure/" + kind + "_chest_closed";
    picture.size = {chestSize, chestSize};
    picture.sortOrder = chestOrder;
    world.Create("AudioPlayer", &chest).Add<pf::AudioSource>().clip = "chest";
    return chest;
}

// Appends to the spawner's and the hunt's lists without clearing them, so it may run only once for
// a given pair.
void RegisterTemplates(pf::World& world, GemSpawning& spawner, GemDetecting& detector,
                       TreasureSpawning& hunt) {
    // Comes first, because the pools and the flying coin used below are its result.
    const GemTemplates gems = RegisterGemTemplates(world);
    // Every cave has the whole range of gems; deeper caves pay more for them.
    for (int cave = 1; cave <= static_cast<int>(caveShortNames.size()); ++cave) {
        // Caves are numbered from 1, as the loop is. Each pool gets the same list of gems; nothing
        // here depends on the cave but its number.
        GemSpawning::CaveGemPool pool{cave, {}};
        for (std::size_t rarity = 0; rarity < gems.pools.size(); ++rarity)
            for (const std::string& name : gems.pools[rarity])
                pool.prefabs.push_back({name, static_cast<int>(rarity) + 1});
        spawner.cavePools.push_back(std::move(pool));
    }
    world.RegisterTemplate(clusterCoin, [](pf::World& w, pf::Object* parent) -> pf::Object& {
        // The session's coin is looked up when a cluster coin is made, not when this template is
        // registered. It is then renamed, or it would still pass for the session's single coin.
        pf::Object* coin = w.Instantiate(sessionCoin, {0, 0, 0}, 0, parent);
        coin->name = clusterCoin;
        return *coin;
    });
    spawner.clusterCoinPrefabs = {clusterCoin};
    detector.coinPrefab = gems.flyingCoin;
    for (const char* kind : chests) {
        const std::string name = std::string(kind) + "Chest";
        world.RegisterTemplate(name,
                               [kind = std::string(kind)](pf::World& w, pf::Object* parent) -> pf::Object& {
                                   // The kind was captured as a string of its own, so the builder
                                   // does not lean on the loop's variable, which is gone by the
                                   // time a chest is made.
                                   return BuildChest(w, parent, kind);
                               });
        hunt.treasurePrefabs.push_back(name);
    }
}

} // namespace

// Needs the managers, the pickaxe, the camera and the skin handler in the scene already, since all
// of them are linked here.
void BuildClassicPickups(ClassicScene& scene) {
    pf::World& world = *scene.world;
    pf::Object& pickaxe = scene.pickaxe->object();
    auto& holder = world.Create("Pickups", scene.root);
    auto& spawner = holder.Add<GemSpawning>();
    spawner.skinComponent = scene.skins;
    spawner.pickaxe = &pickaxe;
    // Gems and treasures get parents of their own under the classic root, so they stand still with
    // the rest of the loop when it is suspended.
    spawner.gemsParent = &world.Create("Gems", scene.root);
    // Gems lie where the pickaxe can go: over the thumbs' controls, which take a third of the screen.
    spawner.yMin = lowestGem;
    auto& hunt = holder.Add<TreasureSpawning>();
    hunt.pickaxe = &pickaxe;
    hunt.treasureParent = &world.Create("Treasures", scene.root);
    // Sits on the pickaxe itself, as it deals with what the pickaxe touches.
    auto& detector = pickaxe.Add<GemDetecting>();
    detector.gemTracker = scene.gemTracker;
    detector.gemSpawning = &spawner;
    detector.treasureSpawning = &hunt;
    // Flying coins hang on the camera, so they keep their course on the screen while the view
    // moves.
    detector.coinsParent = &scene.camera->object();
    detector.coinSound = &pickaxe.Add<pf::AudioSource>();
    detector.coinSound->clip = "coin";
    // Spawner and detector refer to each other, so this link has to wait until the detector
    // exists.
    spawner.gemDetecting = &detector;
    RegisterTemplates(world, spawner, detector, hunt);

    scene.gems = &spawner;
    scene.detector = &detector;
    // The game and the file access were built earlier, without a spawner, and get theirs only now.
    scene.game->gemSpawning = &spawner;
    scene.game->treasureSpawning = &hunt;
    scene.fileAccess->gemSpawning = &spawner;
}

} // namespace delvari
