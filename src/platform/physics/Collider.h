#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

#include <memory>
#include <vector>

class b2Fixture;

namespace pf {

class Rigidbody;
namespace detail {
struct Body;
class Relay;
class ShapeSink;
class StageWorld;
} // namespace detail

/// A solid or trigger outline on its object. It joins the nearest Rigidbody on its object or above it,
/// or stands as a static body of its own. Its shapes take the object's placement and scale relative to
/// that body when built: after reparenting it, or scaling or moving it within its body, call Refresh().
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return material_.trigger; }
    /// A trigger reports overlaps and pushes nothing. Changing it ends the current touches at once.
    void SetTrigger(bool trigger);
    float density() const { return material_.density; }
    void SetDensity(float density);
    float friction() const { return material_.friction; }
    void SetFriction(float friction);
    float bounciness() const { return material_.bounciness; }
    void SetBounciness(float bounciness);
    /// Where the shape sits in the object's own (scaled) space.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// The world box around the shapes as simulated (a thin skin included); empty at the object when
    /// the collider is not in the simulation.
    Bounds bounds() const;
    /// Whether the point is inside one of the solid shapes (edges have no inside).
    bool OverlapPoint(Vec2 world) const;
    Rigidbody* attachedRigidbody() const;
    /// Shapes in the simulation: slivers are dropped, outlines may be cut into convex pieces.
    std::size_t shapeCount() const { return fixtures_.size(); }
    /// Rebuilds the shapes with the object's current placement, scale and body.
    void Refresh();
    std::uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    /// Adds the shapes in the object's own space, before the offset.
    virtual void AddShapes(detail::ShapeSink& sink) const = 0;
    /// Replaces the shapes after a change of outline. Touches carry on where the new outline still
    /// touches; the rest end after the next step.
    void Reshape();

private:
    friend class Rigidbody;
    friend class detail::Relay;
    friend class detail::ShapeSink;
    friend class detail::StageWorld;

    struct Material {
        float density = 1;
        float friction = 0.4f;
        float bounciness = 0;
        bool trigger = false;
    };

    void Attach();
    void Detach();
    detail::StageWorld* Unhook();
    void Forget();
    void BuildFixtures();
    void DestroyFixtures();
    void ApplyMaterial();
    bool FollowObject(const Stage* home);
    bool OnRightBody() const;

    Material material_;
    std::uint64_t serial_; ///< Creation order: the elder of two touching colliders hears first.
    Vec2 offset_{0};
    int layer_ = 0; ///< The layer the shapes were last filtered with.
    detail::Body* body_ = nullptr;
    std::unique_ptr<detail::Body> own_; ///< The static body of a collider with no Rigidbody above.
    std::vector<b2Fixture*> fixtures_;
};

} // namespace pf
