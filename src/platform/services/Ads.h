#pragma once
#include "platform/services/ServiceQueue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace pf {

class Log;

/// Why a service request failed; empty when it did not.
using ServiceError = std::string;

/// The player's answer on the video consent form.
enum class AdConsent { Unknown, Granted, Denied };

/// One loaded rewarded video, ready until it is shown or destroyed. Its events come on the main thread in
/// a later frame.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    std::function<void()> onClosed;
    std::function<void(const ServiceError&)> onFailedToOpen;
    /// Millionths of the currency unit, and the currency's code.
    std::function<void(std::int64_t, const std::string&)> onPaidRevenue;

    virtual bool CanShowAd() const = 0;
    /// Plays the video; `onReward` when it was watched to the end, before `onClosed`.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
};

/// What puts the service's forms and videos on the screen: the game draws them in its own look.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// The consent form, showing the current answer; `answer` takes the player's choice.
    virtual void ShowConsentForm(AdConsent current, std::function<void(AdConsent)> answer) = 0;
    /// The video; `closed` tells whether it ran to its reward.
    virtual void ShowVideo(std::function<void(bool earned)> closed) = 0;
};

/// The rewarded-video service. Every answer comes through the queue, in a later frame.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void RequestConsentInfoUpdate(std::function<void(const ServiceError&)> done) = 0;
    /// Shows the consent form when no answer is known yet; `dismissed` either way.
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(const ServiceError&)> dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(std::function<void(const ServiceError&)> dismissed) = 0;
    /// The player allowed videos.
    virtual bool CanRequestAds() const = 0;
    virtual AdConsent consent() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void
    LoadRewardedAd(const std::string& unit,
                   std::function<void(std::shared_ptr<RewardedAd>, const ServiceError&)> loaded) = 0;
    /// The game's drawer of forms and videos; null while there is none.
    virtual void SetPresenter(AdPresenter* presenter) = 0;
};

/// The service as it runs on the device alone: the videos are the game's own, the answer of the consent
/// form is kept in a file of the data folder, and nothing leaves the device.
class LocalAds final : public AdService {
public:
    /// Requests that fail on purpose, to see how the game copes.
    struct Faults {
        bool consentUpdate = false;
        bool forms = false;
        int loads = 0; ///< The next this many loads fail.
        bool open = false;
    };
    Faults faults;

    LocalAds(ServiceQueue& queue, std::filesystem::path consentFile);

    void RequestConsentInfoUpdate(std::function<void(const ServiceError&)> done) override;
    void LoadAndShowConsentFormIfRequired(std::function<void(const ServiceError&)> dismissed) override;
    void ShowPrivacyOptionsForm(std::function<void(const ServiceError&)> dismissed) override;
    bool CanRequestAds() const override { return consent_ == AdConsent::Granted; }
    AdConsent consent() const override { return consent_; }
    void Initialize(std::function<void()> done) override;
    void
    LoadRewardedAd(const std::string& unit,
                   std::function<void(std::shared_ptr<RewardedAd>, const ServiceError&)> loaded) override;
    void SetPresenter(AdPresenter* presenter) override { presenter_ = presenter; }

private:
    class Video;
    void ShowForm(std::function<void(const ServiceError&)> dismissed);
    void Store(AdConsent answer);

    ServiceQueue* queue_;
    std::filesystem::path file_;
    AdConsent consent_ = AdConsent::Unknown;
    AdPresenter* presenter_ = nullptr;
    /// Lets answers that outlive the service see that it is gone.
    std::shared_ptr<LocalAds*> self_;
};

} // namespace pf
