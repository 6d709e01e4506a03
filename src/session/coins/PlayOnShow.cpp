#include "session/coins/PlayOnShow.h"

#include "platform/animation/Animator.h"

namespace delvari {

void PlayOnShow::OnEnable() {
    if (auto* animator = object().Get<pf::Animator>()) animator->Play(state);
}

} // namespace delvari
