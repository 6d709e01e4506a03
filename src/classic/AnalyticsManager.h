#pragma once
#include "platform/core/Component.h"

#include <string>

namespace delvari {
class SaveFileHandler;
}

namespace delvari::classic {

/// Keeps the player's analytics consent and turns the data collection on and off. Starts the game
/// services at launch, trying again every 5 s until they answer.
class AnalyticsManager : public pf::Component {
public:
    PF_NEEDS(fileAccess)
    static constexpr const char* AnalyticsConsentKey = "AnalyticsConsent";
    static constexpr float retrySeconds = 5;
    static AnalyticsManager* Instance;
    pf::Ref<SaveFileHandler> fileAccess; ///< Its files hold the player's answer.

    void OnPlayerConsentGiven();
    void EnableDataCollection();
    /// Stores the refusal at once, even while the services are still starting, so that nothing is
    /// collected from then on.
    void DisableDataCollection();
    void RequestDataDeletion();
    void RecordAnalyticsEvent(const std::string& eventName);
    pf::Routine WaitForGamingServicesInitialization();

    bool playerConsented() const { return playerHasConsented; }
    bool servicesStarted() const { return isGamingServicesInitialized; }

    void Start() override;
    void OnDestroy() override;

private:
    bool isGamingServicesInitialized = false;
    bool isDataCollectionEnabled = false;
    bool playerHasConsented = false;
};

} // namespace delvari::classic
