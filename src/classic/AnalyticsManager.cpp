/*
 * Holds event recording back until two things have happened, in either order: the game services
 * have answered and the player has agreed. Start reads the stored answer, then launches a routine
 * that asks for the services until they start; whichever comes second, that success or the
 * consent, turns collection on. A refusal clears the flag the routine looks at, so services that
 * start later do not begin collecting through it. Storage and service failures are logged and the
 * object carries on.
 */
#include "classic/AnalyticsManager.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StorageError.h"
#include "session/services/AnalyticsConsent.h"

#include <memory>
#include <optional>

namespace delvari::classic {

namespace {

const bool classState = pf::ClassState::Register([] { AnalyticsManager::Instance = nullptr; });

// Closes the bracket its callers open: "Failed to load consent (" becomes "Failed to load consent
// (StorageError): " and the reason.
std::string Described(const pf::StorageError& failure) {
    return std::string("StorageError): ") + failure.what();
}

} // namespace

AnalyticsManager* AnalyticsManager::Instance = nullptr;

void AnalyticsManager::Start() {
    if (Instance && Instance != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
    try {
        // Anything but a stored yes, a failed read included, leaves the flag false, so collection
        // waits for the player to agree.
        if (AnalyticsConsent::Stored(fileAccess)) playerHasConsented = true;
    } catch (const pf::StorageError& failure) {
        log().Warning("Failed to load consent (" + Described(failure));
    }
    StartRoutine(WaitForGamingServicesInitialization());
}

void AnalyticsManager::OnDestroy() {
    // A duplicate turned away in Start must not clear the pointer to the first object.
    if (Instance == this) Instance = nullptr;
}

pf::Routine AnalyticsManager::WaitForGamingServicesInitialization() {
    while (!isGamingServicesInitialized) {
        auto* analytics = AnalyticsOf(world());
        if (!analytics) co_return;
        // Shared with the callback, so an answer that arrives after this routine is gone still has
        // a place to be written. The optional tells "no answer yet" from an answer without text,
        // which means success.
        auto answer = std::make_shared<std::optional<std::string>>();
        analytics->Initialize([answer](const pf::ServiceError& error) { *answer = error; });
        // The answer comes in a later frame.
        while (!answer->has_value())
            co_await pf::NextFrame();
        const std::string failure = **answer;
        if (failure.empty()) {
            isGamingServicesInitialized = true;
            if (playerHasConsented) EnableDataCollection();
        } else {
            log().Info("Game services initialization failed: {}. Retrying in 5 seconds.", failure);
            co_await pf::Seconds(retrySeconds);
        }
    }
}

void AnalyticsManager::OnPlayerConsentGiven() {
    playerHasConsented = true;
    try {
        AnalyticsConsent::Store(fileAccess, true);
    } catch (const pf::StorageError& failure) {
        log().Error("Failed to save consent (" + Described(failure));
    }
    // Before the services are up the flag set above is enough: the waiting routine checks it on
    // success.
    if (isGamingServicesInitialized)
        EnableDataCollection();
    else
        log().Info("Consent received; data collection starts once the game services are started.");
}

void AnalyticsManager::EnableDataCollection() {
    auto* analytics = AnalyticsOf(world());
    if (!isGamingServicesInitialized || !analytics) return;
    if (auto failure = analytics->StartDataCollection(); !failure.empty()) {
        log().Info("Failed to enable data collection: " + failure);
        return;
    }
    isDataCollectionEnabled = true;
}

void AnalyticsManager::DisableDataCollection() {
    // Also before the services have started: the refusal must hold when they do.
    playerHasConsented = false;
    // The service's own state is asked too, because it may be collecting while this object's flag
    // is still false.
    if (auto* analytics = AnalyticsOf(world());
        analytics && (isDataCollectionEnabled || analytics->collecting()))
        if (auto failure = analytics->StopDataCollection(); !failure.empty())
            log().Info("Failed to stop data collection: " + failure);
    isDataCollectionEnabled = false;
    try {
        AnalyticsConsent::Store(fileAccess, false);
    } catch (const pf::StorageError& failure) {
        log().Info(std::string("Failed to stop data collection: ") + failure.what());
    }
}

void AnalyticsManager::RequestDataDeletion() {
    auto* analytics = AnalyticsOf(world());
    if (!isGamingServicesInitialized || !analytics) return;
    if (auto failure = analytics->RequestDataDeletion(); !failure.empty())
        log().Info("Failed to request data deletion: " + failure);
}

void AnalyticsManager::RecordAnalyticsEvent(const std::string& eventName) {
    auto* analytics = AnalyticsOf(world());
    // An event that comes too early is dropped, not queued for later.
    if (!isGamingServicesInitialized || !isDataCollectionEnabled || !analytics) {
        log().Warning("Cannot record event: Analytics is not initialized or data collection is disabled.");
        return;
    }
    if (auto failure = analytics->RecordEvent(eventName, {}); !failure.empty())
        log().Info("Failed to record event: " + failure);
}

} // namespace delvari::classic
