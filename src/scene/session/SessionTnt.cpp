// The TNT: its template and blast, the placing grid and hint, cancel, detonate and the countdown.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/Particles.h"
#include "scene/Theme.h"
#include "scene/session/PickaxeParts.h"
#include "scene/session/SessionScene.h"
#include "session/dive/CheckForObjectsInRadius.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/BrkCameraShake.h"
#include "session/ground/BrkExplosion.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/settings/SettingsHandler.h"
#include "session/tnt/TNTHandler.h"

namespace delvari {
namespace {

constexpr float tntSize = 0.7f;
constexpr float blastRadius = 1.6f; ///< The pickaxe is hurt inside it; the hole is a little smaller.
// This is a width, so the hole's radius is 1.3 against a blast radius of 1.6.
constexpr float holeSize = 2.6f;
constexpr int holePixels = 96;
constexpr float blastShake = 0.6f;
constexpr float blastLifetime = 1.6f;
// Base of the drawing order: the reach ring is at 2, the stick at 3, the fuse's sparks at 5 and
// the flash at 6.
constexpr int sortOverGround = 3;
constexpr pf::Vec2 hintSize{300, 60}, buttonSize{150, 52};
/// Between the menu bar and the thumbs' controls.
constexpr pf::Vec2 detonateSize{150, thumbStripButton}, countdownSize{120, thumbStripButton};
constexpr float gridStep = 60, gridLine = 2;
constexpr float hintTextSize = 18, countdownTextSize = 30;

pf::SpriteRenderer& Sprite(pf::Object& o, const std::string& art, pf::Vec2 size, int sort = sortOverGround) {
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = size;
    sprite.sortOrder = sort;
    return sprite;
}

/// The TNT: a stick with a fuse that sparks in the countdown, and a faint ring showing its reach.
pf::Object& BuildTnt(pf::World& world, pf::Object* parent) {
    auto& tnt = world.Create("TNT", parent);
    Sprite(tnt, "items/tnt", {tntSize, tntSize});
    auto& ring = world.Create("Reach", &tnt);
    // The ring is 2 * 1.6 = 3.2 wide, the same reach as the BlastZone collider below. Both come
    // from blastRadius, so what the player sees stays equal to what is tested.
    Sprite(ring, "ui/rotation_ring", pf::Vec2{2 * blastRadius}, sortOverGround - 1).color =
        theme::red.WithAlpha(0.35f);
    auto& fuse = world.Create("Fuse", &tnt);
    // 0.7 * 0.45 puts the sparks 0.315 above the middle, just inside the sprite's upper edge at
    // 0.35.
    fuse.localPosition = {0.12f, tntSize * 0.45f, 0};
    AddStream(fuse, {.rate = 30,
                     .cone = 70,
                     .lifetime = {0.2f, 0.45f},
                     .speed = {0.6f, 1.4f},
                     .startSize = {0.05f, 0.1f},
                     .endSize = {0.01f, 0.02f},
                     .from = theme::gold,
                     .to = theme::red.WithAlpha(0),
                     .sortOrder = sortOverGround + 2});
    auto& zone = world.Create("BlastZone", &tnt);
    // As a trigger the zone detects overlaps without pushing bodies away.
    zone.Add<pf::CircleCollider>(blastRadius).SetTrigger(true);
    zone.Add<CheckForObjectsInRadius>();
    return tnt;
}

// The sprite is 2.6 * 1.3 = 3.38 wide at scale 1. It swells from 0.3 to 1.1 in a quarter of a
// second, about 3.7 wide at its peak, and has shrunk to nothing at 0.6, well within the blast's
// lifetime.
void AddFlash(pf::Object& blast) {
    auto& flash = blast.world().Create("Flash", &blast);
    Sprite(flash, "items/explosion", pf::Vec2{holeSize * 1.3f}, sortOverGround + 3);
    pf::AnimationClip clip;
    clip.Add("", pf::Property::Scale, {{0, 0.3f, pf::Ease::OutBack}, {0.25f, 1.1f}, {0.6f, 0.0f}});
    flash.Add<pf::Animator>().AddState("boom", std::move(clip));
    flash.Get<pf::Animator>()->Play("boom");
}

/// The blast: a large hole, flying rock, a flash, its sound and a shake of the camera.
pf::Object& BuildBlast(pf::World& world, pf::Object* parent) {
    // Static because the explosion keeps a pointer to the shape, which would dangle if it were a
    // local. It is built at the first blast and shared by later ones.
    static const BrkShape disc = BrkShape::Disc(holePixels, 0.15f);
    auto& blast = world.Create("explosion", parent);
    auto& cut = blast.Add<BrkExplosion>();
    cut.StampShape = &disc;
    cut.StampSize = pf::Vec2{holeSize};
    cut.Mask = PickaxeGroundLayers(world);
    cut.RaycastRadius = blastRadius;
    cut.ForcePerRay = 4;
    AddRockBits(blast,
                {.count = 28,
                 .duration = 0.8f,
                 .lifetime = {0.5f, 1.0f},
                 .speed = {2.5f, 6},
                 .startSize = {0.1f, 0.22f},
                 .endSize = {0.03f, 0.06f}},
                "caves/rockbit_dirt");
    AddFlash(blast);
    auto& sound = blast.Add<pf::AudioSource>();
    sound.clip = "explosion";
    // Nothing here calls Play: the source starts by itself when the blast comes to life.
    sound.playOnAwake = true;
    blast.Add<BrkShake>().Shake = blastShake;
    // The blast schedules its own removal, so a caller must not hold on to the returned object
    // beyond blastLifetime.
    world.Destroy(&blast, blastLifetime);
    return blast;
}

/// Faint lines over the screen while a spot is being chosen.
pf::Object& BuildGrid(pf::Object& canvas) {
    auto& grid = theme::Node(canvas, "gridLines", theme::Fill());
    const auto line = [&grid](const std::string& name, const theme::Place& place) {
        // The lines must let taps through, because the player taps the ground beneath them to
        // choose a spot.
        theme::Picture(grid, name, "", place, theme::cream.WithAlpha(0.12f)).raycastTarget = false;
    };
    // Starting one step in and stopping before 360 gives lines at 60, 120, 180, 240 and 300, with
    // none on the edges. The loop below does the same up to 720.
    for (float x = gridStep; x < 360; x += gridStep)
        line("V", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {x, 0}, {gridLine, 0}});
    for (float y = gridStep; y < 780; y += gridStep)
        line("H", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, y}, {0, gridLine}});
    grid.SetActive(false);
    return grid;
}

