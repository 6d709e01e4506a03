#pragma once
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Collider;
namespace detail {
class StageWorld;
}

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Include };

/// Rigid-body physics for the world: one simulation a stage, with no gravity until a stage is given
/// some. Each physics step it steps every running stage's simulation, writes the bodies' poses to their
/// objects, and then tells of the touches that began and ended (OnTriggerEnter/Exit,
/// OnCollisionEnter/Exit on every component of both objects, and of the body's object when the
/// collider is on a child of it). A suspended stage's bodies stand still.
///
/// Touches are told after the step that found them, never from inside the solver. Two colliders touch
/// while any of their shapes do, and one of them must be on a dynamic body. A touch ends at once, in
/// the call that did it, when a collider is hidden or disabled or its body taken out of the simulation;
/// when a collider is destroyed, as it goes. An object being destroyed hears nothing more itself.
///
/// Queries see the bodies where the last step (or SyncTransforms) left them.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    /// The world's physics, or null when none was added.
    static Physics* Of(const World& world) { return world.system<Physics>(); }

    // --- layers
    const LayerTable& layers() const { return layers_; }
    void NameLayer(int layer, std::string name) { layers_.Name(layer, std::move(name)); }
    /// The layer with that name, or -1.
    int LayerFromName(std::string_view name) const { return layers_.FromName(name); }
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const { return layers_.MaskOf(names); }
    /// Whether colliders on these layers touch; current touches between them end after the next step.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    // --- stages
    void SetGravity(Stage& stage, Vec2 gravity);
    Vec2 gravity(const Stage& stage) const;
    /// Moves bodies whose objects game code moved, now rather than at the next step.
    void SyncTransforms(const Stage& stage);

    // --- queries
    std::vector<Collider*> OverlapCircle(const Stage& stage, Vec2 centre, float radius, LayerMask mask = {},
                                         Triggers triggers = Triggers::Ignore) const;
    Collider* OverlapPoint(const Stage& stage, Vec2 point, LayerMask mask = {},
                           Triggers triggers = Triggers::Ignore) const;
    /// The nearest collider along the ray. A ray that starts inside a shape does not hit that shape.
    std::optional<RayHit> Raycast(const Stage& stage, Vec2 origin, Vec2 direction, float distance,
                                  LayerMask mask = {}, Triggers triggers = Triggers::Ignore) const;
    /// Every collider along the ray, nearest first, each once.
    std::vector<RayHit> RaycastAll(const Stage& stage, Vec2 origin, Vec2 direction, float distance,
                                   LayerMask mask = {}, Triggers triggers = Triggers::Ignore) const;

    // --- the frame
    void OnInput(World& world) override;
    void OnFixedStep(World& world, float step) override;
    void OnSceneUnloaded(World& world) override;

    /// The stage's simulation, made when first needed.
    detail::StageWorld& WorldOf(Stage& stage);
    detail::StageWorld* FindWorld(const Stage& stage) const;

private:
    LayerTable layers_;
    std::vector<std::unique_ptr<detail::StageWorld>> worlds_;
    std::vector<std::unique_ptr<detail::StageWorld>> retired_; ///< Freed once no call can be inside them.
};

} // namespace pf
