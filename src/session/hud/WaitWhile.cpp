/*
 * Sets the speed to 0 only at time zero; without a condition the animation runs.
 */
#include "session/hud/WaitWhile.h"

#include "platform/animation/Animator.h"

namespace delvari {

void WaitWhile::Update() {
    animator->speed = busy && animator->normalizedTime() <= 0 && busy() ? 0.0f : 1.0f;
}

} // namespace delvari
