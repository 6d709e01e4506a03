// The classic stage's world: its camera, its ground, and its pickaxe with the stick that steers it.
#include "caves/SkinHandler.h"
#include "classic/CameraMoving.h"
#include "classic/GameManager.h"
#include "classic/GroundManager.h"
#include "classic/PickaxeMoving.h"
#include "classic/RandomTrackPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MaskedGround.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"
#include "scene/session/GroundParts.h"
#include "scene/session/PickaxeParts.h"
#include "session/camera/ScreenColliders.h"
#include "session/coins/HudMotions.h"
#include "session/ground/BrkCollisionHandler.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/ShowWhile.h"
#include "session/settings/SettingsHandler.h"

#include <algorithm>
#include <cctype>

using delvari::classic::CameraMoving;
using delvari::classic::GameManager;
using delvari::classic::GroundManager;
using delvari::classic::PickaxeMoving;
using delvari::classic::RandomTrackPlayer;

namespace delvari {
namespace {

constexpr const char* startingChunk = "classicStartingGround";
constexpr const char* normalChunk = "classicGround";
constexpr const char* miningHit = "ClassicMiningHit";
constexpr float chunkLength = 10;
constexpr float rockTile = 2.5f;       ///< Four to a chunk, so that the rock runs on across the joins.
constexpr float startingReach = 12.5f; ///< Whole tiles left of 0, past the edge of the view.
/// The cavern the pickaxe starts in, at (3.453, -0.555): roomy enough to get free of at once.
constexpr pf::Vec2 cavernCentre{3.453f, -0.555f};
constexpr float cavernRadius = 1.3f;
constexpr pf::Vec2 gravity{0, -9.81f};
constexpr pf::Vec2 cameraStart{3.15f, 0};
/// World units of the view's top that the display takes, with its depth: 80 canvas units and a little more
/// on every screen.
constexpr float hudBand = 1.1f;
constexpr float aheadRoom = 1.0f; ///< World units of rock in sight ahead of the pickaxe, at least.
constexpr float spinButtonSize = 64, spinButtonInset = 24, spinButtonHeight = 120;
constexpr float lightSize = 3.4f; ///< The pool of light at flashlight level 0; the level scales it.

/// "caves/rock_stone" from "Cave_Stone", and likewise for the other pictures of a cave.
std::string Art(const std::string& kind, const std::string& skin) {
    std::string name = skin.substr(skin.find('_') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "caves/" + kind + "_" + (name.empty() ? "dirt" : name);
}

void DressChunk(pf::Object& chunk, const std::string& skin) {
    if (auto* rock = chunk.Get<BrkDestructibleRenderer>()) rock->rock = Art("rock", skin);
    if (auto* wall = chunk.Find("Background"))
        if (auto* picture = wall->Get<pf::MaskedGround>()) picture->rock = Art("background", skin);
}

pf::Object& BuildStartingChunk(pf::World& world, pf::Object* parent) {
    auto& chunk = BuildGroundChunk(world, parent, -startingReach, chunkLength + startingReach, rockTile);
    auto& rock = *chunk.Get<BrkDestructible>();
    CarveGroundRoom(rock, cavernCentre, cavernRadius);
    rock.alphaCount = -1;
    return chunk;
}

void RegisterGround(ClassicScene& scene) {
    pf::World& world = *scene.world;
    world.RegisterTemplate(startingChunk, BuildStartingChunk);
    world.RegisterTemplate(normalChunk, [](pf::World& w, pf::Object* parent) -> pf::Object& {
        return BuildGroundChunk(w, parent, 0, chunkLength, rockTile);
    });
    // The hit throws bits of the cave it is in.
    world.RegisterTemplate(
        miningHit,
        [skins = pf::Ref<SkinHandler>(scene.skins), settings = pf::Ref<SettingsHandler>(scene.settings)](
            pf::World& w, pf::Object* parent) -> pf::Object& {
            return BuildMiningHit(w, parent, Art("rockbit", skins->currentRockbitSkin), settings);
        });
}

ScreenColliders& BuildCamera(ClassicScene& scene) {
    scene.cameraRig->localPosition = {cameraStart.x, cameraStart.y, 0};
    scene.cameraRig->interpolate = true;
    scene.cameraRig->Add<CameraMoving>();
    // The top wall stands under the health, the coins and the depth, so the pickaxe never digs beneath them.
    auto& walls = scene.world->Create("ScreenColliders", &scene.camera->object()).Add<ScreenColliders>();
    walls.camera = scene.camera;
    walls.topInset = hudBand;
    // The camera is slower than its pickaxe: the right wall keeps the rock ahead of a pickaxe that runs on
    // in sight.
    walls.aheadRoom = aheadRoom;
    if (auto* physics = pf::Physics::Of(*scene.world)) physics->SetGravity(scene.root->stage(), gravity);
    return walls;
}

/// The button at the bottom right that stops and starts the pickaxe's spin; it glows while the spin is on.
pf::Object& BuildSpinToggle(pf::Object& canvas, PickaxeMoving& mover) {
    auto& button =
        theme::IconButton(canvas, "spinButton", "world/pickaxe",
                          theme::At({1, 0}, {-spinButtonInset, spinButtonHeight}, pf::Vec2(spinButtonSize)));
    auto& glow = theme::Picture(button.object(), "On", "ui/button_round", theme::Fill(-4),
                                theme::teal.WithAlpha(0.5f));
    glow.raycastTarget = false;
    glow.object().SetSiblingIndex(0);
    button.onClick.Add([ref = pf::Ref<PickaxeMoving>(&mover), on = pf::Ref<pf::Object>(&glow.object())] {
        ref->ToggleRotatingPickaxe();
        on->SetActive(ref->rotatePickaxe);
    });
    return button.object();
}

/// The thumbs' controls are there only while a run is on: between runs the menu and its cards own the
/// screen, and nothing beside them answers a finger.
void ShowDuringRuns(pf::Object& canvas, pf::Object& control) {
    auto& gate = canvas.Add<ShowWhile>();
    gate.target = &control;
    gate.when = [] { return GameManager::ingame; };
    control.SetActive(false);
}

/// The run's music, drawn from the game's cave scores.
void BuildMusic(ClassicScene& scene) {
    auto& music = scene.world->Create("RunMusic", scene.root);
    auto& source = music.Add<pf::AudioSource>();
    source.group = pf::AudioGroup::Music;
    auto& player = music.Add<RandomTrackPlayer>();
    player.audioSource = &source;
    player.tracks = {"cave"};
    scene.game->ingameMusic = &player;
}

/// The body's and the drawn pickaxe's colliders, as the pickaxe's parts lay them: the head's two sides on the
/// body, right then left, and on the drawing the core and then the circle about the head.
void WireColliders(PickaxeMoving& mover, pf::Object& pickaxe) {
    mover.r = pickaxe.Get<pf::Rigidbody>();
    const auto sides = pickaxe.GetAll<pf::PolygonCollider>();
    mover.impactCol_R = sides.at(0);
    mover.impactCol_L = sides.at(1);
    const auto circles = mover.pickaxeSprite->GetAll<pf::CircleCollider>();
    mover.circleCollider = circles.at(0);
    mover.circleCollider_small = circles.at(1);
}

PickaxeMoving& BuildPickaxe(ClassicScene& scene, ScreenColliders& walls) {
    pf::World& world = *scene.world;
    auto& pickaxe = world.Create("Pickaxe", scene.root);
    pickaxe.SetTag("pickaxe");
    pickaxe.localPosition = PickaxeMoving::startPosition;
    AddPickaxeBody(pickaxe);
    auto& mover = pickaxe.Add<PickaxeMoving>();
    pickaxe.Add<BrkCollisionHandler>();
    auto& spawner = pickaxe.Add<BrkImpactSpawner>();
    spawner.prefab = miningHit;
    spawner.mask = PickaxeGroundLayers(world);
    spawner.r = pickaxe.Get<pf::Rigidbody>();
    mover.impactSpawner = &spawner;
    mover.groundLayer = spawner.mask;
    mover.pickaxeSprite = &AddPickaxeSprite(pickaxe);
    WireColliders(mover, pickaxe);
    mover.impactCol_L2 = &world.Create("ImpactL", &pickaxe);
    mover.impactCol_R2 = &world.Create("ImpactR", &pickaxe);
    // The light stays upright about the pickaxe; its pool is the flashlight's, which levels widen.
    auto& light = AddPickaxeLight(pickaxe, "Flashlight", pf::Color::Hex(0xfff1c9, 0.45f), 1);
    light.Add<FixedRotation>();
    light.localScale = pf::Vec3(lightSize);
    mover.flashlightObject = &light;
    mover.joystick = &BuildPickaxeJoystick(*scene.canvas);
    auto& spin = BuildSpinToggle(*scene.canvas, mover);
    ShowDuringRuns(*scene.canvas, mover.joystick->object());
    ShowDuringRuns(*scene.canvas, spin);
    // The bottom wall stands over the thumbs' controls, so the pickaxe never digs beneath them.
    walls.coversBelow = {&mover.joystick->object(), &spin};
    walls.pickaxe = &pickaxe;
    return mover;
}

} // namespace

void BuildClassicStage(ClassicScene& scene) {
    RegisterGround(scene);
    auto& walls = BuildCamera(scene);
    BuildMusic(scene);
    auto& mover = BuildPickaxe(scene, walls);
    scene.pickaxe = &mover;
    scene.cameraRig->Get<CameraMoving>()->pickaxe = &mover.object();

    auto& ground = scene.world->Create("Grounds", scene.root).Add<GroundManager>();
    ground.skinHandler = scene.skins;
    ground.pickaxe = &mover.object();
    ground.prefab_ground_starting = startingChunk;
    ground.prefab_ground_normal = normalChunk;
    ground.applyCaveSkin = DressChunk;
    // Something to look at behind the menu before the first run; each run lays its own.
    ground.SpawnFirstGround();

    GameManager& game = *scene.game;
    game.impactSpawner = mover.impactSpawner;
    game.groundManager = &ground;
    game.pickaxeMoving = &mover;
    game.flashlight = mover.flashlightObject;
    game.flashlight2 = mover.flashlightObject;
    game.movingObject = scene.cameraRig;
}

} // namespace delvari
