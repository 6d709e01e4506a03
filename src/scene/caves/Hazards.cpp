// The hazards as the player meets them: each its own picture, motion and sound, with the colliders that
// hurt on its first child, so that hiding the child disarms it.
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/EventAndEnemyDetector.h"
#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "classic/GemSpawning.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/Particles.h"
#include "scene/Theme.h"
#include "scene/caves/Caves.h"
#include "session/hud/NotificationManager.h"
#include "session/pickups/GemValueContainer.h"

using delvari::classic::GemSpawning;

namespace delvari {
namespace {

constexpr int hazardOrder = 15; ///< Over the ground and the pickups, under the pickaxe's lights.
constexpr float laserReach = 2.6f;

/// The visible part of a hazard: its picture and, when `hurts`, a trigger that covers it.
pf::Object& Body(pf::Object& root, const std::string& art, pf::Vec2 size, float radius,
                 const char* tag = "") {
    auto& body = root.world().Create("Body", &root);
    if (*tag) body.SetTag(tag);
    auto& sprite = body.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = size;
    sprite.sortOrder = hazardOrder;
    if (radius > 0) body.Add<pf::CircleCollider>(radius).SetTrigger(true);
    return body;
}

pf::Object& Root(pf::World& world, pf::Object* parent, const char* tag) {
    auto& root = world.Create("Hazard", parent);
    root.SetTag(tag);
    return root;
}

/// A trail of specks behind the body, hidden with it.
void Dust(pf::Object& root, pf::Color color, float rate) {
    auto& dust = root.world().Create("Trail", root.Child(0) ? root.Child(0) : &root);
    AddStream(dust, {.sprite = "ui/button_round",
                     .rate = rate,
                     .cone = 60,
                     .lifetime = {0.4f, 0.9f},
                     .speed = {0.2f, 0.6f},
                     .startSize = {0.06f, 0.14f},
                     .endSize = {0.01f, 0.03f},
                     .from = color,
                     .to = pf::Color{color.r, color.g, color.b, 0},
                     .sortOrder = hazardOrder - 1});
}

void Sound(pf::Object& o, const char* clip, bool loop, bool now) {
    auto& sound = o.Add<pf::AudioSource>();
    sound.clip = clip;
    sound.loop = loop;
    sound.playOnAwake = now;
    sound.volume = 0.6f;
}

/// A hazard's sound sits on its body, so that a hazard that ends, hiding its body, falls silent with it
/// (a bee's buzz loops for as long as it flies), and stands still with its stage. It sounds as the hazard
/// comes (`now`, for a shot that is always new) or as the scheduler brings it, never as a load brings it
/// back.
void HazardSound(pf::Object& root, const char* clip, bool loop, bool now) {
    Sound(*root.Child(0), clip, loop, now);
}

/// A hazard's template: what `build` makes, seen through the classic loop's camera.
void RegisterHazard(CaveEventManager& events, const std::string& name, pf::World::Builder build) {
    events.world().RegisterTemplate(name,
                                    [ref = pf::Ref<CaveEventManager>(&events), build = std::move(build)](
                                        pf::World& w, pf::Object* parent) -> pf::Object& {
                                        auto& root = build(w, parent);
                                        root.Get<CaveHazard>()->view = ref->camera;
                                        return root;
                                    });
}

template <class T>
void Register(CaveEventManager& events, const std::string& name, const char* tag, const std::string& art,
              pf::Vec2 size, float radius, void (*extra)(pf::Object&) = nullptr) {
    RegisterHazard(events, name, [=](pf::World& w, pf::Object* parent) -> pf::Object& {
        auto& root = Root(w, parent, tag);
        root.Add<T>();
        Body(root, art, size, radius);
        if (extra) extra(root);
        return root;
    });
}

pf::Object& BuildLaserShot(pf::World& world, pf::Object* parent, const CaveEventManager& events) {
    auto& root = Root(world, parent, "caveEvent_laser");
    root.Add<caveEvent_laser_laserInstance>().homeBase = events.mineHomeBase;
    auto& body = Body(root, "hazards/laser_shot", {0.16f, 0.64f}, 0);
    body.Add<pf::BoxCollider>(pf::Vec2{0.12f, 0.56f}).SetTrigger(true);
    HazardSound(root, "zap", false, true);
    return root;
}

pf::Object& BuildRadialLaser(pf::World& world, pf::Object* parent) {
    auto& root = Root(world, parent, "caveEvent_radialLaserGem");
    root.Add<caveEvent_radialLaser>();
    Body(root, "hazards/radial_laser_gem", {0.8f, 0.8f}, 0.36f);
    // Two beams across the gem: four arms that sweep as it turns.
    for (float angle : {0.0f, 90.0f}) {
        auto& beam = world.Create("Beam", &root);
        beam.SetTag("caveEvent_radialLaser");
        beam.localRotation = angle;
        auto& sprite = beam.Add<pf::SpriteRenderer>();
        sprite.sprite = "hazards/radial_laser_beam";
        sprite.size = {0.12f, 2 * laserReach};
        sprite.sortOrder = hazardOrder - 1;
        beam.Add<pf::BoxCollider>(pf::Vec2{0.08f, 2 * laserReach}).SetTrigger(true);
    }
    HazardSound(root, "zap", false, false);
    return root;
}

pf::Object& BuildShowerGem(pf::World& world, pf::Object* parent) {
    auto& root = Root(world, parent, "caveEvent_showerGem");
    auto& gem = root.Add<caveEvent_showerGem>();
    gem.goodShowerGem = "hazards/shower_gem";
    gem.badShowerGem = "hazards/shower_gem_bad";
    root.Add<GemValueContainer>();
    // Big and haloed, gold or red, with a trail of its own colour: on the Crystal cave's crystals a
    // player tells at a glance the gems that pay from those that hurt.
    Body(root, gem.goodShowerGem, {0.8f, 1.2f}, 0.24f);
    HazardSound(root, "gem", false, false);
    return root;
}

pf::Object& BuildToxicCrystal(pf::World& world, pf::Object* parent) {
    auto& root = Root(world, parent, "caveEvent_toxicCrystal");
    root.Add<caveEvent_toxicCrystal>();
    Body(root, "hazards/toxic_crystal", {0.9f, 0.9f}, 0.36f);
    Dust(root, theme::green, 5);
    HazardSound(root, "pop", false, false);
    return root;
}

pf::Object& BuildMiniExplosion(pf::World& world, pf::Object* parent) {
    auto& blast = world.Create("miniExplosion", parent);
    auto& bits = AddBurst(blast, {.count = 18,
                                  .duration = 0.6f,
                                  .lifetime = {0.3f, 0.7f},
                                  .speed = {1.5f, 4},
                                  .startSize = {0.1f, 0.2f},
                                  .endSize = {0.02f, 0.05f}});
    bits.startColor = theme::orange;
    bits.endColor = pf::Color{theme::red.r, theme::red.g, theme::red.b, 0};
    bits.sprite = "ui/button_round";
    bits.sortOrder = hazardOrder + 1;
    Sound(blast, "explosion", false, true);
    world.Destroy(&blast, 1);
    return blast;
}

} // namespace

CaveEventManager& BuildCaveEvents(pf::World& world, pf::Object& holder) {
    auto& events = holder.Add<CaveEventManager>();
    Register<caveEvent_boulder>(events, events.cave2_boulderPrefab, "caveEvent_boulder", "hazards/boulder",
                                {0.8f, 0.8f}, 0.36f, [](pf::Object& r) {
                                    Dust(r, pf::Color::Hex(0xb1a6c6), 10);
                                    HazardSound(r, "crumble", false, false);
                                });
    Register<CaveEvent_Sandstorm>(events, events.cave3_sandstormPrefab, "caveEvent_sandstorm",
                                  "hazards/sandstorm", {3.2f, 3.2f}, 1.4f,
                                  [](pf::Object& r) { HazardSound(r, "gust", false, false); });
    Register<caveEvent_laser>(events, events.cave4_laserPrefab, "caveEvent_laserGem", "hazards/laser_gem",
                              {0.8f, 0.8f}, 0.36f);
    Register<caveEvent_alienOrb>(events, events.cave5_alienOrbPrefab, "caveEvent_alienOrb",
                                 "hazards/alien_orb", {0.9f, 0.9f}, 0.4f,
                                 [](pf::Object& r) { HazardSound(r, "zap", false, false); });
    Register<caveEvent_icycle>(events, events.cave6_icyclePrefab, "caveEvent_icycle", "hazards/icicle",
                               {0.35f, 0.7f}, 0.18f, [](pf::Object& r) {
                                   Dust(r, theme::oxygen, 8);
                                   HazardSound(r, "whoosh", false, false);
                               });
    RegisterHazard(events, events.cave7_radialLaserPrefab, BuildRadialLaser);
    RegisterHazard(events, events.cave8_showerGemPrefab, BuildShowerGem);
    Register<caveEvent_cloud>(events, events.cave9_cloudPrefab, "caveEvent_cloud", "hazards/cloud",
                              {2.4f, 2.0f}, 0.9f,
                              [](pf::Object& r) { HazardSound(r, "gust", false, false); });
    RegisterHazard(
        events, events.cave10_shardPrefab,
        [ref = pf::Ref<CaveEventManager>(&events)](pf::World& w, pf::Object* parent) -> pf::Object& {
            auto& root = Root(w, parent, "caveEvent_shard");
            root.Add<caveEvent_shard>().pickaxe = ref->pickaxe;
            Body(root, "hazards/crystal_shard", {0.8f, 0.8f}, 0.32f);
            return root;
        });
    RegisterHazard(events, events.cave11_toxicCrystalPrefab, BuildToxicCrystal);
    Register<caveEvent_miniTNT>(events, events.cave12_miniTNTPrefab, "caveEvent_miniTNT", "hazards/mini_tnt",
                                {0.6f, 0.6f}, 0.26f);
    Register<caveEvent_bee>(events, events.cave13_beePrefab, "caveEvent_bee", "hazards/bee", {0.55f, 0.55f},
                            0.22f, [](pf::Object& r) {
                                // Drawn facing right, a bee flies left: head first.
                                r.Child(0)->Get<pf::SpriteRenderer>()->flipX = true;
                                HazardSound(r, "buzz", true, false);
                            });
    world.RegisterTemplate(
        "laserShot",
        [ref = pf::Ref<CaveEventManager>(&events)](pf::World& w, pf::Object* parent) -> pf::Object& {
            return BuildLaserShot(w, parent, *ref);
        });
    world.RegisterTemplate("miniExplosion", BuildMiniExplosion);
    return events;
}

void BuildHazards(CaveEventManager& events, GemSpawning& gemSpawning, pf::Object& pickaxe,
                  NotificationManager* notifications) {
    events.gemSpawning = &gemSpawning;
    events.camera = pickaxe.stage().root->GetInChildren<pf::Camera>(true); // the loop's own
    events.pickaxe = &pickaxe;
    auto& detector = pickaxe.Add<EventAndEnemyDetector>();
    detector.notifications = notifications;
    detector.pickaxe = &pickaxe;
    // Where the pickaxe can meet them.
    if (pf::Object* loop = pickaxe.stage().root)
        events.eventEnemyParent = &loop->world().Create("CaveEvents", loop);
}

} // namespace delvari
