/*
 * Starts the analytics service and sends it the session's figures as events. InitializeAnalytics
 * finishes in a callback, which reads the stored consent before it starts data collection. Each
 * Record method picks one figure and passes it to Record, which looks the service up anew and
 * drops the event when there is none.
 */
#include "session/services/AnalyticsHandler.h"

#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StorageError.h"
#include "save/SaveFileHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/services/AnalyticsConsent.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

// Record checks only that a service exists, not that it has started, so callers ask here first.
bool AnalyticsHandler::ServiceInitialized(pf::World& world) {
    auto* analytics = AnalyticsOf(world);
    return analytics && analytics->initialized();
}

void AnalyticsHandler::InitializeAnalytics() {
    auto* analytics = AnalyticsOf(world());
    if (!analytics) return;
    // The callback may run after this component is gone, hence the Ref tested first. An empty
    // error means success.
    analytics->Initialize([self = pf::Ref<AnalyticsHandler>(this)](const pf::ServiceError& error) {
        if (!self) return;
        auto& log = self->log();
        if (!error.empty()) {
            log.Error("Initializing the analytics services failed: {}", error);
            return;
        }
        log.Info("Game services initialized.");
        // Only a player who said yes is counted; a read failure counts as no.
        bool consent = false;
        // Caught here so that an unreadable file leaves consent false and no exception leaves the
        // callback.
        try {
            consent = AnalyticsConsent::Stored(self->fileAccess);
        } catch (const pf::StorageError& failure) {
            log.Warning("Failed to load consent: {}", failure.what());
        }
        if (!consent) return;
        // Looked up again instead of capturing the earlier pointer, which may no longer be valid
        // when the callback runs.
        auto* service = AnalyticsOf(self->world());
        if (auto failure = service ? service->StartDataCollection() : "no analytics service";
            !failure.empty()) {
            log.Error("Initializing the analytics services failed: {}", failure);
            return;
        }
        log.Info("Analytics Data Collection Started.");
    });
}

// Each value travels as a double; `integer` tells the service to treat it as a whole number, as
// for coins and levels.
void AnalyticsHandler::Record(const std::string& event, const std::string& parameter, double value,
                              bool integer) {
    if (auto* analytics = AnalyticsOf(world())) analytics->RecordEvent(event, {{parameter, value, integer}});
}

void AnalyticsHandler::RecordSessionAnalytics() {
    RecordAvgSessionLength();
    RecordTotalSpawnedGemsPerMinute();
    RecordTotalCollectedGemsPerMinute();
    RecordTotalCollectedCoins();
    RecordPlayerLevel();
}

void AnalyticsHandler::RecordAvgSessionLength() {
    // The mean the debug report keeps, taken as it stands now; the report alone stores it.
    Record("avgSessionLength", "avg_session_length", StatisticsHandler::AverageSessionLength(), false);
}

void AnalyticsHandler::RecordTotalSpawnedGemsPerMinute() {
    Record("TotalSpawnedGemsPerMinute", "spawnedGemsPerMinute", stats->stats_overallGemSpawnSpeed, false);
}

void AnalyticsHandler::RecordTotalCollectedGemsPerMinute() {
    Record("TotalCollectedGemsPerMinute", "collectedGemsPerMinute", stats->stats_overallGemCollectionSpeed,
           false);
}

void AnalyticsHandler::RecordTotalCollectedCoins() {
    Record("TotalCollectedCoins", "total_coins_collected", stats->stats_totalCoinsCollected, true);
}

void AnalyticsHandler::RecordPlayerLevel() {
    // The level is reached through the statistics' own level handler, so both `stats` and its
    // levelHandler must be set.
    Record("PlayerLevel", "current_player_level", stats->levelHandler->playerLevel(), true);
}

// Sends the running total of collected gems, not the number since the last event.
void AnalyticsHandler::RecordGemCollection() {
    Record("GemCollection", "gem_collected", stats->stats_totalGemsCollected, false);
}

// The step is static in TutorialHandler, so this needs no reference to a tutorial object.
void AnalyticsHandler::RecordTutorial() {
    Record("Tutorial", "nowTutStep", TutorialHandler::tut_currentStep, true);
}

} // namespace delvari
