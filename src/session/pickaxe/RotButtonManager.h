#pragma once
#include "platform/core/Component.h"

namespace pf {
class TrailRenderer;
}

namespace delvari {

class PickaxeMover;

/// The mining-mode button: in mining mode the pickaxe crawls through rock, and a trail shows it.
class RotButtonManager : public pf::Component {
public:
    static constexpr int firstStep = 4; ///< The tutorial step from which the toggle works.

    PF_NEEDS(pickaxe, pickaxeTrail, rotatingObject)
    pf::Ref<PickaxeMover> pickaxe;
    pf::Ref<pf::TrailRenderer> pickaxeTrail;
    pf::Ref<pf::Object> rotatingObject; ///< Shown in mining mode.

    void ToggleMiningMode();
    void Start() override { ShowMode(); }

private:
    void ShowMode();
};

} // namespace delvari
