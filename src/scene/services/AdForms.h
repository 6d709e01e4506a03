#pragma once
#include "platform/core/Component.h"
#include "platform/services/Ads.h"

#include <functional>

namespace pf {
class Label;
class Slider;
} // namespace pf

namespace delvari {

/// Puts the video service's consent form and its videos on the screen: the videos are a five-second
/// intermission of our own, which the player may close early for no reward.
class AdForms : public pf::Component, public pf::AdPresenter {
public:
    PF_NEEDS(consentForm, intermission, consentState, countdown, closeText, progress)
    static constexpr float videoSeconds = 5;

    pf::Ref<pf::Object> consentForm, intermission;
    pf::Ref<pf::Label> consentState, countdown, closeText;
    pf::Ref<pf::Slider> progress;

    void ShowConsentForm(pf::AdConsent current, std::function<void(pf::AdConsent)> answer) override;
    void ShowVideo(std::function<void(bool earned)> closed) override;
    void Answer(pf::AdConsent answer);
    void CloseVideo();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::function<void(pf::AdConsent)> answer_;
    std::function<void(bool)> closed_;
    float remaining_ = 0;
    bool earned_ = false;
};

} // namespace delvari
