#pragma once
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace delvari {

class SaveFileHandler;

/// What a load takes from the main files: the global file and the cave file of one save, or the newest
/// global file and a fresh cave when no file of the cave goes with any, or else a fresh game.
struct ChosenSave {
    SessionSnapshot values;
    std::set<std::string, std::less<>> keys; ///< The keys its files hold.
    std::vector<std::int64_t> caveIds;       ///< By cave, the ids of the files that go with it.
};

/// Reads the newest pair of files written together (see `SavePairs`): the global file or its backup, and
/// the current cave's file or its backup with the id the global file names for it. A file that fails its
/// checksum or its value checks is set aside under another name. A backup taken is put back in place of its
/// file, so that the next save keeps the pair as its backups. At start-up the global file names the cave;
/// on a cave change the cave is the seeded one, and the global file the one the change has just written.
/// The snapshot is seeded with the values that absent keys keep. Every id found is made known to the hub.
ChosenSave ReadNewestPair(SaveFileHandler& hub, const SessionSnapshot& seeded, const SaveLimits& limits,
                          bool caveChange);

} // namespace delvari
