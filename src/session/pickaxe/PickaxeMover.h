#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Layers.h"

namespace pf {
class CircleCollider;
class Joystick;
class PolygonCollider;
class Rigidbody;
} // namespace pf

namespace delvari {

class BrkImpactSpawner;
class CameraMover;
class HomeBaseHandler;
class MenuScreenActivationDetector;
class PickaxePropertiesHandler;
class TNTHandler;
class TreasureHuntHandler;

/// Steers the session's pickaxe: the joystick moves it, a torque turns it toward the rotation control's
/// indicator, and turning is what mines. The bottom menu bar lives here because steering hides it.
class PickaxeMover : public pf::Component {
public:
    static constexpr float menuBarHideSeconds = 0.5f;

    PF_NEEDS(TNTComponent, menuDetector, impactSpawner, camMover, pickaxeProperties, homeBaseHandler,
             treasureHunt, r, impactCol_L, impactCol_R, circleCollider, circleCollider_small, pickaxeSprite,
             impactCol_L2, impactCol_R2, centerOfMass, flashlightObject, UIPanel, levelUpPanel, joystick,
             UI_rotationPickaxe)

    pf::Ref<TNTHandler> TNTComponent; ///< Placing or holding the detonator stops the pickaxe.
    pf::Ref<MenuScreenActivationDetector> menuDetector;
    pf::Ref<BrkImpactSpawner> impactSpawner; ///< The hit counter; carries the two impact colliders.
    pf::Ref<CameraMover> camMover;
    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<HomeBaseHandler> homeBaseHandler;  ///< Placing the base stops the pickaxe and keeps the bar away.
    pf::Ref<TreasureHuntHandler> treasureHunt; ///< Its start screen keeps the bar away.

    pf::Ref<pf::Rigidbody> r;
    pf::Ref<pf::PolygonCollider> impactCol_L, impactCol_R; ///< On the body: the head's two sides.
    pf::Ref<pf::Object> pickaxeSprite;                     ///< Carries the two circle colliders:
    pf::Ref<pf::CircleCollider> circleCollider;            ///< the core,
    pf::Ref<pf::CircleCollider> circleCollider_small;      ///< and the one about the head.
    pf::Ref<pf::Object> impactCol_L2, impactCol_R2;        ///< Shown and hidden with the impact colliders.
    pf::Ref<pf::Object> centerOfMass;
    pf::Ref<pf::Object> flashlightObject;
    bool moveToTarget = false; ///< Set once the player steers; cleared while a menu is open.
    pf::Vec3 defaultPos{0};
    float defaultRot = 0;

    pf::Ref<pf::Object> UIPanel; ///< The bottom menu bar.
    /// The small health bar beside the pickaxe, hidden while the player steers and by the panels that cover
    /// the play. The scene builds none, since mining never wears the pickaxe down: both stay empty.
    pf::Ref<pf::Object> dynamicHealthBar_heart, dynamicHealthBar_fillArea;
    float currentTime = 0; ///< Seconds before the menu bar may come back.
    pf::Ref<pf::Object> levelUpPanel;
    bool touchingUIButton = false; ///< A finger rests on a bottom-bar button; written every frame.
    bool blockUIMenuPanel_8Ball = false, blockUIMenuPanel_SOSO2 = false;

    pf::LayerMask groundLayer;
    bool isBlockedByCollision = false; ///< The core overlaps ground this physics step.
    pf::Ref<pf::Joystick> joystick;
    bool miningMode = false;                ///< Slow movement through ground.
    pf::Ref<pf::Object> UI_rotationPickaxe; ///< The indicator whose rotation the pickaxe follows.
    float cooldownTimer = 0;
    bool countingUp = false;
    float cooldownThreshold = 1;
    float activateMiningNotAfterXSeconds = 0.9f;

    /// Keeps the menu bar away for a moment.
    void HideMenuBar() { currentTime = menuBarHideSeconds; }
    /// Shows or hides the impact colliders and their companions together.
    void SetImpactColliders(bool enabled);
    bool ImpactCollidersEnabled() const;
    bool MenuActive() const;
    float movingSpeed() const { return movingSpeed_; }
    float rotationSpeed() const { return rotationSpeed_; }
    /// The torque that turns the body from `current` toward `target` degrees with this gain.
    static float TorqueToward(float current, float target, float gain);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Frame steps.
    void RescueOutOfBounds();
    void StopPickaxe();
    void TakeSteering();
    void ShowOrHideMenuBar(float dt);
    bool MenuBarMayShow() const;
    void TrackRotation();
    bool PlacingSomething() const;
    // Physics steps.
    bool MovementAllowed() const;
    float Speed() const;
    void Move();
    void Turn();

    float movingSpeed_ = 0;
    float rotationSpeed_ = 0;
    float previousRotation = 0, deltaRotation = 0;
};

} // namespace delvari
