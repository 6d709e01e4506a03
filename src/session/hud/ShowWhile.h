#pragma once
#include "platform/core/Component.h"

#include <functional>

namespace delvari {

/// Shows `target` exactly while `when` holds, as each frame is drawn; it sits on an object that stays shown.
class ShowWhile : public pf::Component {
public:
    PF_NEEDS(target)
    pf::Ref<pf::Object> target;
    std::function<bool()> when; ///< Set with the target.

    void LateUpdate() override;
};

} // namespace delvari
