#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Destroys its object once its time has run out, or at once when its body is wedged into others.
class DestructionTimer : public pf::Component {
public:
    float timeRemaining = 60; ///< Seconds.
    /// A body with more pairs of overlapping shapes than this is wedged, as when the pickaxe shoves a large
    /// broken-off piece into the rock: the solver's work grows with the square of the pairs, seconds a
    /// step at tens of thousands, while a piece lying in a tunnel has a few hundred to two thousand.
    static inline int wedgedContacts = 3000;

    void Update() override;
};

} // namespace delvari
