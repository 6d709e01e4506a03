#pragma once
#include "platform/core/Component.h"

namespace pf {
class Label;
class Slider;
} // namespace pf

namespace delvari {

class CameraMover;
class CaveHandler;
class GroundInstantiator;
class SaveFileHandler;
class TNTHandler;

/// Completes the loading bar once nothing is loading any more, shows it as a percentage, and closes the
/// loading screen.
class LoadingPercentage : public pf::Component {
public:
    PF_NEEDS(camMover, groundHandler, caveHandler, fileAccess, tntHandler, pickaxe, percentageText,
             loadingBar, oxygenSlider)
    pf::Ref<CameraMover> camMover;
    pf::Ref<GroundInstantiator> groundHandler;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<TNTHandler> tntHandler;
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Label> percentageText;
    pf::Ref<pf::Slider> loadingBar;
    pf::Ref<pf::Object> oxygenSlider;

    /// Bound to the loading bar's change.
    void UpdatePercentageText();
    void Update() override;

private:
    bool AnythingLoading() const;
    void RescueBehindBarrier();
    /// A TNT that was placed when the game was saved, or when the cave change began, is placed again.
    void PlaceRestoredTNT();
    pf::Routine DisableLoadingScreen();
};

} // namespace delvari
