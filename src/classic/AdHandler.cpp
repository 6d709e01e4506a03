/*
 * Gets consent, keeps one rewarded ad loaded and revives the player when it has been watched.
 * Start-up is a chain of callbacks: consent update, consent form, service initialisation, first
 * load. Failed loads are retried after a delay, and closing an ad or failing to open it loads the
 * next. `_rewardedAd` holds the current ad and decides whether the revive button may appear.
 * Callbacks given to the service go through Guarded, because their answers can come after this
 * component is gone.
 */
#include "classic/AdHandler.h"

#include "classic/AnalyticsManager.h"
#include "classic/GameManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/services/ServiceSettings.h"

namespace delvari::classic {

namespace {

// Static members outlive a world, so the instance and the revive count are given a common reset
// here.
const bool classState = pf::ClassState::Register([] {
    AdHandler::Instance = nullptr;
    AdHandler::revivedAmount = 0;
});

/// The platform's video service; a world without services, as a test may build, has none.
pf::AdService* AdsOf(pf::World& world) {
    auto* services = pf::ServiceHub::Of(world);
    return services ? services->ads.get() : nullptr;
}

/// Wraps a member call so that an answer arriving after this component is gone does nothing.
template <class... Args, class F> std::function<void(Args...)> Guarded(AdHandler* self, F call) {
    // Captures a Ref instead of the bare pointer and tests it at the time of the call, not when
    // the callback is made.
    return [ref = pf::Ref<AdHandler>(self), call](Args... args) {
        if (ref) call(*ref.get(), args...);
    };
}

} // namespace

AdHandler* AdHandler::Instance = nullptr;
int AdHandler::revivedAmount = 0;

void AdHandler::Awake() {
    // The first handler stays; a later one removes its own object and returns before it takes over
    // anything.
    if (Instance && Instance != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
    _adUnitId_rewarded = ServiceSettings::rewardedAdUnit();
}

void AdHandler::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the first one's
    // entry.
    if (Instance == this) Instance = nullptr;
}

pf::Routine AdHandler::WaitForATTRequestToInitializeAds() {
    co_await pf::NextFrame();
    InitializeAdsOnce();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnPlayerConsentGiven();
}

void AdHandler::InitializeAdsOnce() {
    if (adInitializationTriggered) return;
    // Raised before any answer arrives, so calls made in the meantime do not start a second round
    // of consent.
    adInitializationTriggered = true;
    StartInitializingAds();
}

void AdHandler::StartInitializingAds() {
    auto* ads = AdsOf(world());
    log().Info("[AD HANDLER] Starting ad init");
    if (!ads) return;
    // Each step begins inside the success branch of the one before, so an error ends the chain and
    // no ad is requested.
    ads->RequestConsentInfoUpdate(
        Guarded<const pf::ServiceError&>(this, [](AdHandler& self, const pf::ServiceError& error) {
            if (!error.empty()) {
                self.log().Warning(error);
                return;
            }
            // The answer may come much later, so the service is looked up again instead of
            // capturing the earlier pointer.
            auto* ads = AdsOf(self.world());
            if (!ads) return;
            ads->LoadAndShowConsentFormIfRequired(
                Guarded<const pf::ServiceError&>(&self, [](AdHandler& self, const pf::ServiceError& error) {
                    if (!error.empty()) {
                        self.log().Warning(error);
                        return;
                    }
                    auto* ads = AdsOf(self.world());
                    // A form that closed without error does not by itself mean that ads may be
                    // requested.
                    if (!ads || !ads->CanRequestAds()) return;
                    self.log().Info("[AD HANDLER] Initializing ads");
                    ads->Initialize(Guarded<>(&self, [](AdHandler& self) {
                        self.LoadRewardedAd();
                        self.log().Info("[AD HANDLER] Ads Initialized");
                    }));
                }));
        }));
}

void AdHandler::DropAd() {
    // Resetting the shared pointer gives up only this reference, so the ad is told to end first.
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdHandler::LoadRewardedAd() {
    // Comes before the early returns, so even when no load follows, CanShowAd no longer reports
    // the old ad.
    DropAd();
    // Counts failures in a row, since a successful load sets the counter back to 0.
    if (_loadAdAttempt >= MaxAdLoadAttempt) {
        log().Warning("Max ad load attempts reached, will not retry.");
        return;
    }
    log().Info("Attempting to load rewarded ad, attempt {}.", _loadAdAttempt + 1);
    auto* ads = AdsOf(world());
    if (!ads) return;
    ads->LoadRewardedAd(
        _adUnitId_rewarded,
        Guarded<std::shared_ptr<pf::RewardedAd>, const pf::ServiceError&>(
            this, [](AdHandler& self, std::shared_ptr<pf::RewardedAd> ad, const pf::ServiceError& error) {
                if (!ad || !error.empty()) {
                    self.log().Warning("Rewarded ad failed to load with error: {}",
                                       error.empty() ? "no ad" : error);
                    // The counter goes up, but `tried` keeps the old value: the first failure
                    // gives 0 and asks for the delay of attempt 1, 15 seconds; the second waits
                    // 60.
                    const int tried = self._loadAdAttempt++;
                    self.StartRoutine(self.LoadAfter(GetBackoffDelay(tried + 1)));
                    return;
                }
                self.log().Info("Rewarded ad loaded successfully.");
                self._rewardedAd = std::move(ad);
                self.RegisterEventHandlers(*self._rewardedAd);
                self._loadAdAttempt = 0;
            }));
}

pf::Routine AdHandler::LoadAfter(float seconds) {
    // From the third failure on the delay is 0, so the load is called straight away and its
    // attempt limit decides whether to go on.
    if (seconds > 0) co_await pf::Seconds(seconds);
    LoadRewardedAd();
}

float AdHandler::GetBackoffDelay(int attempt) {
    if (attempt == 1) return 15;
    if (attempt == 2) return 60;
    return 0;
}

void AdHandler::RegisterEventHandlers(pf::RewardedAd& ad) {
    ad.onPaidRevenue = Guarded<std::int64_t, const std::string&>(
        this, [](AdHandler& self, std::int64_t micros, const std::string& currency) {
            // Revenue arrives in millionths of the currency: 2500000 micros are 2.5.
            if (static_cast<double>(micros) / 1000000 <= 0 || currency.empty())
                self.log().Error("[AdManager] Invalid ad revenue data");
        });
}

void AdHandler::RegisterReloadHandler(pf::RewardedAd& ad) {
    ad.onClosed = Guarded<>(this, [](AdHandler& self) {
        self.log().Info("Rewarded Ad full screen content closed.");
        self.LoadRewardedAd();
    });
    ad.onFailedToOpen =
        Guarded<const pf::ServiceError&>(this, [](AdHandler& self, const pf::ServiceError& error) {
            self.log().Warning("Rewarded ad failed to open full screen content with error : " + error);
            self.LoadRewardedAd();
        });
}

bool AdHandler::CanShowAd() const { return _rewardedAd && _rewardedAd->CanShowAd(); }

void AdHandler::ShowRewardedAd(const std::string& reason) {
    if (!CanShowAd()) return;
    // Set before Show, so that a failure to open reported at once still loads the next ad.
    RegisterReloadHandler(*_rewardedAd);
    // The reason is copied into the callback, which can run after the caller's string is gone. A
    // reason other than "revive" pays nothing.
    _rewardedAd->Show(Guarded<>(this, [reason](AdHandler& self) {
        if (reason == "revive") self.RewardRevive();
    }));
}

void AdHandler::TryActivatingReviveButton() {
    // Needs both a ready ad and a revive left: with `maxRevives` used up the button stays hidden.
    reviveButton->SetActive(CanShowAd() && revivedAmount < maxRevives);
}

void AdHandler::OnPressedReviveButton() {
    if (CanShowAd()) ShowRewardedAd("revive");
    // Hidden whether or not an ad was shown, so one press cannot be repeated.
    reviveButton->SetActive(false);
}

// Runs from the reward callback, so a press alone does not use up a revive. Hits and health are
// restored before `ingame` lets the damage test act again. The three hooks are optional and are
// skipped when unset.
void AdHandler::RewardRevive() {
    hitCounter->hitsCount = 0;
    GameManager::health = 100;
    GameManager::ingame = true;
    if (hideGameOverPanel) hideGameOverPanel();
    revivedAmount += 1;
    if (playIngameMusic) playIngameMusic();
    if (resetHazards) resetHazards();
}

void AdHandler::ShowPrivacyOptionsForm() {
    log().Info("Showing privacy options form.");
    auto* ads = AdsOf(world());
    if (!ads) return;
    ads->ShowPrivacyOptionsForm(
        Guarded<const pf::ServiceError&>(this, [](AdHandler& self, const pf::ServiceError& error) {
            if (!error.empty()) {
                self.log().Warning("Error showing privacy options form with error: " + error);
                return;
            }
            self.log().Warning("Privacy options form shown successfully.");
            // The player may have changed the consent in the form, so permission is asked again
            // and the held ad is replaced by a fresh load.
            self.CheckConsentAndLoadAd();
        }));
}

void AdHandler::CheckConsentAndLoadAd() {
    auto* ads = AdsOf(world());
    // A missing service and a refused consent both end in the warning, and neither counts as a
    // load attempt.
    if (ads && ads->CanRequestAds())
        LoadRewardedAd();
    else
        log().Warning("Cannot request ads based on current consent status.");
}

} // namespace delvari::classic
