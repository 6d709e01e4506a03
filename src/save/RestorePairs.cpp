#include "save/RestorePairs.h"

#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "save/RoundTripDate.h"
#include "save/SaveFileHandler.h"
#include "save/SavePairs.h"

#include <optional>

namespace delvari {
namespace {

constexpr const char* prefix = "[SAVING COMPONENT]";

/// A main file or its backup, read whole and checked, on top of the values it was read onto.
struct Opened {
    std::string file; ///< The main file's name, whether this is it or its backup.
    bool backup = false;
    SessionSnapshot values;
    std::set<std::string, std::less<>> keys;
    std::int64_t id = 0;
    std::vector<std::int64_t> caveIds;     ///< A global file's list; empty for one written before ids.
    bool numbered = false;                 ///< A global file that holds the list.
    std::optional<std::int64_t> writtenAt; ///< The local time of its save in ticks, when it holds it.
};

class PairSearch {
public:
    PairSearch(SaveFileHandler& hub, const SessionSnapshot& seeded, const SaveLimits& limits, bool caveChange)
        : hub_(hub), storage_(hub.storage()), log_(hub.log()), seeded_(seeded), limits_(limits),
          caveChange_(caveChange) {}

    ChosenSave Run() {
        std::optional<Opened> newest;
        for (bool backup : {false, true}) {
            std::optional<Opened> global =
                Read(hub_.mainSaveFiles().back(), backup, SaveFileSide::Global, seeded_);
            if (!global) continue;
            // A cave change has chosen the cave already; the global file's number is the cave it left.
            if (caveChange_) global->values.currentCave = seeded_.currentCave;
            if (std::optional<Opened> cave = Partner(*global)) return Take(*global, &*cave);
            if (!newest) newest = std::move(global);
            // The global file that a cave change has just written is the game as it stands.
            if (caveChange_) break;
        }
        if (newest) {
            log_.Warning("{} No file of cave {} goes with {}; the cave starts afresh", prefix,
                         newest->values.currentCave, newest->file);
            return Take(*newest, nullptr);
        }
        if (!diskFailed_) SetAsideOrphans();
        ChosenSave fresh{seeded_, {}, {}};
        ApplySessionDefaults(SaveFileSide::Global, fresh.values);
        ApplySessionDefaults(SaveFileSide::Cave, fresh.values);
        return fresh;
    }

private:
    /// One side from the file or its backup, on top of `from`; nothing when it is absent or damaged. A
    /// damaged one is set aside.
    std::optional<Opened> Read(const std::string& file, bool backup, SaveFileSide side,
                               const SessionSnapshot& from) {
        const std::string name = backup ? pf::Storage::BackupName(file) : file;
        try {
            if (!storage_.FileExists(name)) return std::nullopt;
            existed_ = true;
            const pf::SaveFile saved = storage_.Open(name);
            Opened opened{file, backup, from, {}, SaveIdOf(saved), {}, false, std::nullopt};
            hub_.pairs.See(opened.id);
            if (side == SaveFileSide::Global) ReadGlobalMarks(saved, opened);
            if (side == SaveFileSide::Cave && saved.Has(visitKey))
                opened.writtenAt = saved.Get<std::int64_t>(visitKey);
            ReadSessionKeys(saved, side, opened.values, limits_);
            for (const auto& key : saved.Keys())
                opened.keys.insert(key);
            return opened;
        } catch (const pf::StorageError& error) {
            Damaged(name, error);
            return std::nullopt;
        }
    }

    void ReadGlobalMarks(const pf::SaveFile& saved, Opened& opened) {
        opened.numbered = saved.Has(SavePairs::caveIdsKey);
        opened.caveIds = CaveIdsOf(saved);
        for (std::int64_t id : opened.caveIds)
            hub_.pairs.See(id);
        if (saved.Has(sessionDateKey))
            opened.writtenAt = LocalTicksOfText(saved.Get<std::string>(sessionDateKey));
    }

