#pragma once
#include "platform/core/Component.h"

namespace pf {
class Label;
}

namespace delvari {

/// The heads-up distance to the next checkpoint, with a notice once it is near.
class checkpointIndicator_Distance : public pf::Component {
public:
    PF_NEEDS(distanceText, pickaxe, checkpoint, notify_checkpoint)
    static constexpr float nearWithin = 15; ///< Metres at which the notice shows.

    pf::Ref<pf::Label> distanceText;
    pf::Ref<pf::Object> pickaxe, checkpoint, notify_checkpoint;

    void Update() override;
};

} // namespace delvari
