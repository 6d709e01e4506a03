/*
 * Moves the falling, flying and drifting hazards and decides when these, the mini TNT and the
 * toxic crystal are finished. Falling kinds share one Update that works through Speed and
 * FliesLeft, and they vanish at once past the screen edge. The others end by running Shrink, and a
 * flag keeps their Update from starting it twice. New hazards draw their values in Initialize or
 * Start, while restored ones get saved values through Take.
 */
#include "caves/hazards/FallingHazards.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "session/pickups/GemValueContainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace delvari {
namespace {

constexpr float smallest = 0.7f, largest = 1.3f; ///< Size against the template's.
constexpr float slowest = 0.5f, fastest = 1.9f;  ///< World units a second.
constexpr float beyondScreen = 0.2f;             ///< Share of the view past the edge before it is done.
constexpr float lowestTarget = 0.4f, highestTarget = 0.9f; ///< Heights a drift aims at, up the screen.
constexpr float tntLeftBehind = 200;                 ///< World units behind the camera before a TNT fizzles.
constexpr float tntShrink = 1, crystalShrink = 0.4f; ///< Scale lost a second.
constexpr float crystalLife = 300;                   ///< Seconds a toxic crystal pulses.

} // namespace

void FallingHazard::SetUp() {
    // Multiplies the template's own scale, so a template of 2 ends between 1.4 and 2.6; a second
    // call would compound the draw.
    object().localScale *= random().Range(smallest, largest);
    Speed() = random().Range(slowest, fastest);
    Announce();
}

void FallingHazard::Keep(SavedHazard& saved) const {
    saved.scale = object().localScale.x;
    saved.speed = Speed();
}

void FallingHazard::Take(const SavedHazard& saved) {
    // The saved scale is already the final one, so it replaces the template's instead of
    // multiplying it. Only x was kept, which makes the size uniform.
    object().localScale = pf::Vec3(saved.scale);
    Speed() = saved.speed;
}

void FallingHazard::Update() {
    if (mustBeDestroyed) return;
    const float step = Speed() * time().deltaTime;
    object().localPosition += FliesLeft() ? pf::Vec3(-step, 0, 0) : pf::Vec3(0, -step, 0);
    const pf::Vec2 size = view->ViewSize();
    // The corner is the lower left of the view. With a view 10 high and its bottom at -5, a
    // falling hazard is done at y -7. Only the edge it heads for is tested, so starting above the
    // screen does not end it.
    const pf::Vec3 corner = view->ViewportToWorld({0, 0});
    const pf::Vec3 at = object().position();
    const bool gone =
        FliesLeft() ? at.x <= corner.x - beyondScreen * size.x : at.y <= corner.y - beyondScreen * size.y;
    if (!gone) return;
    mustBeDestroyed = true;
    HideBody();
}

void caveEvent_boulder::InitializeBoulder() {
    SetUp();
    if (auto* dust = object().GetInChildren<pf::ParticleSystem>()) dust->Play();
}

void caveEvent_icycle::InitializeIcycle() {
    SetUp();
    if (auto* frost = object().GetInChildren<pf::ParticleSystem>()) frost->Play();
}

void caveEvent_bee::InitializeBee() { SetUp(); }

void caveEvent_showerGem::InitializeShowerGem() {
    SetUp();
    isBad = random().Range(0, 2) == 1;
}

void caveEvent_showerGem::Initialize() {
    object().Get<GemValueContainer>()->_value = coinValue;
    InitializeShowerGem();
}

void caveEvent_showerGem::Keep(SavedHazard& saved) const {
    FallingHazard::Keep(saved);
    saved.isBad = isBad;
}

void caveEvent_showerGem::Take(const SavedHazard& saved) {
    FallingHazard::Take(saved);
    isBad = saved.isBad;
}

// `isBad` must be settled by Initialize or Take before this runs, because the picture is not
// chosen again later.
void caveEvent_showerGem::Start() {
    if (auto* look = object().GetInChildren<pf::SpriteRenderer>(true))
        look->sprite = isBad ? badShowerGem : goodShowerGem;
}

// Picks a height on the screen and stores the clamped distance to it as a vertical rate, not as a
// position. With `orthographicSize` 5 the view is 10 high and r lies between 4 and 9. A cloud 4
// units below its target gets 1, its limit.
void DriftingHazard::UpdateRandomYMovement() {
    const float height = 2 * view->orthographicSize;
    const float r = random().Range(lowestTarget * height, highestTarget * height);
    const float target = view->ViewportToWorld({0, r / height}).y;
    randomYMovement = std::clamp(target - object().position().y, -yLimit_, yLimit_);
}

void DriftingHazard::Update() {
    // Passing false leaves `mustBeDestroyed` down during the shrink, so a fading cloud still
    // hurts. From scale 1 at 0.14 a second that lasts about 7 seconds.
    if (lifetime <= 0 && !isDying) {
        isDying = true;
        StartRoutine(Shrink(shrinkRate_, false));
    }
    if (isDying) return;
    // Counts frames, not seconds: a cloud with 180 takes a new height on the 181st call and drifts
    // straight left until then.
    if (++cyclesPassed > retargetFrames_) {
        UpdateRandomYMovement();
        cyclesPassed = 0;
    }
    object().localPosition += pf::Vec3(direction.x, randomYMovement, 0) * speed * time().deltaTime;
    lifetime -= time().deltaTime;
}

void caveEvent_miniTNT::ExplosionHappening() { Fizzle(); }

void caveEvent_miniTNT::Fizzle() {
    // Goes up before the shrink starts, since Update and the damage test both read it to avoid a
    // second one.
    mustBeDestroyed = true;
    StartRoutine(Shrink(tntShrink, true));
}

void caveEvent_miniTNT::Update() {
    if (!mustBeDestroyed && object().position().x < view->object().position().x - tntLeftBehind) Fizzle();
}

void caveEvent_toxicCrystal::Start() {
    // The pulse scales the child, which leaves the root's scale free for Shrink.
    if (auto* child = object().Child(0)) {
        childTransform = child;
        originalScale = child->localScale;
        // A random phase keeps neighbouring crystals from pulsing in step.
        phaseOffset = random().Range(0.0f, 2 * std::numbers::pi_v<float>);
    }
    lifetime = 0;
}

void caveEvent_toxicCrystal::Update() {
    lifetime += time().deltaTime;
    if (lifetime > crystalLife && !mustBeDestroyed) {
        mustBeDestroyed = true;
        StartRoutine(Shrink(crystalShrink, true));
    }
    if (childTransform && !mustBeDestroyed) {
        const float t = static_cast<float>(time().time);
        // Computed from the original scale each time, so errors do not build up. An amplitude of
        // 0.25 swings an original 1 between 0.75 and 1.25.
        childTransform->localScale =
            originalScale * (1 + scaleAmplitude * std::sin(t * scaleFrequency + phaseOffset));
    }
}

} // namespace delvari
