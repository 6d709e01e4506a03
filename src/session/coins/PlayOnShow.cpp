/*
 * Starts the animator's chosen state whenever the component is enabled.
 */
#include "session/coins/PlayOnShow.h"

#include "platform/animation/Animator.h"

namespace delvari {

void PlayOnShow::OnEnable() { animator->Play(state); }

} // namespace delvari
