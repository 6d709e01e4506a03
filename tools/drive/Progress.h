#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pf {
class World;
}

namespace delvari {

/// What the player has, read from the running game rather than from its files: the mine's bank and pocket
/// (with the coins that fly to either, or leave the pocket, counted where they land), level, tools bought,
/// museum, caves, daily missions, streak, cave and home base; and the classic run's coins (with those in
/// flight), upgrade levels, skins bought and worn, caves unlocked and cave. Also when it was read, and
/// whether the tutorial was over and a cave change under way.
nlohmann::json RecordProgress(pf::World& world);

/// What a launch did not bring back of `had`, recorded as the game closed, judged against `now`, read once
/// the launch has loaded. A launch changes some things by design, and only those are let pass: a game
/// closed during the tutorial starts over as `fresh` did (the first launch, when it had no tutorial behind
/// it; null when unknown) and keeps only the classic run's progress; the streak moves on by the days
/// between its last count and the launch; the missions may be drawn anew on another day or once their
/// reset time has come; which cave and home base hold is open while a cave change was under way.
struct ProgressLost {
    std::vector<std::string> coins; ///< Of either loop's balances.
    std::vector<std::string> other; ///< Of everything else.
};
ProgressLost CompareProgress(const nlohmann::json& had, const nlohmann::json& now,
                             const nlohmann::json& fresh);

} // namespace delvari
