/*
 * Builds the dive part of a session scene in two passes. BuildSessionDive creates the session,
 * home base and oxygen handlers on one managers object, then places the home base and the first
 * checkpoint with their trigger zones, and ends with the interface panels. WireSessionDive runs
 * later and hands those handlers the pointers to the camera, pickaxe, menus, coins and the rest,
 * which other builders leave in SessionScene. The build pass already needs the world, the canvas
 * and the pickaxe, and the wiring pass also needs the gem detector and the ads.
 */
#include "caves/CaveHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "scene/Particles.h"
#include "scene/session/SessionDivePanels.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/CheckForObjectsInRadius.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/CoinPouch.h"
#include "session/pickups/GemDetector.h"
#include "session/services/AdManager.h"
#include "session/settings/SettingsHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"

namespace delvari {

// The dive's touches of light and its signs.
void AddRays(pf::Object& base);
// Reads the pickaxe's position at once, so scene.pickaxe must be set before BuildSessionDive runs.
void AddLanternGlow(SessionScene& scene);
void AddMetersSign(pf::Object& checkpoint);

namespace {

constexpr pf::Vec2 homeBaseSize{1.6f, 1.6f};
// The zone takes in the base and the start one unit to its right, where a fresh pickaxe is put.
constexpr float homeZoneRadius = 1.1f;
// Relative to the base the circle spans x from 0.5 - 1.1 = -0.6 to 0.5 + 1.1 = 1.6, so the start
// at x = 1 lies 0.6 inside its right edge.
constexpr pf::Vec2 homeZoneOffset{0.5f, 0};
constexpr pf::Vec2 checkpointSize{1.2f, 1.6f};
constexpr pf::Vec2 checkpointZone{1.0f, 14.0f}; ///< Taller than the ground, so it cannot be passed by.
constexpr float oxygenDrain = 0.3f;
// The base's rays sit one step lower at 1 and the checkpoint's sign one step higher at 3, so a
// change here has to keep that stacking.
constexpr int sortBehindPickaxe = 2;

pf::SpriteRenderer& Art(pf::Object& o, const std::string& art, pf::Vec2 size) {
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = size;
    sprite.sortOrder = sortBehindPickaxe;
    return sprite;
}

// Makes the child that watches for objects but gives it no shape: the caller adds a collider that
// suits the place and marks it as a trigger.
pf::Object& Zone(pf::Object& parent, const std::string& name) {
    auto& zone = parent.world().Create(name, &parent);
    zone.Add<CheckForObjectsInRadius>();
    return zone;
}

/// Bubbles that rise from the base while the oxygen refills.
pf::ParticleSystem& AddBubbles(pf::Object& base) {
    // A child of the base, so the bubbles go along when the base is moved.
    auto& o = base.world().Create("OxygenBubbles", &base);
    return AddStream(o, {.sprite = "world/air_bubble",
                         .rate = 6,
                         .cone = 50,
                         .radius = 0.5f,
                         .lifetime = {0.8f, 1.4f},
                         .speed = {0.6f, 1.1f},
                         .startSize = {0.08f, 0.16f},
                         .endSize = {0.14f, 0.22f},
                         .from = pf::Color::Hex(0x4cc9f0, 0.9f),
                         .to = pf::Color::Hex(0x4cc9f0, 0),
                         .sortOrder = 15});
}

// Places the base at its fresh position and stores the base and its zone in the handler.
// WireHomeBase later reads the position back through the handler, so this has to come first.
void BuildHomeBase(SessionScene& scene, HomeBaseHandler& handler, OxygenHandler& oxygen) {
    auto& world = *scene.world;
    auto& base = world.Create("homeBase", scene.root);
    base.localPosition = HomeBaseHandler::freshHomeBase;
    Art(base, "world/home_base", homeBaseSize);
    AddRays(base);
    auto& zone = Zone(base, "HomeBaseZone");
    auto& circle = zone.Add<pf::CircleCollider>(homeZoneRadius, homeZoneOffset);
    // A trigger reports the pickaxe without stopping it, so it can enter and leave the base
    // freely.
    circle.SetTrigger(true);
    handler.homeBase_byCave = &base;
    handler.hb_colliderRadius = &zone;
    oxygen.oxygenParticles = &AddBubbles(base);
    // The banked coins set off from this child of the base, so their starting point moves with the
    // base.
    scene.session->flightStart = &world.Create("CoinSource", &base);
}

// Sets the first checkpoint one full spacing from the origin and stores its parts in the handler,
// where the distance indicator later picks up the checkpoint.
void BuildCheckpoint(SessionScene& scene, HomeBaseHandler& handler) {
    auto& world = *scene.world;
    auto& checkpoint = world.Create("checkpoint", scene.root);
    checkpoint.localPosition = {handler.spawnHBEveryXMeters, 0, 0};
    Art(checkpoint, "world/checkpoint", checkpointSize);
    AddMetersSign(checkpoint);
    auto& zone = Zone(checkpoint, "CheckpointZone");
    zone.Add<pf::BoxCollider>(checkpointZone).SetTrigger(true);
    // Beside the handler rather than on the checkpoint, which is hidden as it is reached: a hidden source
    // plays nothing.
    auto& sound = world.Create("CheckpointSound", &handler.object()).Add<pf::AudioSource>();
    handler.checkpoint = &checkpoint;
    handler.checkpoint_colliderRadius = &zone;
    handler.checkpoint_audioSource = &sound;
    // Must equal the x given to the checkpoint above, since the handler keeps this number apart
    // from the object's own position.
    handler.lastCheckpointXPos_byCave = handler.spawnHBEveryXMeters;
}

} // namespace

// The handlers come first because the steps below write into them. The checkpoint must stand
// before BuildDivePanels, which copies its pointer into the distance indicator.
void BuildSessionDive(SessionScene& scene) {
    auto& world = *scene.world;
    auto& managers = world.Create("DiveManagers", scene.root);
    scene.session = &managers.Add<SessionHandler>();
    scene.homeBase = &managers.Add<HomeBaseHandler>();
    scene.oxygen = &managers.Add<OxygenHandler>();
    scene.session->coinArrivalSound = &managers.Add<pf::AudioSource>();
    scene.session->coinArrivalSound->clip = "coin";
    scene.oxygen->oxygen_substractor = oxygenDrain;
    BuildHomeBase(scene, *scene.homeBase, *scene.oxygen);
    BuildCheckpoint(scene, *scene.homeBase);
    AddLanternGlow(scene);
    BuildDivePanels(scene);
}

namespace {

// Some parts are optional and tested for null, such as the pickaxe and the texts. The gem detector
// is read directly, so BuildSessionGems has to run before this.
void WireSession(SessionScene& scene) {
    auto& session = *scene.session;
    session.menuScreen = scene.menus;
    session.fileAccess = scene.hub;
    session.coinHandler = scene.coins;
    session.camMover = scene.cameraMover;
    session.textUpdater = scene.texts;
    session.hbHandler = scene.homeBase;
    session.oxygenHandler = scene.oxygen;
    if (scene.pickaxe) session.pickaxe = &scene.pickaxe->object();
    session.gemDetector = scene.gemDetector;
    // Takes the depth from the gem detector's correction, so that both work with the same z.
    session.flightZ = scene.gemDetector->dimensionCorrection.z;
    session.adManager = scene.ads;
    session.stats = scene.stats;
    session.levelHandler = scene.levels;
    if (scene.texts) scene.texts->_sessionHandler = &session;
    // The banked coins fly to the coin counter, wherever the screen puts it.
    auto& end = scene.world->Create("CoinCounterInWorld", scene.root);
    // The pouch ties a point in the world to an element of the interface: it gets the camera to
    // convert with and the element to aim at.
    auto& pouch = end.Add<CoinPouch>();
    pouch.camera = scene.camera;
    // Aims at the parent that holds the counter's text, not at the text itself.
    if (scene.texts && scene.texts->coinText)
        pouch.target = scene.texts->coinText->object().parent()->Get<pf::RectTransform>();
    session.flightEnd = &end;
}

void WireHomeBase(SessionScene& scene) {
    auto& handler = *scene.homeBase;
    handler.cameraMover = scene.cameraMover;
    handler.sessionHandler = scene.session;
    handler.settings = scene.settings;
    handler.menuScreen = scene.menus;
    handler.caveHandler = scene.caves;
    handler.pickaxeMover = scene.pickaxe;
    // The link runs both ways: the handler knows the pickaxe mover and the mover knows the
    // handler.
    if (scene.pickaxe) scene.pickaxe->homeBaseHandler = &handler;
    handler.groundHandler = scene.ground;
    // Takes the bar's whole object, not its slider; levelBar keeps its default when the levels or
    // their bar are absent.
    if (scene.levels && scene.levels->progressBar) handler.levelBar = &scene.levels->progressBar->object();
    // One mask joins both layers of screen-edge colliders. Without a physics world the handler
    // keeps its default mask.
    if (auto* physics = pf::Physics::Of(*scene.world))
        handler.ignoreLayer = physics->MaskOf({"ScreenCollidersLayer", "RightLeftScreenColliders"});
    // Relies on BuildHomeBase having placed the base. This copies the position once, so a later
    // move of the base does not reach the camera mover through this line.
    if (scene.cameraMover) scene.cameraMover->homeBasePosition = handler.HomeBasePosition();
}

void WireOxygen(SessionScene& scene) {
    auto& oxygen = *scene.oxygen;
    oxygen.sessionHandler = scene.session;
    oxygen.menuScreen = scene.menus;
    oxygen.hbHandler = scene.homeBase;
    oxygen.tntHandler = scene.tnt;
    oxygen.tools = scene.tools;
}

} // namespace

// Needs BuildSessionDive to have run, as the handlers are dereferenced without a test and
// WireDivePanels reads the panels stored in them.
void WireSessionDive(SessionScene& scene) {
    WireSession(scene);
    WireHomeBase(scene);
    WireOxygen(scene);
    WireDivePanels(scene);
}

} // namespace delvari
