#pragma once
#include "platform/core/Component.h"

#include <string>

namespace delvari {

/// Replays a state of its object's animator each time the object is shown: the "+n" and "-n" texts and
/// the level-up panel are animated this way.
class PlayOnShow : public pf::Component {
public:
    std::string state = "show";

    void OnEnable() override;
};

} // namespace delvari
