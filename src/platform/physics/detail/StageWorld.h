#pragma once
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Body.h"
#include "platform/physics/detail/Contacts.h"

#include <memory>
#include <vector>

class b2World;

namespace pf {
class LayerTable;
class Stage;
} // namespace pf

namespace pf::detail {

class Relay;

/// The simulation of one stage: its Box2D world, its bodies' exchange of placement with their objects
/// and the touches waiting to be told.
class StageWorld {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    StageWorld(Stage& stage, const LayerTable& layers);
    ~StageWorld();
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    /// May no longer be alive: compare, don't follow, once the stage may be gone.
    Stage* stage() const { return stage_; }
    b2World& b2() const { return *world_; }
    ContactLedger& contacts() { return contacts_; }
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    /// Makes the solver body of `link` at its object's placement.
    void CreateBody(Body& link, BodyType type);
    /// Changes the solver's kind of body; its touches end and begin again in the next step.
    void ChangeType(Body& link, BodyType type);
    /// Ends the body's touches and removes it with its shapes.
    void DestroyBody(Body& link);
    /// Puts the body where its object is now.
    void Follow(Body& link);
    /// A shapeless static body that frozen axes are held against.
    b2Body& anchor();

    /// Moves bodies whose objects game code moved, refilters colliders whose layer changed, and sends
    /// bodies and colliders whose objects went to another stage to that stage's simulation.
    void SyncTransforms();
    /// Syncs, steps and writes the bodies' poses back to their objects.
    void Step(float step);
    void RefilterAll();
    bool empty() const;

private:
    void Rehome(const std::vector<Body*>& strays);

    Stage* stage_;
    std::vector<Body*> bodies_; ///< Kept apart from the solver's list so that a step's passes stay quick.
    ContactLedger contacts_;
    std::unique_ptr<Relay> relay_;
    std::unique_ptr<b2World> world_;
    b2Body* anchor_ = nullptr;
};

/// Writes a body's pose to its object and remembers it as synced.
void WritePose(Body& link);

} // namespace pf::detail
