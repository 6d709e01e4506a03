/*
 * Runs one stage's solver world and keeps its bodies and their objects in one place. Step carries
 * game code's moves into the solver, lets the rigidbodies prepare, advances the world and has them
 * write their poses back; the synced pose in each Body is what tells a game move from a solver
 * one. Relay feeds contacts to the ledger without calling game code. Both bodies_ and the solver
 * hold the addresses of Body links, so a link must not move until DestroyBody.
 */
#include "platform/physics/detail/StageWorld.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

#include <box2d/box2d.h>

namespace pf::detail {
namespace {

// NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps our pointer as a whole number
Body* LinkOf(b2Body* body) { return reinterpret_cast<Body*>(body->GetUserData().pointer); }

// The velocity is that of the body's centre of mass; its spin at the point of contact is not
// included.
Toucher ToucherOf(b2Fixture* fixture) {
    Body* link = LinkOf(fixture->GetBody());
    return {ColliderOf(fixture), link->object, link->rigidbody,
            FromSolver(fixture->GetBody()->GetLinearVelocity())};
}

Touch TouchOf(b2Contact* contact) {
    Touch touch{{ToucherOf(contact->GetFixtureA()), ToucherOf(contact->GetFixtureB())}};
    touch.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    touch.pointCount = contact->GetManifold()->pointCount;
    // The solver gives sensors no contact points, and without points it would leave the world
    // manifold's normal unset. Such a touch keeps a zero normal.
    if (touch.pointCount == 0) return touch;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.normal = FromSolver(manifold.normal);
    for (int i = 0; i < touch.pointCount; ++i)
        touch.points[i] = FromSolver(manifold.points[i]);
    return touch;
}

b2BodyType SolverType(BodyType type) {
    switch (type) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    default:
        return b2_staticBody;
    }
}

} // namespace

/// Hears the solver during a step: writes touches down and asks the layer table which shapes meet.
class Relay final : public b2ContactListener, public b2ContactFilter {
public:
    Relay(ContactLedger& ledger, const LayerTable& layers) : ledger_(ledger), layers_(layers) {}
    void BeginContact(b2Contact* contact) override { ledger_.Began(TouchOf(contact)); }
    void EndContact(b2Contact* contact) override { ledger_.Ended(TouchOf(contact)); }
    // Replaces the solver's default test on category and mask bits. Pairs already made are not
    // asked about again until they are refiltered, so a changed layer needs RefilterAll or the
    // like.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers_.Collide(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
    }

private:
    ContactLedger& ledger_;
    const LayerTable& layers_;
};

Pose PoseOf(const Object& object) {
    // Without a parent the local placement is the world one.
    if (!object.parent()) return {{object.localPosition.x, object.localPosition.y}, object.localRotation};
    Vec3 p = object.position();
    return {{p.x, p.y}, object.rotation()};
}

void WritePose(Body& link) {
    Object& object = *link.object;
    Vec2 p = FromSolver(link.body->GetPosition());
    object.SetPosition({p.x, p.y, object.position().z});
    object.SetRotation(link.body->GetAngle() * Rad2Deg);
    // Read back from the object and not taken from the solver: rounding on the way through the
    // transform could make the two differ, and SyncTransforms, which compares exactly, would take
    // that for a move by game code.
    link.synced = PoseOf(object);
}

StageWorld::StageWorld(Stage& stage, const LayerTable& layers)
    : stage_(&stage), relay_(std::make_unique<Relay>(contacts_, layers)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // The solver keeps bare pointers to the relay, which must outlive every use of the world that
    // can report a contact.
    world_->SetContactListener(relay_.get());
    world_->SetContactFilter(relay_.get());
    // Bodies move by discrete steps. Nothing here is fast enough to pass through solid rock in a step (the
    // pickaxe moves at most a pixel of ground), and sweeping a broken-off piece of hundreds of pixel-sized
    // shapes that the pickaxe wedges against the rock costs the solver seconds a step.
    world_->SetContinuousPhysics(false);
}

StageWorld::~StageWorld() = default;

Vec2 StageWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void StageWorld::SetGravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

