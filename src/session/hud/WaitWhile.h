#pragma once
#include "platform/core/Component.h"

#include <functional>

namespace pf {
class Animator;
}

namespace delvari {

/// Keeps its object's animation at its start while `busy` holds: two cards that come together take turns
/// in one place. Once begun, the animation plays on.
class WaitWhile : public pf::Component {
public:
    PF_NEEDS(animator)
    pf::Ref<pf::Animator> animator;
    std::function<bool()> busy;

    void OnEnable() override { Update(); }
    void Update() override;
};

} // namespace delvari
