#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {
class SaveFile;
}

namespace delvari {

struct SessionSnapshot;

/// How the two files of a save are known to belong together. Every save takes an id above any the game has
/// seen and writes it into both of its files ("saveId"). The global file also lists, cave by cave, the id of
/// the cave file that goes with it ("caveSaveIds"): for the current cave the save's own id, for the others
/// the id their file had when the player left them, so that a cave change finds a legitimately older file.
/// Files written before saves had ids hold none, which reads as 0.
struct SavePairs {
    static constexpr const char* idKey = "saveId";
    static constexpr const char* caveIdsKey = "caveSaveIds";

    std::int64_t lastId = 0;           ///< The highest id found in a file or taken by a save.
    std::vector<std::int64_t> caveIds; ///< One a cave: the id of its file that goes with the game as it is.

    /// Gives a save of the snapshot's current cave its id, and the list its global file keeps.
    void Take(SessionSnapshot& snapshot);
    /// Keeps `id` from being taken again.
    void See(std::int64_t id) { lastId = std::max(lastId, id); }
};

/// The id a save file holds; 0 for one written before saves had ids.
std::int64_t SaveIdOf(const pf::SaveFile& file);
/// The ids a global file lists for the caves' files: empty for one written before saves had ids.
std::vector<std::int64_t> CaveIdsOf(const pf::SaveFile& global);

} // namespace delvari
