/*
 * Ends the loading: once the loading screen is up and no loader's flag is set, Update fills the
 * bar. The bar's change then rewrites the text and, at the full value, starts the routine that
 * closes the screen.
 */
#include "save/LoadingPercentage.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickups/GemSpawner.h"
#include "session/tnt/TNTHandler.h"

#include <fmt/format.h>

namespace delvari {
namespace {
constexpr float complete = 100;
}

bool LoadingPercentage::AnythingLoading() const {
    return fileAccess->loadingSaveFile || caveHandler->changingCaves || groundHandler->loadingGroundData ||
           camMover->hyperTravel || fileAccess->_gemSpawner->spawningPrevGems;
}

void LoadingPercentage::Update() {
    if (!fileAccess->loadingScreen->activeInHierarchy() || AnythingLoading()) return;
    loadingBar->SetValue(complete);
    groundHandler->freshGame = false;
    // Runs only when loading is done, since the pickaxe's place is not final before that.
    RescueBehindBarrier();
}

void LoadingPercentage::RescueBehindBarrier() {
    if (!camMover->BehindBarrier(*pickaxe)) return;
    log().Warning("Code 2: Outside of bounds. Teleporting to home base");
    camMover->SendPickaxeHome();
}

void LoadingPercentage::PlaceRestoredTNT() {
    if (tntHandler->tntIsActive || caveHandler->tntWasActiveAtCaveChange) {
        const pf::Vec3 at = pickaxe->position();
        tntHandler->SpawnTNT(at.x, at.y, at.z);
    }
    // Cleared in either case, so that one cave change can't place a TNT again at a later load.
    caveHandler->tntWasActiveAtCaveChange = false;
}

void LoadingPercentage::UpdatePercentageText() {
    const float value = loadingBar->value();
    percentageText->SetText(fmt::format("{}%", pf::RoundHalfEven(value)));
    // Compares the unrounded value: 99.6 already reads "100%" but does not close the screen.
    if (value == complete) StartRoutine(DisableLoadingScreen());
}

pf::Routine LoadingPercentage::DisableLoadingScreen() {
    // The wait lets the Update that filled the bar finish first, so the TNT is placed at the
    // pickaxe's position after any rescue from behind the barrier.
    co_await pf::NextFrame();
    PlaceRestoredTNT();
    fileAccess->loadingStopStopWatch = static_cast<float>(time().time);
    const float seconds = fileAccess->loadingStopStopWatch - fileAccess->loadingStartStopWatch;
    if (auto* screen = loadingBar->object().parent()) screen->SetActive(false);
    oxygenSlider->SetActive(true);
    log().Info("Loading screen closed after {:.2f} s", seconds);
}

} // namespace delvari
