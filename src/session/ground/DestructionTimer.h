#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Destroys its object once its time has run out.
class DestructionTimer : public pf::Component {
public:
    float timeRemaining = 60; ///< Seconds.

    void Update() override;
};

} // namespace delvari
