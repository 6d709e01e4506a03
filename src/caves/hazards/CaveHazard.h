#pragma once
#include "platform/core/Component.h"

namespace pf {
class Camera;
}

namespace delvari {

/// What every hazard shares. A hazard that has left the screen, run out or been disarmed raises
/// `mustBeDestroyed` and hides its first child (its picture and the colliders that hurt); its root stays
/// in the cave until a reset removes it, and a flagged hazard is not saved.
class CaveHazard : public pf::Component {
public:
    bool mustBeDestroyed = false;

protected:
    /// Hides the first `children` children.
    void HideBody(int children = 1);
    /// Shrinks the whole object by `rate` a second until its x scale reaches 0, then hides its body. The
    /// flag goes up at once when `flagFirst`, so that it stops hurting while it visibly shrinks.
    pf::Routine Shrink(float rate, bool flagFirst, int children = 1);
    /// The camera the player looks through, or null.
    pf::Camera* MainCamera() const;
};

} // namespace delvari
