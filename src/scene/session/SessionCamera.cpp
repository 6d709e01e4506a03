#include "caves/CaveHandler.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "save/LoadingPercentage.h"
#include "save/SaveFileHandler.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/camera/ScreenColliders.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/tnt/TNTHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

// The screen walls' layers, in the first free slots above the engine's own.
constexpr int firstGameLayer = 8;
constexpr const char* screenLayers[] = {"ScreenCollidersLayer", "RightLeftScreenColliders"};
/// World units the bottom wall stands over the joystick and the ring: the pickaxe's handle, swinging past
/// the body that the wall stops, keeps off them.
constexpr float thumbsClearance = 0.1f;

void NameLayer(pf::Physics& physics, const char* name) {
    if (physics.LayerFromName(name) >= 0) return;
    for (int layer = firstGameLayer; layer < pf::LayerCount; ++layer)
        if (physics.layers().NameOf(layer).empty()) {
            physics.NameLayer(layer, name);
            return;
        }
}

void TuneFlight(CameraMover& mover) {
    // Under a second from any depth, and close enough that the pickaxe is on screen when it lands.
    mover.speedFactor = 2;
    mover.maxSpeed = 5000;
    mover.distanceThreshold = 1.5f;
}

void WireLoadingScreen(SessionScene& scene) {
    auto& loading = TheOne<LoadingPercentage>(*scene.world);
    loading.camMover = scene.cameraMover;
    loading.groundHandler = scene.ground;
    loading.tntHandler = scene.tnt;
    loading.pickaxe = &scene.pickaxe->object();
    loading.oxygenSlider = scene.hudOxygenSlot;
}

void WireGround(SessionScene& scene) {
    auto& ground = *scene.ground;
    ground.fileAccess = scene.hub;
    ground.pickaxeHandler = scene.pickaxe;
    ground.camMover = scene.cameraMover;
    ground.caveHandler = scene.caves;
    ground.ground_Instantiated = scene.groundTemplate;
    ground.startingGround_prefab = scene.startingGroundTemplate;
    ground.startingGround = scene.world->Instantiate(scene.startingGroundTemplate,
                                                     {0, GroundInstantiator::chunkY, 0}, 0, &ground.object());
}

/// The walls stand at the clear part of the view: under the display's pills along the top and the
/// tutorial's banners, over the joystick and the rotation ring.
void FitWallsToTheDisplay(SessionScene& scene) {
    auto& walls = *scene.camera->object().GetInChildren<ScreenColliders>();
    pf::Object& canvas = *scene.canvas;
    for (pf::Object* piece :
         {scene.hud->Find("coinTextPlate"), scene.hud->Find("pocketCoinTextPlate"),
          scene.hud->Find("LevelBox"), scene.hudOxygenSlot, canvas.Find("CheckpointDistance"),
          scene.hud->Find("HuntIndicator"), scene.hud->Find("DoubleXPInGame/doubleXpButton_ingame")})
        walls.coversAbove.emplace_back(piece); // a missing one is reported as the walls start
    if (scene.tutorial)
        for (auto& panel : scene.tutorial->allTutorialPanels)
            if (pf::Object* banner = panel ? panel->Find("Frame") : nullptr;
                banner && banner->parent()->parent() == scene.tutorialBanners)
                walls.coversAbove.emplace_back(banner);
    for (const char* control : {"joystick", "rotationControl"})
        walls.coversBelow.emplace_back(canvas.Find(control));
    walls.belowClearance = thumbsClearance;
    walls.pickaxe = &scene.pickaxe->object();
}

} // namespace

void BuildSessionCamera(SessionScene& scene) {
    if (auto* physics = pf::Physics::Of(*scene.world))
        for (auto* name : screenLayers)
            NameLayer(*physics, name);
    auto& mover = scene.cameraRig->Add<CameraMover>();
    TuneFlight(mover);
    mover.barrier = &scene.world->Create("barrier", scene.root);
    scene.world->Create("ScreenColliders", &scene.camera->object()).Add<ScreenColliders>().camera =
        scene.camera;
    scene.cameraMover = &mover;
    scene.ground = &scene.world->Create("Grounds", scene.root).Add<GroundInstantiator>();
}

void WireSessionCamera(SessionScene& scene) {
    auto& mover = *scene.cameraMover;
    mover.groundHandler = scene.ground;
    mover.fileAccess = scene.hub;
    mover.caveComponent = scene.caves;
    mover.pickaxe = &scene.pickaxe->object();
    mover.pickaxeProperties = scene.pickaxe->pickaxeProperties;
    WireGround(scene);
    WireLoadingScreen(scene);
    FitWallsToTheDisplay(scene);
}

} // namespace delvari