// Wraps a call on the handler in a listener that does nothing once the handler is gone. The
// callable is copied into the listener, so it may be a temporary.
template <class F> void OnClick(pf::Button& button, TNTHandler& tnt, F call) {
    button.onClick.Add([ref = pf::Ref<TNTHandler>(&tnt), call] {
        if (ref) call(*ref);
    });
}

// Creates the grid, hint and cancel button inactive and gives the handler pointers to them,
// through which they can be shown when placing starts.
void BuildPlacingUi(SessionScene& scene, TNTHandler& tnt) {
    auto& canvas = *scene.canvas;
    tnt.gridLines = &BuildGrid(canvas);
    auto& hint =
        theme::Frame(canvas, "placeTNTText", "ui/panel_dark", theme::At({0.5f, 1}, {0, -190}, hintSize));
    theme::Text(hint.object(), "Text", "Tap open space\nto set the TNT down", theme::Fill(8), hintTextSize);
    hint.raycastTarget = false;
    hint.object().SetActive(false);
    tnt.placeTNTText = &hint.object();
    auto& cancel =
        theme::TextButton(canvas, "cancelTNTButton", "Cancel", theme::At({0.5f, 0}, {0, 60}, buttonSize),
                          theme::ButtonStyle::Secondary);
    // Capturing by reference binds to the button itself, not to the local name, and the listener
    // is held by that same button.
    OnClick(cancel, tnt, [&cancel](TNTHandler& t) {
        t.CancelSpawningTNT();
        cancel.object().SetActive(false);
    });
    cancel.object().SetActive(false);
    tnt.cancelPlacingButton = &cancel.object();
}

