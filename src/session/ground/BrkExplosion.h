#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Layers.h"
#include "session/ground/BrkDestructible.h"

namespace delvari {

/// A mining hit's blast: cuts its stamp into the ground once, then pushes loose pieces away with rays.
class BrkExplosion : public pf::Component {
public:
    pf::LayerMask Mask;
    bool Stamp = true;
    const BrkShape* StampShape = nullptr; ///< The hole's alpha shape.
    pf::Color StampColor{1, 1, 1, 1};
    pf::Vec2 StampSize{1, 1}; ///< World units.
    bool StampRandomDirection = true;
    bool Raycast = true;
    float RaycastRadius = 1;
    int RaycastCount = 32;
    float ForcePerRay = 1;
    float DamagePerRay = 1; ///< Nothing reacts to it yet.

    void Start() override;

private:
    void CutGround();
    /// Waits for the frame's cut to split its pieces off, then pushes them.
    pf::Routine PushLooseBodies();
    void CastRays();
};

} // namespace delvari
