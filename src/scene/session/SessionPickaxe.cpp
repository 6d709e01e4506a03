/*
 * Builds the player's pickaxe, the hit it makes in rock and the thumb controls that steer it, in
 * two passes that share one SessionScene. BuildSessionPickaxe makes the body, sprites, lights and
 * controls and leaves the mover and the properties in the scene. WireSessionPickaxe comes later
 * and gives that mover the menus, the camera and the ground mask. The spawner holds just a
 * template's name for its hits, and the second pass registers the builder under that name. The
 * canvas must be in the scene before the first pass.
 */
#include "caves/SkinHandler.h"
#include "classic/PickaxeProperties_miningHitSizeAssigner.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/PickaxeParts.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/coins/HudMotions.h"
#include "session/ground/BrkCameraShake.h"
#include "session/ground/BrkCollisionHandler.h"
#include "session/ground/BrkExplosion.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickaxe/PickaxeRotPointerController.h"
#include "session/pickaxe/RotButtonManager.h"
#include "session/pickaxe/not_mining.h"
#include "session/settings/PlayRandomSound.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundVolumeControl.h"

using delvari::classic::PickaxeProperties_miningHitSizeAssigner;

namespace delvari {
namespace {

// Both the spawner's prefab and the registered builder go by this name, so the two have to keep
// using the one constant.
constexpr const char* miningHitTemplate = "MiningHit";
// The body as measured in play: a light head that a turn can swing but that rock stops.
constexpr float bodyMass = 0.01f;
// Set by hand, since the shapes would give far less: a disc of the core's radius and this mass has
// 0.01 * 0.26² / 2, about 0.00034. The pickaxe is thus some sixty times harder to turn than its
// weight suggests.
constexpr float bodyInertia = 0.02f;
constexpr float bodyAngularDamping = 5;
constexpr float coreRadius = 0.26f;
// Around the head: it tells whether mining mode is crawling through rock.
constexpr float headCircleRadius = 0.2f;
// With the radius of 0.2 the circle spans 0.02 to 0.42 above the origin, so it reaches 0.01 past
// the polygons' tip at 0.41.
constexpr pf::Vec2 headCircleOffset{0, 0.22f};
// The art is 100 x 120 with the head's top 5 units down; the body's origin sits 61.5 units below that,
// so that the drawn head meets the impact polygons' tip at 0.41.
constexpr pf::Vec2 spriteSize{0.8f * 100 / 120, 0.8f};
// Counted from the art's bottom: 53.5 / 120 is about 0.446. The 61.5 units from the origin up to
// the head's top scale by 0.8 / 120 to 0.41, so a change of spriteSize moves the drawn tip off the
// polygons unless they change too.
constexpr pf::Vec2 spritePivot{0.5f, (120 - 66.5f) / 120};
constexpr float lightSize = 5.5f;
constexpr float stampSize = 0.9f;
constexpr float stampSoftness = 0.15f;
constexpr int stampPixels = 64;
// Outlasts the rock bits: the burst runs 0.6 and its last bit can live 0.8 more, 1.4 in all. A
// longer burst needs a longer lifetime here, or its bits vanish in flight.
constexpr float hitLifetime = 1.5f;
constexpr float hitShake = 0.12f; ///< A nudge of the camera, not a quake: there is a hit every second.
constexpr float startingHealth = 100;

// One half of the head, from the origin out to the side and up to the tip. A side of 1 gives the
// right half and -1 its mirror image; they meet along x = 0, so together they leave no gap in the
// middle.
pf::Path ImpactPolygon(float side) {
    return {{0, 0}, {side * 0.31f, 0.23f}, {side * 0.1705f, 0.365f}, {0, 0.41f}};
}

// Gives its pictures one size and one pivot, so that handle and head, drawn from separate art,
// line up without offsets of their own. The order alone decides which lies on top.
pf::Object& Sprite(pf::Object& parent, const std::string& name, const std::string& art, int order) {
    auto& o = parent.world().Create(name, &parent);
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = spriteSize;
    sprite.pivot = spritePivot;
    sprite.sortOrder = order;
    return o;
}

} // namespace

// Adds the rigid body and the two impact polygons to the pickaxe itself; the circles go on the
// sprite's object instead, so a search for one kind of collider does not have to sort out the
// other.
void AddPickaxeBody(pf::Object& pickaxe) {
    auto& body = pickaxe.Add<pf::Rigidbody>();
    body.SetGravityScale(0);
    body.SetAngularDamping(bodyAngularDamping);
    // A body at rest would otherwise fall asleep and drop out of the simulation until something
    // woke it.
    body.SetSleepingAllowed(false);
    body.SetMass(bodyMass);
    body.SetInertia(bodyInertia);
    // Both polygons lie above the origin, so a centre of mass worked out from them would sit up in
    // the head. Pinned here, a free turn goes round the origin, which is also the sprites' pivot.
    body.SetCenterOfMass({0, 0});
    // The right side comes first. BuildSessionPickaxe tells the two polygons apart by this order
    // alone, so turning it round would swap impactCol_R and impactCol_L.
    for (float side : {1.0f, -1.0f}) {
        auto& head = pickaxe.Add<pf::PolygonCollider>(std::vector<pf::Path>{ImpactPolygon(side)});
        head.SetFriction(0);
    }
}

/// The drawn pickaxe and its two circles: the core that never lets go, and one about the head.
pf::Object& AddPickaxeSprite(pf::Object& pickaxe) {
    auto& world = pickaxe.world();
    auto& sprite = world.Create("PickaxeSprite", &pickaxe);
    sprite.SetTag("pickaxeCollider");
    // Core first, head circle second: the caller picks them by index, as with the polygons.
    auto& core = sprite.Add<pf::CircleCollider>(coreRadius);
    core.SetFriction(0);
    auto& head = sprite.Add<pf::CircleCollider>(headCircleRadius, headCircleOffset);
    // As a trigger it reports overlaps but pushes nothing, so the head circle can reach into rock
    // without holding the pickaxe back.
    head.SetTrigger(true);
    Sprite(sprite, "Handle", "world/pickaxe_handle", 10);
    Sprite(sprite, "Head", "world/pickaxe_head", 11);
    return sprite;
}

// Serves both the wide flashlight and the small mining glow. Additive blending brightens what is
// behind it, and order -10 keeps it beneath the pickaxe's sprites at 10 and 11.
pf::Object& AddPickaxeLight(pf::Object& parent, const std::string& name, pf::Color color, float size) {
    auto& light = parent.world().Create(name, &parent);
    auto& sprite = light.Add<pf::SpriteRenderer>();
    sprite.sprite = "world/light";
    sprite.material = pf::Material::Additive;
    sprite.color = color;
    sprite.size = {size, size};
    sprite.sortOrder = -10;
    return light;
}

namespace {

pf::TrailRenderer& AddTrail(pf::Object& pickaxe) {
    auto& tip = pickaxe.world().Create("Trail", &pickaxe);
    // Slightly inside the tip at 0.41, so the trail starts from under the drawn head rather than
    // ahead of it; its order of 5 is lower than the sprites'.
    tip.localPosition = {0, 0.36f, 0};
    auto& trail = tip.Add<pf::TrailRenderer>();
    trail.time = 0.35f;
    trail.startWidth = 0.18f;
    trail.startColor = theme::teal.WithAlpha(0.8f);
    trail.endColor = theme::teal.WithAlpha(0);
    trail.sortOrder = 5;
    return trail;
}

} // namespace

// The layers that count as ground, for the hit's blast as well as for the mover and its spawner. A
// world without physics gives an empty mask.
pf::LayerMask PickaxeGroundLayers(const pf::World& world) {
    auto* physics = pf::Physics::Of(world);
    if (!physics) return {};
    // Chunks stay on the default layer unless the ground names one of its own.
    const int ground = std::max(physics->LayerFromName("Ground"), 0);
    // An unknown "Ground" comes back negative and was raised to 0 above, so -1 yields
    // SplitGroundLayer plus the default layer.
    return physics->MaskOf({"SplitGroundLayer"}).With(ground);
}

// Sets up the burst's motion and look on the given object and hands both the particles and the
// world's skins to the component that matches them. The rockBits art is what the bits start with.
pf::ParticleSystem& AddRockBits(pf::Object& o, const Burst& burst, const std::string& rockBits) {
    auto& bits = AddBurst(o, burst);
    bits.spin = {-360, 360};
    bits.gravity = {0, -7};
    bits.sprite = rockBits;
    auto& looks = o.Add<AssignCurrentRockbitMaterial>();
    looks.skins = &SkinHandler::Of(o.world());
    looks.bits = &bits;
    bits.sortOrder = 20;
    return bits;
}

/// A hit: the hole, rock bits thrown from it, its sound and a little shake.
pf::Object& BuildMiningHit(pf::World& world, pf::Object* parent, const std::string& rockBits,
                           const pf::Ref<SettingsHandler>& settings) {
    // Made once, on the first hit, and shared by all later ones. The blast keeps a pointer to it,
    // so it has to outlive the hits; a plain local would leave that pointer dangling.
    static const BrkShape disc = BrkShape::Disc(stampPixels, stampSoftness);
    auto& hit = world.Create(miningHitTemplate, parent);
    hit.SetTag("miningHit");
    auto& blast = hit.Add<BrkExplosion>();
    blast.StampShape = &disc;
    blast.StampSize = {stampSize, stampSize};
    blast.Mask = PickaxeGroundLayers(world);
    AddRockBits(hit,
                {.count = 9,
                 .duration = 0.6f,
                 .lifetime = {0.4f, 0.8f},
                 .speed = {1.2f, 3.2f},
                 .startSize = {0.08f, 0.16f},
                 .endSize = {0.02f, 0.04f}},
                rockBits);
    hit.Add<pf::AudioSource>();
    auto& sound = hit.Add<PlayRandomSound>();
    sound.audioClips = {"hit", "hit2", "hit3"};
    sound.settings = settings;
    hit.Add<SoundVolumeControl>();
    hit.Add<BrkShake>().Shake = hitShake;
    hit.Add<PickaxeProperties_miningHitSizeAssigner>();
    // Arranged at birth, so whoever spawns a hit need not clean it up.
    world.Destroy(&hit, hitLifetime);
    return hit;
}

namespace {

constexpr pf::Vec2 controlSize{thumbControlSide, thumbControlSide};
constexpr float controlInset = 95; ///< From the side to the control's centre.
constexpr float controlHeight = thumbControlsBottom + controlSize.y / 2; ///< To the controls' centres.
constexpr float knobSize = 66;
// With the knob's centre pushed 48 out, its edge lies 48 + 33 = 81 from the middle of the base.
constexpr float stickRange = 48;
constexpr pf::Vec2 modeButtonSize{thumbStripButton, thumbStripButton};
constexpr float modeButtonInset = 12 + modeButtonSize.x / 2; ///< From the right edge to its centre.

constexpr float ringSize = 72; ///< The mining-cooldown ring under the finger.

/// A control centred `position` away from an anchor of the canvas.
theme::Place Centred(pf::Vec2 anchor, pf::Vec2 position, pf::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

void BuildJoystick(pf::Object& canvas, PickaxeMover& mover) {
    mover.joystick = &BuildPickaxeJoystick(canvas);
}

void BuildRotationControl(pf::Object& canvas, PickaxeMover& mover) {
    auto& ring = theme::Picture(canvas, "rotationControl", "ui/rotation_ring",
                                Centred({1, 0}, {-controlInset, controlHeight}, controlSize));
    auto& indicator = theme::Picture(ring.object(), "Indicator", "ui/rotation_indicator", theme::Fill());
    // The indicator fills the ring and would take the touches meant for the controller, which sits
    // on the ring's object.
    indicator.raycastTarget = false;
    auto& control = ring.object().Add<PickaxeRotPointerController>();
    control.pickMover = &mover;
    control.target = indicator.object().Get<pf::RectTransform>();
    control.canvas = pf::Canvas::Above(canvas);
    mover.UI_rotationPickaxe = &indicator.object();
}

/// The mining-mode toggle under the rotation control, out of the way of the tunnel: a trail and a teal glow
/// show the mode.
void BuildMiningModeButton(pf::Object& canvas, PickaxeMover& mover) {
    const pf::Vec2 at{-modeButtonInset, thumbStripMiddle};
    auto& button =
        theme::IconButton(canvas, "miningModeButton", "world/pickaxe", Centred({1, 0}, at, modeButtonSize));
    auto& toggle = button.object().Add<RotButtonManager>();
    toggle.pickaxe = &mover;
    // The trail and the glow hang from the pickaxe, not from the canvas, so they move with it
    // through the world while the button stays put.
    toggle.pickaxeTrail = &AddTrail(mover.object());
    toggle.rotatingObject = &AddPickaxeLight(mover.object(), "MiningGlow", theme::teal.WithAlpha(0.5f), 1.6f);
    button.onClick.Add([ref = pf::Ref<RotButtonManager>(&toggle)] { ref->ToggleMiningMode(); });
}

/// The mining-cooldown ring that follows the finger while the cooldown fills.
void BuildCooldownRing(pf::Object& canvas, PickaxeMover& mover) {
    auto& ring = theme::Picture(canvas, "MiningCooldownRing", "ui/rotation_ring",
                                theme::At({0.5f, 0.5f}, {0, 0}, {ringSize, ringSize}), theme::gold);
    ring.type = pf::Image::Type::Filled;
    // The ring follows the finger, so as a touch target it would get in the way of the controls
    // beneath; the same goes for its icon.
    ring.raycastTarget = false;
    auto& icon = theme::Picture(ring.object(), "PickaxeIcon", "world/pickaxe", theme::Fill(ringSize * 0.25f));
    icon.raycastTarget = false;
    auto& cooldown = ring.object().Add<not_mining>();
    cooldown.pickMover = &mover;
    cooldown.pickaxeIcon = &icon.object();
    cooldown.circleImage = &ring;
    cooldown.canvas = pf::Canvas::Above(canvas);
}

} // namespace

// Needs just a canvas and knows nothing of the mover, so the stick can be built for another
// pickaxe; the caller connects what it returns.
pf::Joystick& BuildPickaxeJoystick(pf::Object& canvas) {
    auto& base = theme::Picture(canvas, "joystick", "ui/joystick_base",
                                Centred({0, 0}, {controlInset, controlHeight}, controlSize));
    auto& knob = theme::Picture(base.object(), "Knob", "ui/joystick_knob",
                                theme::At({0.5f, 0.5f}, {0, 0}, {knobSize, knobSize}));
    knob.raycastTarget = false;
    auto& stick = base.object().Add<pf::Joystick>();
    stick.knob = knob.object().Get<pf::RectTransform>();
    stick.range = stickRange;
    return stick;
}

namespace {

void BuildSessionControls(SessionScene& scene) {
    // Built before the other controls, so these are drawn over the ring where they overlap.
    BuildCooldownRing(*scene.canvas, *scene.pickaxe);
    BuildJoystick(*scene.canvas, *scene.pickaxe);
    BuildRotationControl(*scene.canvas, *scene.pickaxe);
    BuildMiningModeButton(*scene.canvas, *scene.pickaxe);
}

} // namespace

void BuildSessionPickaxe(SessionScene& scene) {
    pf::World& world = *scene.world;
    auto& pickaxe = world.Create("Pickaxe", scene.root);
    pickaxe.SetTag("pickaxe");
    AddPickaxeBody(pickaxe);
    auto& mover = pickaxe.Add<PickaxeMover>();
    pickaxe.Add<BrkCollisionHandler>();
    auto& spawner = pickaxe.Add<BrkImpactSpawner>();
    spawner.prefab = miningHitTemplate;
    auto& properties = pickaxe.Add<PickaxePropertiesHandler>();
    properties.health = startingHealth;
    properties.impactSpawner = &spawner;
    scene.properties = &properties;

    mover.impactSpawner = &spawner;
    mover.pickaxeProperties = &properties;
    mover.r = spawner.r = pickaxe.Get<pf::Rigidbody>();
    // The indexes follow the order in which AddPickaxeBody added the polygons: 0 is the right one,
    // 1 the left.
    const auto heads = pickaxe.GetAll<pf::PolygonCollider>();
    mover.impactCol_R = heads.at(0);
    mover.impactCol_L = heads.at(1);
    mover.pickaxeSprite = &AddPickaxeSprite(pickaxe);
    const auto circles = mover.pickaxeSprite->GetAll<pf::CircleCollider>();
    mover.circleCollider = circles.at(0);
    mover.circleCollider_small = circles.at(1);
    mover.centerOfMass = &world.Create("CenterOfMass", &pickaxe);
    mover.impactCol_L2 = &world.Create("ImpactL", &pickaxe);
    mover.impactCol_R2 = &world.Create("ImpactR", &pickaxe);
    mover.flashlightObject =
        &AddPickaxeLight(pickaxe, "Flashlight", pf::Color::Hex(0xfff1c9, 0.45f), lightSize);
    mover.flashlightObject->Add<FixedRotation>();
    // Has to be set before the controls are built, as they read the mover from the scene.
    scene.pickaxe = &mover;
    BuildSessionControls(scene);
}

void WireSessionPickaxe(SessionScene& scene) {
    // The builder runs later, long after this call, so it captures its own reference to the
    // settings and nothing of the scene by reference.
    scene.world->RegisterTemplate(miningHitTemplate,
                                  [settings = pf::Ref<SettingsHandler>(scene.settings)](
                                      pf::World& w, pf::Object* parent) -> pf::Object& {
                                      return BuildMiningHit(w, parent, "caves/rockbit_dirt", settings);
                                  });
    PickaxeMover& mover = *scene.pickaxe;
    mover.menuDetector = scene.menus;
    mover.camMover = scene.cameraMover;
    mover.groundLayer = PickaxeGroundLayers(*scene.world);
    // Mover and spawner get the same mask, so they agree on what is ground. The spawner was set by
    // BuildSessionPickaxe, which must therefore have run.
    mover.impactSpawner->mask = mover.groundLayer;
}

} // namespace delvari