// Anchored to the bottom middle with a centred pivot, so the detonate button and the narrower
// countdown share one centre and can take each other's place.
theme::Place Strip(pf::Vec2 size) {
    return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, thumbStripMiddle}, size};
}

void BuildDetonateUi(SessionScene& scene, TNTHandler& tnt) {
    auto& canvas = *scene.canvas;
    auto& detonate = theme::TextButton(canvas, "detonateButton", "Detonate", Strip(detonateSize));
    OnClick(detonate, tnt, [&detonate](TNTHandler& t) {
        t.DetonateTNT();
        // Asked after the call, because DetonateTNT may not start a countdown. In that case the
        // button stays for another press.
        if (t.countingDown()) detonate.object().SetActive(false);
    });
    detonate.object().SetActive(false);
    tnt.detonateButton = &detonate.object();
    auto& indicator = theme::Frame(canvas, "countDownIndicator", "ui/panel_dark", Strip(countdownSize));
    indicator.raycastTarget = false;
    theme::Picture(indicator.object(), "Icon", "icons/tnt", theme::At({0, 0.5f}, {10, 0}, {40, 40}));
    // Stretched over the frame with a left offset of 54 and 60 taken off the width: in a frame 120
    // wide the text runs from 54 to 114, clear of the icon, which ends at 50.
    tnt.countdownText =
        &theme::Text(indicator.object(), "countdownText", "3s",
                     {{0, 0}, {1, 1}, {0, 0.5f}, {54, 0}, {-60, 0}}, countdownTextSize, theme::gold);
    indicator.object().SetActive(false);
    tnt.countDownIndicator = &indicator.object();
}

} // namespace

void BuildSessionTnt(SessionScene& scene) {
    auto& world = *scene.world;
    // Registers the builder functions under names, so a TNT or a blast is put together when one is
    // created from its template, not now.
    world.RegisterTemplate("TNT", BuildTnt);
    world.RegisterTemplate("explosion", BuildBlast);
    auto& managers = world.Create("TntManagers", scene.root);
    auto& tnt = managers.Add<TNTHandler>();
    tnt.tntFlare_audioSource = &managers.Add<pf::AudioSource>();
    // Both roles share one audio source, so a change to its settings for one applies to the other.
    tnt.UISounds_source = tnt.tntFlare_audioSource;
    scene.tnt = &tnt;
    BuildPlacingUi(scene, tnt);
    BuildDetonateUi(scene, tnt);
    AddMenuBarButton(scene, MenuBarButton::Tnt, "icons/tnt",
                     [ref = pf::Ref<TNTHandler>(&tnt)] { ref->PressedBuyTNT(); });
}

// Runs after BuildSessionTnt and after the parts it links are in the scene. The pickaxe, the level
// bar, physics and the home base are tested first, and the fields that depend on them keep their
// values when they are missing.
void WireSessionTnt(SessionScene& scene) {
    auto& tnt = *scene.tnt;
    tnt.pickaxeComponent = scene.pickaxe;
    if (scene.pickaxe) scene.pickaxe->TNTComponent = &tnt;
    if (scene.pickaxe) {
        tnt.pickaxe = &scene.pickaxe->object();
        // Copied at this moment, so the pickaxe must have its properties before this call.
        tnt.pickaxeProperties = scene.pickaxe->pickaxeProperties;
    }
    tnt.levelHandler = scene.levels;
    tnt.settings = scene.settings;
    tnt.missions = scene.missions;
    tnt.gemDetector = scene.gemDetector;
    tnt.ShopScreen = scene.shopPanel;
    if (scene.levels && scene.levels->progressBar) tnt.levelBar = &scene.levels->progressBar->object();
    tnt.oxygenSlider = scene.hudOxygenSlot;
    if (auto* physics = pf::Physics::Of(*scene.world))
        tnt.ignoreLayer = physics->MaskOf({"ScreenCollidersLayer", "RightLeftScreenColliders"});
    // The home base gets the same grid object as the TNT, not one of its own, so showing or hiding
    // it through either handler affects both.
    if (auto* base = scene.homeBase) {
        base->gridLines = tnt.gridLines;
        base->shopScreen = scene.shopPanel;
    }
}

} // namespace delvari