    /// The current cave's file, or its backup, that was written with the global file: the one with the id
    /// that the global file names for it. A global file written before ids names none; at start-up the
    /// moment of its save, which both files of a save hold, stands in for it. A cave that has no file and
    /// for which the global file names none is a fresh cave.
    std::optional<Opened> Partner(const Opened& global) {
        const int cave = global.values.currentCave;
        const auto& files = hub_.mainSaveFiles();
        if (cave < 0 || static_cast<std::size_t>(cave) + 1 >= files.size()) return std::nullopt;
        const auto entry = static_cast<std::size_t>(cave);
        const std::int64_t expected = entry < global.caveIds.size() ? global.caveIds[entry] : 0;
        const bool byMoment = !global.numbered && !caveChange_ && global.writtenAt;
        existed_ = false;
        for (bool backup : {false, true}) {
            std::optional<Opened> opened = Read(files[entry], backup, SaveFileSide::Cave, global.values);
            if (!opened || opened->id != expected) continue;
            if (byMoment && opened->writtenAt && *opened->writtenAt != *global.writtenAt) continue;
            return opened;
        }
        if (existed_ || expected != 0) return std::nullopt;
        Opened fresh{files[entry], false, global.values, {}, 0, {}, false, std::nullopt};
        ApplySessionDefaults(SaveFileSide::Cave, fresh.values);
        return fresh;
    }

    /// The values of the global file and of the cave file (none for a fresh cave), each put back in place
    /// of its file when it was the backup.
    ChosenSave Take(const Opened& global, const Opened* cave) {
        PutBack(global);
        if (cave) PutBack(*cave);
        ChosenSave chosen{global.values, global.keys, global.caveIds};
        if (cave) {
            chosen.values = cave->values;
            chosen.keys.insert(cave->keys.begin(), cave->keys.end());
        } else {
            ApplySessionDefaults(SaveFileSide::Cave, chosen.values);
        }
        const auto entry = static_cast<std::size_t>(chosen.values.currentCave);
        if (chosen.caveIds.size() < static_cast<std::size_t>(limits_.caves))
            chosen.caveIds.resize(static_cast<std::size_t>(limits_.caves), 0);
        if (entry < chosen.caveIds.size()) chosen.caveIds[entry] = cave ? cave->id : 0;
        return chosen;
    }

    void PutBack(const Opened& opened) {
        if (!opened.backup) return;
        try {
            // The previous good save was kept as the backup when the newer one replaced it.
            storage_.RestoreBackup(opened.file);
            log_.Warning("{} Loading the previous save of {}", prefix, opened.file);
        } catch (const pf::StorageError& error) {
            log_.Warning("{} Could not put back the previous save of {}: {}", prefix, opened.file,
                         error.what());
        }
    }

    void Damaged(const std::string& name, const pf::StorageError& error) {
        try {
            if (error.fault == pf::StorageFault::Io) throw error; // the disk failed, not the file
            // Kept aside, never overwritten: the next save must not bury what went wrong.
            const std::string aside = storage_.QuarantineFile(name);
            log_.Warning("{} {} is damaged ({}); kept as {}", prefix, name, error.what(), aside);
        } catch (const pf::StorageError& failed) {
            diskFailed_ = true;
            log_.Warning("{} Could not read {}: {}", prefix, name, failed.what());
        }
    }

    /// With no global file, the caves' files belong to no game: they are kept aside, where no later save
    /// of a new game can be paired with them by chance.
    void SetAsideOrphans() {
        const auto& files = hub_.mainSaveFiles();
        for (std::size_t i = 0; i + 1 < files.size(); ++i)
            for (const std::string& name : {files[i], pf::Storage::BackupName(files[i])}) {
                try {
                    if (!storage_.FileExists(name)) continue;
                    const std::string aside = storage_.QuarantineFile(name);
                    log_.Warning("{} {} goes with no global file; kept as {}", prefix, name, aside);
                } catch (const pf::StorageError& error) {
                    log_.Warning("{} Could not set aside {}: {}", prefix, name, error.what());
                }
            }
    }

    static constexpr const char* visitKey = "timePassedSinceCaveVisit_byCave";
    static constexpr const char* sessionDateKey = "lastSessionDateTime";

    SaveFileHandler& hub_;
    const pf::Storage& storage_;
    pf::Log& log_;
    const SessionSnapshot& seeded_;
    const SaveLimits& limits_;
    bool caveChange_;
    bool existed_ = false;    ///< A file was found since the last look, whole or not.
    bool diskFailed_ = false; ///< A read failed on the disk itself: nothing is set aside then.
};

} // namespace

ChosenSave ReadNewestPair(SaveFileHandler& hub, const SessionSnapshot& seeded, const SaveLimits& limits,
                          bool caveChange) {
    return PairSearch(hub, seeded, limits, caveChange).Run();
}

} // namespace delvari
