// Going to the background and coming back: the pause saves the present state, also in the middle of an
// autosave; a return soon after the save takes the pause back, so that it counts as no new play session.
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "save/SaveAsync.h"
#include "session/stats/StatisticsHandler.h"

#include <chrono>

namespace delvari {
namespace {

/// A return within this many seconds of the last save continues the same play session.
constexpr double sameSessionSeconds = 90;

} // namespace

bool SaveFileHandler::LoadingShown() const { return loadingSaveFile || loadingScreen->activeInHierarchy(); }

void SaveFileHandler::OnApplicationPause(bool paused) {
    if (LoadingShown()) return;
    if (!paused) {
        savedForPause_ = false;
        TakePauseBack();
        return;
    }
    // The pause closes the play session.
    using S = StatisticsHandler;
    S::stats_sessionsAmount += 1;
    S::stats_sessionLengths.push_back(_statistics->stats_totalTimeMining_session);
    _statistics->stats_totalTimeMining_session = 0;
    SaveForPause();
}

void SaveFileHandler::OnApplicationQuit() {
    if (!savedForPause_ && !LoadingShown()) SaveForPause();
}

void SaveFileHandler::SaveForPause() {
    // The autosave under way is written out or dropped first, so that this save is not refused.
    FinishAutosave();
    SaveStuff();
    savedForPause_ = true;
}

void SaveFileHandler::TakePauseBack() {
    // The worker may be writing the file the pause time is read from.
    if (autosave_) FinishAutosave();
    pf::DateTime pausedAt;
    try {
        const pf::SaveFile global = storage().Open(mainSaveFiles_.back());
        if (!global.Has("PauseTime")) return;
        pausedAt = global.Get<pf::DateTime>("PauseTime");
    } catch (const pf::StorageError& error) {
        log().Warning("[SAVING COMPONENT] Pause time unreadable: {}", error.what());
        return;
    }
    // In seconds apart, so that no pause time, however far off, overflows the difference.
    using Seconds = std::chrono::duration<double>;
    const double elapsed = Seconds(world().clock().Now().time_since_epoch()).count() -
                           Seconds(pausedAt.time_since_epoch()).count();
    using S = StatisticsHandler;
    if (elapsed >= sameSessionSeconds || S::stats_sessionsAmount <= 0 || S::stats_sessionLengths.empty())
        return;
    // The same play session goes on.
    S::stats_sessionsAmount -= 1;
    _statistics->stats_totalTimeMining_session = S::stats_sessionLengths.back();
    S::stats_sessionLengths.pop_back();
}

} // namespace delvari