void StageWorld::CreateBody(Body& link, BodyType type) {
    link.world = this;
    // Recorded at creation, so the first SyncTransforms does not see a move.
    link.synced = PoseOf(*link.object);
    b2BodyDef def;
    def.type = SolverType(type);
    def.position.Set(link.synced.position.x, link.synced.position.y);
    def.angle = link.synced.rotation * Deg2Rad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&link);
    link.body = world_->CreateBody(&def);
    link.index = bodies_.size();
    bodies_.push_back(&link);
}

void StageWorld::ChangeType(Body& link, BodyType type) { link.body->SetType(SolverType(type)); }

void StageWorld::DestroyBody(Body& link) {
    if (!link.body) return;
    // Touches that end here reach the relay at once, and it reads the link through the body's user
    // data, so the link must still be whole.
    world_->DestroyBody(link.body);
    link.body = nullptr;
    // The last body fills the gap: removing A from [A, B, C] gives [C, B], with C's index now 0.
    // This reorders bodies_, so it must not happen while the list is being walked.
    bodies_[link.index] = bodies_.back();
    bodies_[link.index]->index = link.index;
    bodies_.pop_back();
}

// Made on first use: a default body is static, at the origin and without shapes. It is not in
// bodies_, so syncing and empty() pass over it.
b2Body& StageWorld::anchor() {
    if (!anchor_) {
        b2BodyDef def;
        anchor_ = world_->CreateBody(&def);
    }
    return *anchor_;
}

// SetTransform jumps without a sweep and leaves the velocity alone. Followed comes after it
// because the freeze joint is built at the body's current position.
void StageWorld::Follow(Body& link) {
    link.synced = PoseOf(*link.object);
    link.body->SetTransform(ToSolver{link.synced.position}, link.synced.rotation * Deg2Rad);
    if (link.rigidbody) link.rigidbody->Followed();
}

void StageWorld::SyncTransforms() {
    std::vector<Body*> strays;
    for (Body* link : bodies_) {
        // Gathered with |= and not ||, so that FollowObject runs for every collider even once the
        // body is known to be a stray.
        bool stray = &link->object->stage() != stage_;
        for (Collider* collider : link->colliders)
            stray |= !collider->FollowObject(stage_);
        if (stray) strays.push_back(link);
        if (PoseOf(*link->object) != link->synced) Follow(*link);
    }
    // Left until the walk is over, since a Refresh can add and remove bodies.
    if (!strays.empty()) Rehome(strays);
}

void StageWorld::Rehome(const std::vector<Body*>& strays) {
    // Refs are taken for all strays before the first Refresh, which may destroy links or
    // components that the later ones would need.
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Collider>> colliders;
    for (Body* link : strays) {
        // A rigidbody that changed stage moves whole. Otherwise only those colliders that left are
        // refreshed, and the body stays.
        if (link->rigidbody && &link->object->stage() != stage_) {
            bodies.emplace_back(link->rigidbody); // its colliders go along
            continue;
        }
        for (Collider* collider : link->colliders)
            if (&collider->object().stage() != stage_) colliders.emplace_back(collider);
    }
    for (auto& rigidbody : bodies)
        if (rigidbody) rigidbody->Refresh();
    for (auto& collider : colliders)
        if (collider) collider->Refresh();
}

void StageWorld::Step(float step) {
    // Comes before BeforeStep, so that move targets are measured from where game code last put the
    // body.
    SyncTransforms();
    for (Body* link : bodies_)
        if (link->rigidbody) link->rigidbody->BeforeStep(step);
    world_->Step(step, VelocityIterations, PositionIterations);
    for (Body* link : bodies_)
        if (link->rigidbody) link->rigidbody->AfterStep();
}

// The solver marks the shapes' present contacts for a new test and looks for new pairs, so the
// effect shows at the next step.
void StageWorld::RefilterAll() {
    for (Body* link : bodies_)
        for (Collider* collider : link->colliders)
            for (b2Fixture* fixture : collider->fixtures_)
                fixture->Refilter();
}

bool StageWorld::empty() const { return bodies_.empty(); }

} // namespace pf::detail
