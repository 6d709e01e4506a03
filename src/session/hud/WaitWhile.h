#pragma once
#include "platform/core/Component.h"

#include <functional>

namespace delvari {

/// Keeps its object's animation at its start while `busy` holds: two cards that come together take turns
/// in one place. Once begun, the animation plays on.
class WaitWhile : public pf::Component {
public:
    std::function<bool()> busy;

    void OnEnable() override { Update(); }
    void Update() override;
};

} // namespace delvari
