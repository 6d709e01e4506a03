#include "platform/physics/Physics.h"

#include "platform/physics/detail/StageWorld.h"

#include <algorithm>

namespace pf {
namespace {

// The stage a simulation belongs to, while it is there.
const Stage* HomeOf(const World& world, const detail::StageWorld& sim) {
    for (auto& stage : world.stages())
        if (stage.get() == sim.stage()) return stage.get();
    return nullptr;
}

} // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collide(a, b) == collide) return;
    layers_.SetCollision(a, b, collide);
    for (auto& world : worlds_)
        world->RefilterAll();
}

detail::StageWorld& Physics::WorldOf(Stage& stage) {
    if (auto* found = FindWorld(stage)) return *found;
    worlds_.push_back(std::make_unique<detail::StageWorld>(stage, layers_));
    return *worlds_.back();
}

detail::StageWorld* Physics::FindWorld(const Stage& stage) const {
    for (auto& world : worlds_)
        if (world->stage() == &stage) return world.get();
    return nullptr;
}

void Physics::SetGravity(Stage& stage, Vec2 gravity) { WorldOf(stage).SetGravity(gravity); }

Vec2 Physics::gravity(const Stage& stage) const {
    auto* world = FindWorld(stage);
    return world ? world->gravity() : Vec2(0);
}

void Physics::SyncTransforms(const Stage& stage) {
    if (auto* world = FindWorld(stage)) world->SyncTransforms();
}

void Physics::OnInput(World& world) {
    retired_.clear();
    // A running stage's simulation sends bodies that left it on at its next step; these are not stepped.
    for (std::size_t i = 0; i < worlds_.size(); ++i) { // may grow as bodies move on
        const Stage* home = HomeOf(world, *worlds_[i]);
        if (!home || home->suspended()) worlds_[i]->SyncTransforms();
    }
    std::erase_if(worlds_, [&](auto& sim) { return !HomeOf(world, *sim) && sim->empty(); });
}

void Physics::OnFixedStep(World& world, float step) {
    std::vector<detail::StageWorld*> running;
    for (auto& stage : world.stages())
        if (auto* sim = FindWorld(*stage); sim && !stage->suspended()) running.push_back(sim);
    for (auto* sim : running)
        sim->Step(step);
    for (auto* sim : running)
        sim->contacts().DeliverChanged();
}

void Physics::OnSceneUnloaded(World&) {
    // This may be called from a touch being told: the simulations are freed at the next frame.
    for (auto& world : worlds_)
        retired_.push_back(std::move(world));
    worlds_.clear();
}

} // namespace pf
