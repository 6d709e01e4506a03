#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Collision.h"

namespace delvari {

/// Passes its object's collisions on to whoever listens, so that a rule on the object can take them
/// while it is enabled and let go of them while it is not.
class BrkCollisionHandler : public pf::Component {
public:
    pf::Event<const pf::Collision&> OnCollision; ///< Every collision enter, while the relay is enabled.

    void OnCollisionEnter(const pf::Collision& collision) override { OnCollision(collision); }
};

} // namespace delvari
