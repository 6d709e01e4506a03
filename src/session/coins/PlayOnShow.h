#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Animator;
}

namespace delvari {

/// Replays a state of its animator each time its object is shown: the "+n" and "-n" texts and the level-up
/// panel are animated this way.
class PlayOnShow : public pf::Component {
public:
    PF_NEEDS(animator)
    pf::Ref<pf::Animator> animator;
    std::string state = "show";

    void OnEnable() override;
};

} // namespace delvari
