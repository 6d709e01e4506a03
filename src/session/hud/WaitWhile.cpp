#include "session/hud/WaitWhile.h"

#include "platform/animation/Animator.h"

namespace delvari {

void WaitWhile::Update() {
    auto* animator = object().Get<pf::Animator>();
    if (!animator) return;
    animator->speed = busy && animator->normalizedTime() <= 0 && busy() ? 0.0f : 1.0f;
}

} // namespace delvari
