#pragma once
#include <functional>
#include <string>

namespace delvari {

class DailyMissionManager;

/// One daily mission: what it asks, how far the player is, and what it pays.
struct Mission {
    enum class Difficulty { Easy = 0, Hard = 1 };

    std::string Title; ///< Unique: a slot is saved by it.
    std::string Description;
    std::function<bool(const DailyMissionManager&)> IsCompleted;
    std::function<std::string(const DailyMissionManager&)> GetProgress;
    Difficulty difficulty = Difficulty::Easy;
    int Reward = 0;
    /// Whether the day's draw may pick it. A mission whose counter nothing raises keeps its place in the
    /// pool, so that saved indices still point where they did, but is never offered.
    bool Drawable = true;
};

} // namespace delvari
