/*
 * Ties a rigidbody component to its solver body through enabling, disabling, rebuilding and
 * destruction. The settings outlive the solver body and are written to each new one, after which
 * AdoptColliders gathers the colliders that belong to it. Disabling keeps the body and only takes
 * it out of the simulation, while Refresh and OnDestroy drop it. Whenever a body leaves, its
 * colliders are settled with the contacts afterwards, so that ended touches are dealt with in the
 * same call.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {
using detail::ToSolver;
namespace {

// Goes through the whole subtree, past children with rigidbodies of their own; AdoptColliders
// sorts those out.
void CollectColliders(const Object& root, std::vector<Ref<Collider>>& found) {
    for (auto& component : root.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) found.emplace_back(collider);
    for (const Object* child : root.children())
        CollectColliders(*child, found);
}

} // namespace

Rigidbody::Rigidbody(BodyType type) : body_(std::make_unique<detail::Body>()) { settings_.type = type; }

Rigidbody::~Rigidbody() {
    // After OnDestroy has dropped the body there is nothing left to do here.
    if (!solver()) return;
    for (Collider* collider : body_->colliders)
        collider->Forget();
    ReleaseFrozenAxes();
    body_->world->DestroyBody(*body_);
}

// The search begins at the object itself, so the nearest rigidbody wins. Dying ones are skipped,
// so colliders let go during destruction do not find their old body again.
Rigidbody* Rigidbody::Above(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        for (auto& component : o->components())
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && !rigidbody->dying_)
                return rigidbody;
    return nullptr;
}

b2Body* Rigidbody::solver() const { return body_->body; }

// ---------------------------------------------------------------- life

void Rigidbody::OnEnable() {
    EnsureBody();
    UpdateSimulated();
    AdoptColliders();
}

void Rigidbody::OnDisable() { UpdateSimulated(); }

void Rigidbody::OnDestroy() {
    // Must come before the colliders attach again: it hides this component from Above and stops
    // EnsureBody from making a new body.
    dying_ = true;
    auto colliders = DropBody();
    object().interpolate = false;
    if (object().destroying()) return; // its colliders go with it
    for (auto& collider : colliders)
        if (collider && collider->isActiveAndEnabled()) collider->Attach();
}

void Rigidbody::Refresh() {
    DropBody();
    // An inactive object stays without a body until OnEnable makes one.
    if (!object().activeInHierarchy()) return;
    EnsureBody();
    UpdateSimulated();
    AdoptColliders();
}

detail::Body* Rigidbody::EnsureBody() {
    // Calling this again is harmless: an existing body is returned without its settings being
    // applied anew.
    if (solver()) return body_.get();
    if (dying_) return nullptr;
    Physics* physics = Physics::Of(world());
    if (!physics) {
        log().Error("{} has a rigidbody but the world has no physics", object().name);
        return nullptr;
    }
    body_->object = &object();
    body_->rigidbody = this;
    physics->WorldOf(stage()).CreateBody(*body_, settings_.type);
    ApplySettings();
    return body_.get();
}

void Rigidbody::ApplySettings() {
    b2Body& b = *solver();
    b.SetGravityScale(settings_.gravityScale);
    b.SetLinearDamping(settings_.linearDamping);
    b.SetAngularDamping(settings_.angularDamping);
    b.SetSleepingAllowed(settings_.sleepingAllowed);
    b.SetFixedRotation(settings_.constraints.freezeRotation);
    b.SetLinearVelocity(ToSolver{settings_.velocity});
    // Settings hold degrees per second and the solver takes radians: 90 becomes about 1.57.
    b.SetAngularVelocity(settings_.angularVelocity * Deg2Rad);
    b.SetEnabled(settings_.simulated && isActiveAndEnabled());
    object().interpolate = settings_.type != BodyType::Static;
    HoldFrozenAxes();
    ApplyMass();
}

std::vector<Ref<Collider>> Rigidbody::DropBody() {
    if (!solver()) return {};
    // Copied before the list is cleared, both for settling the touches below and for the caller,
    // who may attach the colliders elsewhere.
    std::vector<Ref<Collider>> colliders(body_->colliders.begin(), body_->colliders.end());
    // Colliders forget their fixtures first, since Box2D frees a body's fixtures along with it.
    for (Collider* collider : body_->colliders)
        collider->Forget();
    body_->colliders.clear();
    ReleaseFrozenAxes();
    // Taken before the body is destroyed, because the contacts are still needed afterwards.
    detail::StageWorld& world = *body_->world;
    world.DestroyBody(*body_);
    for (auto& collider : colliders)
        if (collider) world.contacts().Settle(*collider);
    return colliders;
}

void Rigidbody::AdoptColliders() {
    if (!solver()) return;
    std::vector<Ref<Collider>> found;
    CollectColliders(object(), found);
    for (auto& collider : found) {
        if (!collider || !collider->isActiveAndEnabled() || collider->body_ == body_.get()) continue;
        // A collider under a nearer rigidbody belongs to that one and is left alone.
        if (Above(collider->object()) != this) continue;
        // The collider may still be on another body, which it has to leave before joining this
        // one.
        collider->Detach();
        collider->Attach();
    }
}

void Rigidbody::UpdateSimulated() {
    b2Body* b = solver();
    if (!b) return;
    bool on = settings_.simulated && isActiveAndEnabled();
    // With no change there are no touches to end, so nothing is settled.
    if (b->IsEnabled() == on) return;
    b->SetEnabled(on); // taking it out ends its touches
    if (on) return;
    // Settling can tell components of ended touches, and those may alter the body's collider list,
    // so the loop runs over a copy.
    std::vector<Ref<Collider>> colliders(body_->colliders.begin(), body_->colliders.end());
    for (auto& collider : colliders)
        if (collider) body_->world->contacts().Settle(*collider);
}

} // namespace pf
