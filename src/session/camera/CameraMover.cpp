#include "session/camera/CameraMover.h"
#include "session/tutorial/TutorialHandler.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "save/SaveFileHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <algorithm>
#include <cmath>

namespace delvari {
namespace {

// The follow's steps, in units a physics step: from the slowest pickaxe to the fastest.
constexpr float forwardStep = 0.06f, forwardStepGain = 0.07f;
constexpr float backwardStep = 0.05f, backwardStepGain = 0.08f;
// Closer than these the follow only creeps; reached only with a narrower dead zone.
constexpr float forwardCreepBelow = 0.6f, backwardCreepAbove = -0.2f;
constexpr float creepStep = 0.01f;
// What each frame of the flight adds to the loading bar, and where it stops.
constexpr float flightBar = 0.2f, flightBarCap = 99;

} // namespace

bool CameraMover::LoadingScreenShown() const { return pf::Shown(fileAccess->loadingScreen); }

void CameraMover::Awake() {
    // Drawn between its last two physics steps, as the pickaxe is, so the view glides with it.
    object().interpolate = true;
}

void CameraMover::Update() {
    if (!groundHandler->loadingGroundData) {
        if (CameraX() < 0 && !hyperTravel) SetCameraX(0);
        cameraDistance = CameraX();
    }
    if (hyperTravel) HyperTravelStep();
    barrier->localPosition.x = homeBasePosition.x - allowedDistanceToHomeBase;
}

void CameraMover::HyperTravelStep() {
    const float target = pickaxe->position().x;
    const float d = std::abs(target - CameraX());
    if (d <= distanceThreshold) {
        ReleasePickaxe();
        return;
    }
    const float step = std::min(std::pow(d, speedFactor), maxSpeed) * time().deltaTime;
    SetCameraX(CameraX() + std::copysign(std::min(step, d), target - CameraX()));
    // The flight runs in frames, not steps: draw where it is.
    object().Teleported();
    if (LoadingScreenShown()) fileAccess->AddToLoadingBar(flightBar, flightBarCap);
}

void CameraMover::ReleasePickaxe() {
    caveComponent->changingCaves = false;
    if (auto* body = pickaxe->Get<pf::Rigidbody>()) body->SetSimulated(true);
    hyperTravel = false;
}

void CameraMover::SendPickaxeHome() {
    pickaxe->SetPosition(homeBasePosition);
    pickaxe->Teleported();
    SetCameraX(pickaxe->position().x);
    object().Teleported();
}

bool CameraMover::Held() const {
    return LoadingScreenShown() || hyperTravel || forbidMovingCamera ||
           forbidMovingCamera_homeBaseSessionCoinCollection ||
           treasureHandler->panel_treasureFound->activeInHierarchy() || tutHandler->NewCavePromptShown();
}

float CameraMover::Pace() const {
    if (pickaxeProperties->health <= 0) return 0;
    return std::clamp((pickaxeProperties->speed_level - 1) / (pickaxeProperties->maxLevel - 1), 0.0f, 1.0f);
}

void CameraMover::EaseStep(float target) {
    fastTravelVar += (target - fastTravelVar) * std::clamp(lerpSpeed, 0.0f, 1.0f);
}

void CameraMover::FixedUpdate() {
    if (Held()) return;
    FollowStep();
}

void CameraMover::FollowStep() {
    const float d = pickaxe->position().x - CameraX();
    const float s = Pace();
    if (d > forwardsMultiplier) {
        EaseStep(d > forwardCreepBelow ? forwardStep + forwardStepGain * s : 0);
        SetCameraX(CameraX() + (d > forwardCreepBelow ? fastTravelVar : creepStep));
        movingCameraRight = true;
    } else if (d < backwardsMultiplier && CameraX() > 0) {
        EaseStep(d < backwardCreepAbove ? backwardStep + backwardStepGain * s : 0);
        const float step = d < backwardCreepAbove ? fastTravelVar : creepStep;
        // Stop at the start of the ground rather than pass it and be pulled back.
        SetCameraX(std::max(CameraX() - step, 0.0f));
        movingCameraRight = false;
    } else {
        EaseStep(0);
        movingCameraRight = false;
    }
}

} // namespace delvari
