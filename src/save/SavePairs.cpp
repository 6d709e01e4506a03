/*
 * Numbers the saves and supplies the save table's rows for those numbers. Take() stamps a
 * snapshot, the rows from PairRows() carry the stamp into the files, and SaveIdOf() and
 * CaveIdsOf() read it back. An id found in a file has to go through See() before the next Take(),
 * or it could be given out twice.
 */
#include "save/SavePairs.h"

#include "platform/storage/SaveFile.h"
#include "save/SaveKeyRows.h"
#include "save/SessionSnapshot.h"

namespace delvari {

void SavePairs::Take(SessionSnapshot& snapshot) {
    snapshot.saveId = ++lastId;
    const auto cave = static_cast<std::size_t>(std::max(snapshot.currentCave, 0));
    if (caveIds.size() <= cave) caveIds.resize(cave + 1, 0);
    caveIds[cave] = snapshot.saveId;
    // Copied last, so that the list holds the new id: with lastId 7, no entries yet and cave 2,
    // the save gets id 8 and the list {0, 0, 8}.
    snapshot.caveSaveIds = caveIds;
}

std::int64_t SaveIdOf(const pf::SaveFile& file) { return file.Get<std::int64_t>(SavePairs::idKey, 0); }

std::vector<std::int64_t> CaveIdsOf(const pf::SaveFile& global) {
    return global.Get<std::vector<std::int64_t>>(SavePairs::caveIdsKey, {});
}

std::vector<SaveKey> rows::PairRows() {
    std::vector<SaveKey> rows;
    for (SaveFileSide side : {SaveFileSide::Global, SaveFileSide::Cave}) {
        SaveKey id{SavePairs::idKey, "long", side, nullptr, nullptr, nullptr};
        id.write = [](const SessionSnapshot& s, pf::SaveFile& f) { f.Set(SavePairs::idKey, s.saveId); };
        // The load reads the ids itself, to choose the files it reads.
        id.read = [](const pf::SaveFile&, SessionSnapshot&, const SaveLimits&) {};
        rows.push_back(std::move(id));
    }
    rows.push_back(Field<std::vector<std::int64_t>>(SavePairs::caveIdsKey, "list of long",
                                                    SaveFileSide::Global, &SessionSnapshot::caveSaveIds));
    return rows;
}

} // namespace delvari
