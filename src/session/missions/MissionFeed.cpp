// The counters the missions take from the statistics and the level, which count these events already.
#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr int firstCountedLevel = 5; ///< Level-ups below it are too quick to count.

} // namespace

void DailyMissionController::FollowSession() {
    FollowHits();
    FollowLevel();
    if (MenuOpen() || LoadingShown()) return;
    auto& m = *manager_;
    m.mission_totalTimeMining_session = std::max(0.0f, stats->stats_totalTimeMining_session);
    if (caveHandler->currentCave == m.randomCaveIndex)
        m.mission_timePlayedInSpecCave_session += world().time.deltaTime;
}

void DailyMissionController::FollowHits() {
    const int hits = stats->stats_totalPickaxeHits;
    // What a restore writes behind the loading screen was not mined now.
    if (seenHits_ >= 0 && hits > seenHits_ && !LoadingShown())
        StatisticsHandler::Add(manager_->mission_timesMined_session, hits - seenHits_);
    seenHits_ = hits;
}

void DailyMissionController::FollowLevel() {
    const int level = levelHandler->playerLevel();
    if (seenLevel_ >= 0 && level > seenLevel_ && !LoadingShown()) {
        const int counted = level - std::max(seenLevel_, firstCountedLevel - 1);
        if (counted > 0) StatisticsHandler::Add(manager_->mission_levelUps_session, counted);
    }
    seenLevel_ = level;
}

} // namespace delvari
