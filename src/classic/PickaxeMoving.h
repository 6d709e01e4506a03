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

} // namespace delvari

namespace delvari::classic {

/// The classic pickaxe: while a finger is down during a run it goes where the stick points and spins
/// on its own, its spin turning back at every counted hit and whenever it is stuck. It never goes more
/// than `allowedBackDistance` left of the farthest it reached.
class PickaxeMoving : public pf::Component {
public:
    PF_NEEDS(impactSpawner, r, impactCol_L, impactCol_R, pickaxeSprite, circleCollider, circleCollider_small,
             impactCol_L2, impactCol_R2, flashlightObject, joystick)
    pf::Ref<BrkImpactSpawner> impactSpawner;
    float movingSpeed = 0;
    float rotationSpeed = 0;
    pf::Ref<pf::Rigidbody> r;
    pf::Ref<pf::PolygonCollider> impactCol_L, impactCol_R;
    pf::Ref<pf::Object> pickaxeSprite;
    pf::Ref<pf::CircleCollider> circleCollider, circleCollider_small;
    pf::Ref<pf::Object> impactCol_L2, impactCol_R2;
    pf::Ref<pf::Object> flashlightObject;
    bool moveToTarget = false;
    pf::Vec3 defaultPos{0};
    float defaultRot = 0;
    float previousRotation = 0;
    float deltaRotation = 0;
    float lastCheckTime = -1;
    float lastZRotation = 0;
    float rotationChangeThreshold = 10;
    pf::LayerMask groundLayer;
    bool isBlockedByCollision = false;
    pf::Ref<pf::Joystick> joystick;
    bool miningMode = false;
    bool rotatePickaxe = true;
    float allowedBackDistance = 8;
    std::string boundaryPrefab;         ///< A marker of the left boundary, if one is wanted.
    pf::Ref<pf::Object> boundaryMarker; ///< The marker, if any: none without `boundaryPrefab`.
    float maxXReached = 0;

    static constexpr pf::Vec3 startPosition{3.453f, -0.555f, 0};

    void ResetPickaxePos();
    void ToggleRotatingPickaxe() { rotatePickaxe = !rotatePickaxe; }
    /// Units a second and the torque before doubling, at a speed level.
    static float MoveSpeed(int speedLevel);
    static float SpinTorque(int speedLevel);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Touched() const;
    void StopPickaxe();
    void SwitchImpact(bool on);
};

} // namespace delvari::classic
