#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// The boot scene's one job: after a short pause, replace itself with the main scene.
class MainSceneLoader : public pf::Component {
public:
    static constexpr double bootDelay = 0.5;
    void Start() override;

private:
    pf::Routine LoadMainScene();
};

} // namespace delvari
