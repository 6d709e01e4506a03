/*
 * Ties a collider to a physics body and keeps its Box2D fixtures in step with its object. Enabling
 * attaches it to the body of the nearest Rigidbody above, or to a static body it owns, and builds
 * the fixtures there; disabling undoes this and settles its contacts. Refresh either rebuilds the
 * shapes in place or, when the body no longer fits, detaches and attaches again. A null body_
 * means not in the simulation.
 */
#include "platform/physics/Collider.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ShapeSink.h"
#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {
namespace {

// The frame a body's shapes are placed in: its object's position and turn, without scale.
Affine BodyFrame(const Object& object) {
    detail::Pose pose = detail::PoseOf(object);
    return Affine::Make(Vec3(pose.position, 0), pose.rotation, Vec2(1));
}

Affine Translation(Vec2 offset) { return {glm::mat2(1.0f), Vec3(offset, 0)}; }

} // namespace

Collider::Collider() {
    static std::uint64_t made = 0;
    serial_ = ++made;
}
Collider::~Collider() { Unhook(); } // too late to tell anyone

void Collider::OnEnable() { Attach(); }
void Collider::OnDisable() { Detach(); }

void Collider::Attach() {
    if (body_) return;
    Physics* physics = Physics::Of(world());
    if (!physics) {
        log().Error("{} has a collider but the world has no physics", object().name);
        return;
    }
    if (Rigidbody* rigidbody = Rigidbody::Above(object())) {
        body_ = rigidbody->EnsureBody();
    } else {
        own_ = std::make_unique<detail::Body>();
        own_->object = &object();
        physics->WorldOf(stage()).CreateBody(*own_, BodyType::Static);
        body_ = own_.get();
    }
    if (!body_) return;
    body_->colliders.push_back(this);
    layer_ = LayerIndex(object().layer);
    BuildFixtures();
}

void Collider::Detach() {
    if (detail::StageWorld* world = Unhook()) world->contacts().Settle(*this);
}

// Returns the world it left, or null if it was not attached, which makes a repeated Detach
// harmless.
detail::StageWorld* Collider::Unhook() {
    if (!body_) return nullptr;
    // Both are read before own_ is reset, since body_ may point to that very body.
    detail::StageWorld* world = body_->world;
    Rigidbody* rigidbody = body_->rigidbody;
    if (own_) {
        world->DestroyBody(*own_); // quicker than taking its shapes off one by one
        own_.reset();
    } else {
        DestroyFixtures();
        std::erase(body_->colliders, this);
    }
    body_ = nullptr;
    fixtures_.clear();
    if (rigidbody) rigidbody->ApplyMass();
    return world;
}

// Only drops the pointers; no fixture is destroyed and own_ is left alone.
void Collider::Forget() {
    body_ = nullptr;
    fixtures_.clear();
}

void Collider::BuildFixtures() {
    // Applies right to left: offset, object placement, then into the body's frame. Without
    // rotation, for a body at (10, 0) and an object at (12, 0) with scale 2, offset (1, 0) lands
    // at (14, 0) in the world and (4, 0) on the body.
    Affine toBody = BodyFrame(*body_->object).Inverse() * object().WorldAffine() * Translation(offset_);
    detail::ShapeSink sink(*this, *body_->body, toBody);
    AddShapes(sink);
    if (body_->rigidbody) body_->rigidbody->ApplyMass();
}

void Collider::DestroyFixtures() {
    // The body keeps its shapes newest first: taking them off newest first finds each at once.
    for (auto it = fixtures_.rbegin(); it != fixtures_.rend(); ++it)
        body_->body->DestroyFixture(*it);
    fixtures_.clear();
}

// Stays on the same body and settles no contacts, unlike Detach followed by Attach.
void Collider::Reshape() {
    if (!body_) return;
    DestroyFixtures();
    BuildFixtures();
}

bool Collider::OnRightBody() const {
    if (!body_ || body_->world->stage() != &stage()) return false;
    Rigidbody* rigidbody = Rigidbody::Above(object());
    // With no Rigidbody above, only a body of its own is right; one still borrowed from a former
    // parent is not.
    return rigidbody ? body_->rigidbody == rigidbody : own_ != nullptr;
}

void Collider::Refresh() {
    if (!OnRightBody()) {
        Detach();
        if (isActiveAndEnabled()) Attach();
        return;
    }
    // Shapes are placed relative to the object's pose, so rebuilding them alone would not carry a
    // moved object's static body along.
    if (own_) own_->world->Follow(*own_);
    Reshape();
}

// Refilters after a change of layer; false when the object has left the stage `home`.
bool Collider::FollowObject(const Stage* home) {
    const Object& o = object();
    // layer_ is updated before Refilter, which has Box2D check the fixture's existing contacts
    // against the filter again.
    if (int layer = LayerIndex(o.layer); layer != layer_) {
        layer_ = layer;
        for (b2Fixture* fixture : fixtures_)
            fixture->Refilter();
    }
    return &o.stage() == home;
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

} // namespace pf
