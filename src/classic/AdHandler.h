#pragma once
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace pf {
class RewardedAd;
}

namespace delvari {

class BrkImpactSpawner;

} // namespace delvari

namespace delvari::classic {

/// The rewarded videos of the classic run: starts the video service behind its consent form, keeps one
/// video loaded (three tries in a row at most, 15 s and then 60 s apart) and revives a failed run when
/// the player watches one to its reward, five times until the count is reset.
class AdHandler : public pf::Component {
public:
    static constexpr int MaxAdLoadAttempt = 3;
    static constexpr int maxRevives = 5;
    static AdHandler* Instance;
    static int revivedAmount;

    PF_NEEDS(hitCounter, reviveButton)
    /// The run's hit counter, emptied by a revive.
    pf::Ref<BrkImpactSpawner> hitCounter;
    // What a revive does to the run beyond its health: hide the game over, go on with the run's music and
    // clear the hazards (their scheduler's timer at 40 and its count at 2).
    std::function<void()> hideGameOverPanel, playIngameMusic, resetHazards;
    pf::Ref<pf::Object> reviveButton;
    bool adInitializationTriggered = false;

    void StartInitializingAds();
    /// Starts the videos the first time it is asked, whoever asks first.
    void InitializeAdsOnce();
    void AppleATTRequest() { StartRoutine(WaitForATTRequestToInitializeAds()); }
    /// The consent screen's answer: starts the videos once and records the analytics consent.
    pf::Routine WaitForATTRequestToInitializeAds();
    void ShowPrivacyOptionsForm();
    void CheckConsentAndLoadAd();
    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& reason);
    void OnPressedReviveButton();
    void TryActivatingReviveButton();
    void RewardRevive();
    static void ResetReviveAmount() { revivedAmount = 0; }
    bool CanShowAd() const;
    static float GetBackoffDelay(int attempt);
    int loadAttempts() const { return _loadAdAttempt; }

    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterEventHandlers(pf::RewardedAd& ad);
    void RegisterReloadHandler(pf::RewardedAd& ad);
    void DropAd();
    pf::Routine LoadAfter(float seconds);

    std::string _adUnitId_rewarded;
    std::shared_ptr<pf::RewardedAd> _rewardedAd;
    int _loadAdAttempt = 0;
};

} // namespace delvari::classic
