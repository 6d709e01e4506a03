#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>

namespace delvari {

class Harness;

/// Plays `seconds` of game time as no player would: random fingers anywhere, presses on whatever control
/// shows, errands through both loops (switches, classic runs, the classic shops, the mine's shop, skins and
/// cave changes), pauses, quits, kills from the background, clock jumps and stretches of the bot's digging
/// between them, all from `seed`. It watches for errors in the log; for progress that a launch does not
/// bring back of what the player had as the game closed, read from the running game (coin faults for the
/// balances of either loop, progress faults for the rest); and at the end for a game that no longer plays:
/// once the panels are closed, the pickaxe must dig on and the menu open within 30 s.
nlohmann::json PlayMonkey(Harness& game, std::uint64_t seed, double seconds);

} // namespace delvari
