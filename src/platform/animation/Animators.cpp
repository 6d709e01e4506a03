#include "platform/animation/Animator.h"

#include <algorithm>

namespace pf {

void Animators::Add(Animator& animator) { animators_.push_back(&animator); }

void Animators::Remove(Animator& animator) {
    // While stepping, the list keeps its length; the hole goes afterwards.
    std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
    if (!stepping_) std::erase(animators_, nullptr);
}

void Animators::OnAnimate(World&, float dt) {
    stepping_ = true;
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]; a && !a->stage().suspended()) a->Advance(dt);
    stepping_ = false;
    std::erase(animators_, nullptr);
}

} // namespace pf
