/*
 * Runs a countdown down by frame time and destroys the object at zero.
 */
#include "session/ground/DestructionTimer.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace delvari {

void DestructionTimer::Update() {
    if (timeRemaining > 0) timeRemaining -= time().deltaTime;
    // Checked before the test below, so a wedged body goes in this same update.
    if (const auto* body = object().Get<pf::Rigidbody>(); body && body->ContactCount() > wedgedContacts)
        timeRemaining = 0;
    if (timeRemaining <= 0) world().Destroy(&object());
}

} // namespace delvari
