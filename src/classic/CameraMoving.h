#pragma once
#include "platform/core/Component.h"

namespace delvari::classic {

/// Follows the classic pickaxe along x in small fixed steps, slower than the pickaxe can go.
class CameraMoving : public pf::Component {
public:
    PF_NEEDS(pickaxe)
    pf::Ref<pf::Object> pickaxe;
    bool movingCameraRight = false;
    double forwardsMultiplier = static_cast<double>(0.65f);
    double backwardsMultiplier = static_cast<double>(-0.58f);

    static constexpr float stepLength = 0.035f;

    void FixedUpdate() override;
};

} // namespace delvari::classic
