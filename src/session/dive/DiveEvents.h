#pragma once
#include "platform/core/Event.h"

namespace delvari {

/// What happens to a dive's coins, for whoever keeps count.
struct DiveEvents {
    /// Raised with the pocket coins a failed dive took.
    static pf::Event<int> OnPocketLost;
};

} // namespace delvari
