/*
 * Drains or refills the oxygen at each update, then brings the bar, its text and the low-oxygen
 * notice into line with the result. Paused decides the direction: it is true at the base, where
 * Breathe refills, and also under menus or while placing, where the level just holds. At zero,
 * RunOut tries the emergency tank before it has the session handler offer the revive.
 */
#include "session/dive/OxygenHandler.h"
#include "session/shop/ToolsBrain.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/tnt/TNTHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <fmt/format.h>

namespace delvari {
namespace {

constexpr float refillPerSecond = 10;
constexpr float decimalsAtOrBelow = 5;
constexpr int barShownFromStep = 13;

} // namespace

// For example, 5.4 gives "5%", while 5 gives "5.0%" and 4.26 gives "4.3%".
std::string OxygenHandler::PercentageText(float oxygen) {
    return oxygen > decimalsAtOrBelow ? fmt::format("{:.0f}%", oxygen) : fmt::format("{:.1f}%", oxygen);
}

// Overwrites whatever refill rate the field held before.
void OxygenHandler::Start() { oxygen_adder = refillPerSecond; }

bool OxygenHandler::PanelOpen(const pf::Ref<pf::Object>& panel) const {
    return panel && panel->activeInHierarchy();
}

// Being at the base counts as a pause, and Breathe relies on that: without it the tank would drain
// there instead of filling.
bool OxygenHandler::Paused() const {
    const bool menus = menuScreen->MenuActive() || PanelOpen(menuScreen->panel_treasureStarted) ||
                       PanelOpen(menuScreen->panel_dailyStreaks) ||
                       PanelOpen(menuScreen->panel_treasureFound);
    const bool revive = PanelOpen(sessionHandler->panel_revive);
    const bool placing = hbHandler->placingHB || tntHandler->placingTNT;
    return menus || revive || placing || sessionHandler->PickaxeIsInHomeBase();
}

void OxygenHandler::Update() {
    oxygen_slider->object().SetActive(TutorialHandler::tut_currentStep >= barShownFromStep);
    // Read before RunOut, which may open the panel; the bar therefore asks again further down.
    const bool revivePanelOpen = PanelOpen(sessionHandler->panel_revive);
    // A refill from 99.9 to 100.1 is cut back here on the next update, which then skips breathing.
    if (oxygen > full)
        oxygen = full;
    else if (oxygen >= 0 && TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep)
        Breathe(time().deltaTime);
    if (oxygen <= 0 && !revivePanelOpen) RunOut();
    // The tank is full again as the offer opens, but the bar shows it empty until the player breathes.
    const float shown = sessionHandler && PanelOpen(sessionHandler->panel_revive) ? 0 : oxygen;
    const std::string text = PercentageText(shown);
    oxygen_percentageText->SetText(text);
    ShowOrHideNotice();
    oxygen_slider->SetValueWithoutNotify(shown / full);
}

void OxygenHandler::Breathe(float dt) {
    const bool atHome = sessionHandler->PickaxeIsInHomeBase();
    const bool paused = Paused();
    if (paused && atHome && oxygen < full) oxygen += oxygen_adder * dt; // may pass 100 for one frame
    if (!paused) oxygen -= oxygen_substractor * dt;
    SetBubbles(paused && atHome);
}

void OxygenHandler::SetBubbles(bool on) {
    // Acts only on a change, so the particles are not restarted at every breath.
    if (!oxygenParticles || oxygenParticles->isPlaying() == on) return;
    if (on)
        oxygenParticles->Play();
    else
        oxygenParticles->Stop();
}

void OxygenHandler::RunOut() {
    // Drops any overshoot, such as -0.03, so that the emergency tank starts from zero.
    oxygen = 0;
    // An emergency tank gives a little back; without one the revive is offered.
    if (tools->GiveEmergencyOxygen(oxygen)) return;
    sessionHandler->ShowReviveOption();
    // Keeps the next updates from running out again once the offer closes.
    oxygen = full;
}

// The first test wins even at the base, so the notice stays up during a refill until the level
// passes the threshold. At exactly 12, away from the base and without a menu, it stays as it was.
void OxygenHandler::ShowOrHideNotice() {
    const bool menus = menuScreen->MenuActive() || PanelOpen(menuScreen->panel_LevelUp);
    const bool atHome = sessionHandler->PickaxeIsInHomeBase();
    if (oxygen < static_cast<float>(noti_threshold) && !menus) {
        // Copies the bar's text, which Update must have set before this call.
        if (noti_PercentageText && oxygen_percentageText)
            noti_PercentageText->SetText(oxygen_percentageText->text());
        noti_OxygenLow->SetActive(true);
    } else if (oxygen > static_cast<float>(noti_threshold) || atHome || menus) {
        noti_OxygenLow->SetActive(false);
    }
}

} // namespace delvari
