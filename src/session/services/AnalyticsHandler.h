#pragma once
#include "platform/core/Component.h"

#include <string>

namespace delvari {

class SaveFileHandler;
class StatisticsHandler;

/// Starts the game services once the tutorial is over and tells them how the session goes, in seven
/// events of one value each. Nothing is collected unless the player agreed to it.
class AnalyticsHandler : public pf::Component {
public:
    PF_NEEDS(stats, fileAccess)
    pf::Ref<StatisticsHandler> stats;
    pf::Ref<SaveFileHandler> fileAccess; ///< Its files hold the player's answer on analytics.

    /// Whether the service reports itself started; the callers record only then.
    static bool ServiceInitialized(pf::World& world);

    /// Starts the services; the data collection only with the player's stored consent.
    void InitializeAnalytics();
    /// The session's five: average session, spawn and collection speeds, coins and level, in this order.
    void RecordSessionAnalytics();
    void RecordAvgSessionLength();
    void RecordTotalSpawnedGemsPerMinute();
    void RecordTotalCollectedGemsPerMinute();
    void RecordTotalCollectedCoins();
    void RecordPlayerLevel();
    void RecordGemCollection();
    void RecordTutorial();

private:
    void Record(const std::string& event, const std::string& parameter, double value, bool integer);
};

} // namespace delvari
