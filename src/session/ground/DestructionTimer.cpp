#include "session/ground/DestructionTimer.h"

#include "platform/core/World.h"

namespace delvari {

void DestructionTimer::Update() {
    if (timeRemaining > 0) timeRemaining -= time().deltaTime;
    if (timeRemaining <= 0) world().Destroy(&object());
}

} // namespace delvari
