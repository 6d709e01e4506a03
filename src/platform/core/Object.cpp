/*
 * Keeps an object's place in the tree, its activity, placement and components in step with the
 * World that owns it. The root, stage, tag and component lists it edits directly belong to that
 * World. Changes are stored in the object first and passed on to the World or the children
 * afterwards, because those read the new values back. World placement is computed from local
 * values up the parent chain at each call.
 */
#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

#include <algorithm>

namespace pf {

Object::Object(World& world, std::string name)
    : name(std::move(name)), world_(&world), stage_(&world.sceneStage()) {}

Object::~Object() = default;

void Object::SetTag(std::string tag) {
    if (tag == tag_) return;
    // The new tag is stored before indexing, since IndexTag reads it from the object and is told
    // only the old one.
    std::string old = std::exchange(tag_, std::move(tag));
    world_->IndexTag(*this, old);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

// Activity flows from parent to child, so the flag is stored before the children recompute theirs
// from it. An unchanged result ends the walk: switching on an object under an inactive parent
// changes only activeSelf_.
void Object::RefreshActivity() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_->ActivityChanged(*this);
    for (auto* child : children_)
        child->RefreshActivity();
}

Object* Object::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto* child : children_) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // A miss goes on to the next sibling of the same name: for "arm/hand" with two children
        // called arm, the second is searched if the first has no hand.
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
    // Taken before the tree changes, because it depends on the old parent.
    Affine world = WorldAffine();
    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = parent;
    (parent ? parent->children_ : world_->roots_).push_back(this);
    if (keepWorldPlacement) {
        Affine local = parent ? parent->WorldAffine().Inverse() * world : world;
        localPosition = local.t;
        Vec2 col0 = local.m[0];
        localRotation = std::atan2(col0.y, col0.x) * Rad2Deg;
        Vec2 lossy = parent ? parent->lossyScale() : Vec2(1);
        Vec2 mine = Vec2(glm::length(world.m[0]), glm::length(world.m[1]));
        // Divides the old world size by the new parent's: 6 under a parent scaled by 2 gives 3. A
        // parent scale of 0 gives 0 instead of a division by zero, and z is kept.
        localScale =
            Vec3(lossy.x != 0 ? mine.x / lossy.x : 0, lossy.y != 0 ? mine.y / lossy.y : 0, localScale.z);
    }
    Stage* stage = parent ? parent->stage_ : &world_->sceneStage();
    // An object that is the root of a stage stays in that stage wherever it is moved.
    for (auto& s : world_->stages_)
        if (s->root == this) stage = s.get();
    if (stage != stage_) SetStageRecursive(stage);
    RefreshActivity();
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after removal: moving A to 2 in A, B, C gives B, C, A, and larger
    // values also mean the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Affine Object::WorldAffine() const {
    Affine local = LocalAffine();
    return parent_ ? parent_->WorldAffine() * local : local;
}

void Object::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldAffine().Inverse().Apply(world) : world;
}

float Object::rotation() const {
    float r = localRotation;
    for (const Object* o = parent_; o; o = o->parent_)
        r += o->localRotation;
    return r;
}

void Object::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0);
}

Vec2 Object::lossyScale() const {
    Vec2 s(localScale.x, localScale.y);
    for (const Object* o = parent_; o; o = o->parent_)
        s *= Vec2(o->localScale.x, o->localScale.y);
    return s;
}

void Object::Teleported() { previousPose.reset(); }

Affine Object::DrawAffine() const {
    Affine local = LocalAffine();
    if (interpolate && previousPose) {
        float alpha = world_->time.fixedAlpha;
        Vec3 p = previousPose->position + (localPosition - previousPose->position) * alpha;
        float r = previousPose->rotation + WrapDegrees(localRotation - previousPose->rotation) * alpha;
        local = Affine::Make(p, r, localScale);
    }
    return parent_ ? parent_->DrawAffine() * local : local;
}

// Takes ownership and notes the component's places in the World's lists, so that Unlist can clear
// them. The owner is set before waking, because WakeComponent reads it. During a Build, waking is
// put off.
void Object::Attach(std::unique_ptr<Component> component, bool takesFrames) {
    Component* c = component.get();
    c->object_ = this;
    c->order_ = world_->nextOrder_++;
    components_.push_back(std::move(component));
    c->slot_ = world_->components_.size();
    world_->components_.push_back(c);
    if (takesFrames) {
        c->framedSlot_ = world_->framed_.size();
        world_->framed_.push_back(c);
    }
    if (world_->building_ > 0)
        world_->pendingWake_.push_back(c);
    else
        world_->WakeComponent(*c);
}

void Object::SetStageRecursive(Stage* stage) {
    stage_ = stage;
    // A child that is the root of its own stage is passed over with its whole subtree.
    for (auto* child : children_)
        if (!std::any_of(world_->stages_.begin(), world_->stages_.end(),
                         [child](auto& s) { return s->root == child; }))
            child->SetStageRecursive(stage);
}

} // namespace pf
