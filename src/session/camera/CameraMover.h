#pragma once
#include "platform/core/Component.h"
#include "session/dive/HomeBaseHandler.h"

namespace delvari {

class TutorialHandler;

class CaveHandler;
class GroundInstantiator;
class PickaxePropertiesHandler;
class SaveFileHandler;
class TreasureHuntHandler;

/// Keeps the session camera on the pickaxe along the depth axis. The rig follows in physics steps,
/// with a dead zone and an eased step that grows with the pickaxe's speed; drawing interpolates it
/// between steps. After a restore it flies to the pickaxe and then lets the pickaxe go. It also drags
/// the barrier behind the home base.
class CameraMover : public pf::Component {
public:
    PF_NEEDS(groundHandler, fileAccess, caveComponent, pickaxeProperties, pickaxe, tutHandler,
             treasureHandler, barrier)
    pf::Ref<GroundInstantiator> groundHandler;
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<CaveHandler> caveComponent;
    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<TutorialHandler> tutHandler;          ///< The camera stays while its new-cave prompt shows...
    pf::Ref<TreasureHuntHandler> treasureHandler; ///< ...and while a found treasure's panel shows.

    bool movingCameraRight = false;
    float cameraDistance = 0; ///< The camera's x, kept while no ground is loading.
    float fastTravelVar = 0;  ///< The eased step of the follow.
    float distanceThreshold = 2;
    float speedFactor = 1; ///< Exponent of the distance in the flight's speed.
    float maxSpeed = 10;   ///< Units per second.
    float lerpSpeed = 0.05f;
    bool hyperTravel = false; ///< The flight to the pickaxe runs; saves refuse meanwhile.

    pf::Ref<pf::Object> barrier;
    float allowedDistanceToHomeBase = 10;
    /// Stands for the home base until it has a handler of its own.
    pf::Vec3 homeBasePosition = HomeBaseHandler::freshHomeBase;

    bool forbidMovingCamera = false;
    bool forbidMovingCamera_homeBaseSessionCoinCollection = false;
    double forwardsMultiplier = 0.6499999761581421;   ///< Dead-zone edge ahead of the camera.
    double backwardsMultiplier = -0.5799999833106995; ///< Dead-zone edge behind it.

    /// Puts the pickaxe at the home base and the camera over it at once (the out-of-bounds rescues).
    void SendPickaxeHome();
    bool BehindBarrier(const pf::Object& o) const { return o.position().x < barrier->position().x; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    float CameraX() const { return object().localPosition.x; }
    void SetCameraX(float x) { object().localPosition.x = x; }
    bool LoadingScreenShown() const;
    bool Held() const;
    float Pace() const;
    void EaseStep(float target);
    void HyperTravelStep();
    void ReleasePickaxe();
    void FollowStep();
};

} // namespace delvari
