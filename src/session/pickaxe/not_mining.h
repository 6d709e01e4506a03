#pragma once
#include "platform/core/Component.h"

namespace pf {
class Canvas;
class Image;
} // namespace pf

namespace delvari {

class PickaxeMover;

/// The mining-cooldown ring under the finger: it fills while the pickaxe's mining cooldown runs.
class not_mining : public pf::Component {
public:
    PF_NEEDS(pickMover, pickaxeIcon, circleImage, canvas)
    pf::Ref<PickaxeMover> pickMover;
    pf::Ref<pf::Object> pickaxeIcon;
    pf::Ref<pf::Image> circleImage; ///< The ring, on this object.
    pf::Ref<pf::Canvas> canvas;     ///< The ring's, which it is anchored at the centre of.

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Show(bool shown);
    float circleFillAmount = 0;
};

} // namespace delvari
