#pragma once
#include "platform/core/Component.h"

namespace pf {
class Camera;
}

namespace delvari {

/// One saved hazard: where it was and what it carries that a new one would draw afresh.
struct SavedHazard {
    pf::Vec3 position{0};
    float scale = 1;     ///< Falling and flying kinds.
    float speed = 0;     ///< Falling and flying kinds.
    bool isBad = false;  ///< Shower gems.
    float rotation = 0;  ///< Shards and mini TNTs, degrees about z.
    float lifetime = 35; ///< Sandstorms, alien orbs and clouds.
};

/// What every hazard shares. A hazard that has left the screen, run out or been disarmed raises
/// `mustBeDestroyed` and hides its first child (its picture and the colliders that hurt); its root stays
/// in the cave until a reset removes it, and a flagged hazard is not saved.
class CaveHazard : public pf::Component {
public:
    PF_NEEDS(view)
    bool mustBeDestroyed = false;
    pf::Ref<pf::Camera> view; ///< The camera of the classic loop, the screen the hazard crosses.

    /// The draws a new hazard takes when the scheduler has just made it, and its sound; a restored one
    /// brings them from its save instead, and comes quietly.
    virtual void Initialize() { Announce(); }
    /// Writes what a save keeps of this hazard beyond its place, size and turn.
    virtual void Keep(SavedHazard&) const {}
    /// Gives a restored hazard back what `Keep` wrote.
    virtual void Take(const SavedHazard&) {}

protected:
    /// Plays the sound on its body, if its kind has one.
    void Announce();
    /// Hides the first `children` children.
    void HideBody(int children = 1);
    /// Shrinks the whole object by `rate` a second until its x scale reaches 0, then hides its body. The
    /// flag goes up at once when `flagFirst`, so that it stops hurting while it visibly shrinks.
    pf::Routine Shrink(float rate, bool flagFirst, int children = 1);
};

} // namespace delvari
