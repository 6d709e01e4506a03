/*
 * Presents the ad service's consent form and reward video on the game's own panels. While enabled,
 * the component is registered as the service's presenter. Each Show call stores a callback and
 * opens a panel; the matching Answer or CloseVideo hides the panel and hands over the result,
 * while Update runs the video's countdown.
 */
#include "scene/services/AdForms.h"

#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <cmath>

namespace delvari {
namespace {

pf::AdService* AdsOf(pf::World& world) {
    auto* services = pf::ServiceHub::Of(world);
    // Null when the world has no hub or the hub no ad service; the callers then skip registering.
    return services ? services->ads.get() : nullptr;
}

const char* Describe(pf::AdConsent consent) {
    switch (consent) {
    case pf::AdConsent::Granted:
        return "Now: reward videos allowed.";
    case pf::AdConsent::Denied:
        return "Now: no reward videos.";
    default:
        return "";
    }
}

} // namespace

void AdForms::OnEnable() {
    if (auto* ads = AdsOf(world())) ads->SetPresenter(this);
}

void AdForms::OnDisable() {
    if (auto* ads = AdsOf(world())) ads->SetPresenter(nullptr);
}

void AdForms::ShowConsentForm(pf::AdConsent current, std::function<void(pf::AdConsent)> answer) {
    answer_ = std::move(answer);
    consentState->SetText(Describe(current));
    consentForm->SetActive(true);
}

void AdForms::Answer(pf::AdConsent answer) {
    consentForm->SetActive(false);
    // The stored callback is emptied before it is called, so a second press does nothing and the
    // callback may itself open the form again.
    if (auto call = std::exchange(answer_, nullptr)) call(answer);
}

void AdForms::ShowVideo(std::function<void(bool earned)> closed) {
    closed_ = std::move(closed);
    remaining_ = videoSeconds;
    earned_ = false;
    closeText->SetText("Close");
    intermission->SetActive(true);
}

void AdForms::CloseVideo() {
    intermission->SetActive(false);
    // Passes false if the video is closed before its time is up.
    if (auto call = std::exchange(closed_, nullptr)) call(earned_);
}

void AdForms::Update() {
    if (!intermission->activeSelf()) return;
    const float dt = time().deltaTime;
    if (earned_) return;
    remaining_ -= dt;
    // The clamp keeps the bar at 1 when the last frame overshoots.
    progress->SetValue(1 - std::max(remaining_, 0.0f) / videoSeconds);
    if (remaining_ > 0) {
        // Rounding up shows 3 with 2.3 seconds left, and never 0.
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
        return;
    }
    earned_ = true;
    countdown->SetText("Reward earned!");
    closeText->SetText("Collect");
}

} // namespace delvari
