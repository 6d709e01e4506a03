#pragma once
#include "platform/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2Joint;

namespace pf {

namespace detail {
struct Body;
class StageWorld;
} // namespace detail
class Collider;

enum class BodyType { Dynamic, Kinematic, Static };
/// A force acts over the step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// Directions a body may not move or turn in.
struct Constraints {
    bool freezeRotation = false;
    bool freezePositionX = false;
    bool freezePositionY = false;
    friend bool operator==(const Constraints&, const Constraints&) = default;
};

/// Makes its object a simulated body, with the colliders on it and below it as its shapes.
///
/// The body and the object's transform share one placement. After each step the body writes its pose
/// to the object (which is then drawn between steps). Game code may move the object at any time
/// (`SetPosition`, `SetRotation`): the change is noticed before the next step and the body jumps there,
/// keeping its velocity. Teleport does the same at once.
///
/// Angles are in degrees and angular velocities in degrees per second; torque is in newton metres.
/// Mass, inertia and centre of mass come from the colliders' density unless set here.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    /// The nearest rigidbody on `object` or above it: the one its colliders join.
    static Rigidbody* Above(const Object& object);

    BodyType bodyType() const { return settings_.type; }
    void SetBodyType(BodyType type);

    // --- mass
    float mass() const;
    void SetMass(float mass);
    float inertia() const; ///< About the centre of mass.
    void SetInertia(float inertia);
    Vec2 centerOfMass() const; ///< In the body's own space.
    void SetCenterOfMass(Vec2 local);
    Vec2 worldCenterOfMass() const;
    /// Drops the mass, inertia and centre set here, taking them from the colliders again.
    void UseAutomaticMass();

    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    float linearDamping() const { return settings_.linearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return settings_.angularDamping; }
    void SetAngularDamping(float damping);

    // --- motion
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    Vec2 position() const;
    float rotation() const;
    /// Moves the body to `world` over the next step, sweeping into what lies between (a kinematic
    /// mover's way of pushing things). Its velocity is as before once the step is done.
    void MovePosition(Vec2 world);
    void MoveRotation(float worldDegrees);
    /// Puts body and object at this placement now, with no sweep in between.
    void Teleport(Vec2 world, float worldDegrees);

    // --- simulation
    Constraints constraints() const { return settings_.constraints; }
    void SetConstraints(Constraints constraints);
    bool simulated() const { return settings_.simulated; }
    /// A body out of the simulation stands still, touches nothing and is not found by queries. Taking it
    /// out ends its touches at once.
    void SetSimulated(bool simulated);
    bool sleepingAllowed() const { return settings_.sleepingAllowed; }
    void SetSleepingAllowed(bool allowed);
    bool IsSleeping() const;
    void WakeUp();
    /// The solver's pairs of one of its shapes and another body's whose bounds overlap, touching or not.
    int ContactCount() const;

    /// Rebuilds the body and its colliders in the object's current stage and placement.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class detail::StageWorld;

    struct Settings {
        BodyType type = BodyType::Dynamic;
        float gravityScale = 1;
        float linearDamping = 0;
        float angularDamping = 0.05f;
        Constraints constraints;
        bool simulated = true;
        bool sleepingAllowed = true;
        Vec2 velocity{0};
        float angularVelocity = 0; ///< Degrees per second.
        std::optional<float> mass, inertia;
        std::optional<Vec2> centerOfMass;
    };
    struct Move {
        std::optional<Vec2> position;
        std::optional<float> rotation;
        Vec2 velocity{0};
        float angularVelocity = 0;
    };

    detail::Body* EnsureBody();
    void ApplySettings();
    void ApplyMass();
    void UpdateSimulated();
    void HoldFrozenAxes();
    void ReleaseFrozenAxes();
    void AdoptColliders();
    std::vector<Ref<Collider>> DropBody();
    void BeforeStep(float step);
    void AfterStep();
    void Followed();
    b2Body* solver() const;

    Settings settings_;
    Move move_;
    std::unique_ptr<detail::Body> body_;
    b2Joint* freezeJoint_ = nullptr;
    bool dying_ = false;
};

} // namespace pf
