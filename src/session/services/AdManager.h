#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Button;
}

namespace delvari {

class DoubleXPComponent;
class SessionHandler;

/// The session's hook to the video service. The session's offers are free, so it shows no video: the
/// start-up only marks itself done and switches off the privacy button it is given.
class AdManager : public pf::Component {
public:
    PF_NEEDS(doubleXPHandler, sessionHandler, reviveObjectsToHideOnAdShow)
    static constexpr int MaxAdLoadAttempt = 3;
    pf::Ref<DoubleXPComponent> doubleXPHandler; ///< For the video service's reward; nothing reads it yet.
    pf::Ref<SessionHandler> sessionHandler;     ///< For the video service's reward; nothing reads it yet.
    bool initiatedAdInitialization = false;
    /// What the revive offer hides before it asks for a video: the revive panel and its own button.
    std::vector<pf::Ref<pf::Object>> reviveObjectsToHideOnAdShow;
    /// A privacy button of the session's own, which the start-up would switch off. The game has none and
    /// leaves this empty: the settings' privacy button opens the video service's own form and stays usable.
    pf::Ref<pf::Button> _privacyButton;

    void StartInitializingAds();
    void ShowRewardedAd() {}
    void ShowPrivacyOptionsForm();
    // Kept for the video service's hooks; the session calls none of them.
    void AppleATTRequest() {}
    void CheckConsentAndLoadAd() {}
    void LoadRewardedAd() {}
    void UpdatePrivacyButtonState() {}
    static float GetBackoffDelay(int attempt) { return attempt == 1 ? 15.f : attempt == 2 ? 60.f : 0.f; }
};

/// Holds the store-review request, which asks nothing of the store.
class InAppReviewManager : public pf::Component {
public:
    static InAppReviewManager* Instance;
    pf::Ref<pf::Object> manualReviewScreen;
    void RequestInAppReview() {}
    void Awake() override;
    void OnDestroy() override;
};

/// Marks the debugging object, tagged "Debug".
class GameDebugger : public pf::Component {
public:
    static constexpr const char* tag = "Debug";
};

/// Holds the debugger and hides its own object: debugging aids stay out of a player's game.
class DebugActivator : public pf::Component {
public:
    PF_NEEDS(debugger)
    pf::Ref<GameDebugger> debugger;

    void Start() override;
};

} // namespace delvari
