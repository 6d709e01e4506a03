#pragma once
#include "platform/core/Component.h"

namespace pf {
class Image;
}

namespace delvari {

class PickaxeMover;

/// The mining-cooldown ring under the finger: it fills while the pickaxe's mining cooldown runs.
class not_mining : public pf::Component {
public:
    pf::Ref<PickaxeMover> pickMover;
    pf::Ref<pf::Object> pickaxeIcon;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Show(bool shown);
    pf::Ref<pf::Image> circleImage;
    float circleFillAmount = 0;
};

} // namespace delvari
