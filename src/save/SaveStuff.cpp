#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "save/SessionSnapshot.h"
#include "session/dive/SessionHandler.h"

namespace delvari {
namespace {

using Line = pf::Log::Line;
using pf::LogLevel;

constexpr const char* busyLine = "[SAVING COMPONENT]: Active saving operation found. Not Saving...";
constexpr const char* writingLine = "[SAVING COMPONENT] Still saving....";
constexpr const char* ioLine =
    "Saving error: The file is open elsewhere or there was not enough storage space";
constexpr const char* permissionLine = "Saving error: You do not have the required permissions";
constexpr const char* keptOldLine =
    "Saving error: Something went wrong during the saving process. Savefile will not be overwritten.";

bool PermissionRefused(const pf::StorageError& error) {
    return error.detail.find("ermission denied") != std::string::npos ||
           error.detail.find("not permitted") != std::string::npos;
}

/// The line for a failure by its kind; `other` leads the message of any failure that is not the disk's.
std::string FailureLine(const pf::StorageError& error, const char* other) {
    if (error.fault == pf::StorageFault::Io) return PermissionRefused(error) ? permissionLine : ioLine;
    return other + std::string(error.what());
}

void Warn(SaveOutcome& outcome, std::string text) {
    outcome.lines.push_back({LogLevel::Warning, std::move(text)});
}

/// An empty temporary file: whatever a save cut short left there is written anew.
pf::SaveFile FreshFile(const pf::Storage& storage, const std::string& name) {
    storage.DeleteFile(name);
    return storage.Open(name);
}

/// Moves the main file aside as its backup and the temporary file into its place: two renames and no
/// copy, so that at every moment each name holds a whole file. False when there was nothing to promote.
bool Promote(const pf::Storage& storage, const std::string& temp, const std::string& main) {
    pf::FileSystem& disk = storage.fileSystem();
    const pf::Path& folder = storage.folder();
    if (!disk.Exists(folder / temp)) return false;
    if (disk.Exists(folder / main)) disk.Rename(folder / main, folder / pf::Storage::BackupName(main));
    disk.Rename(folder / temp, folder / main);
    return true;
}

/// Runs one step of the rotation or the clean-up; a failure stops the rest and is reported.
template <class Step> bool Guarded(SaveOutcome& outcome, Step&& step) {
    try {
        step();
        return true;
    } catch (const pf::StorageError& error) {
        Warn(outcome, FailureLine(error, "Fatal error saving game data: "));
        return false;
    }
}

void DeleteTemporaries(const pf::Storage& storage, const SaveFileSet& files, SaveOutcome& outcome) {
    Guarded(outcome, [&] {
        for (const auto& temp : files.temp)
            if (storage.FileExists(temp)) storage.DeleteFile(temp);
    });
}

/// Whether the file is there and passes its checksum.
bool Whole(const pf::Storage& storage, const std::string& file) {
    if (!storage.FileExists(file)) return false;
    try {
        storage.Open(file);
        return true;
    } catch (const pf::StorageError& error) {
        if (error.fault == pf::StorageFault::Io) throw;
        return false;
    }
}

/// A write that failed: the temporary files go, the main files stay as they were.
SaveOutcome FailedWrite(const pf::Storage& storage, const SaveFileSet& files, const pf::StorageError& error) {
    SaveOutcome outcome;
    Warn(outcome, FailureLine(error, "Error saving game data: "));
    DeleteTemporaries(storage, files, outcome);
    Warn(outcome, keptOldLine);
    outcome.result = SaveOutcome::Result::WriteFailed;
    return outcome;
}

} // namespace

void RotateSaveFiles(const pf::Storage& storage, const SaveFileSet& files, SaveOutcome& outcome) {
    const bool rotated = Guarded(outcome, [&] {
        bool moved = false;
        for (std::size_t i = 0; i < files.temp.size() && i < files.main.size(); ++i)
            moved = Promote(storage, files.temp[i], files.main[i]) || moved;
        if (moved) storage.fileSystem().Sync(storage.folder());
    });
    if (!rotated) outcome.result = SaveOutcome::Result::RotateFailed;
}

void SettleLeftoverSaves(const pf::Storage& storage, const SaveFileSet& allFiles, SaveOutcome& outcome) {
    Guarded(outcome, [&] {
        storage.RemoveLeftovers();
        // A damaged temporary file is never promoted.
        for (const auto& temp : allFiles.temp)
            if (storage.FileExists(temp) && !Whole(storage, temp)) storage.DeleteFile(temp);
    });
    bool finished = false;
    if (!Guarded(outcome, [&] { finished = Whole(storage, allFiles.temp.back()); })) return;
    if (finished)
        RotateSaveFiles(storage, allFiles, outcome);
    else
        DeleteTemporaries(storage, allFiles, outcome);
}

SaveOutcome WriteAndRotate(const pf::Storage& storage, const SessionSnapshot& snapshot,
                           const SaveFileSet& files, pf::SaveFile global, pf::SaveFile cave) {
    try {
        WriteSessionKeys(snapshot, global, cave);
        // The global file goes last: a finished global file tells the next launch the write was whole.
        // Both are staging files, checked whole at launch and settled by the rotation's folder sync.
        cave.CommitStaged();
        global.CommitStaged();
    } catch (const pf::StorageError& error) {
        return FailedWrite(storage, files, error);
    }
    SaveOutcome outcome;
    RotateSaveFiles(storage, files, outcome);
    return outcome;
}

SaveOutcome WriteAndRotate(const pf::Storage& storage, const SessionSnapshot& snapshot,
                           const SaveFileSet& files) {
    try {
        pf::SaveFile cave = FreshFile(storage, files.temp.at(files.cave));
        pf::SaveFile global = FreshFile(storage, files.temp.back());
        return WriteAndRotate(storage, snapshot, files, std::move(global), std::move(cave));
    } catch (const pf::StorageError& error) {
        return FailedWrite(storage, files, error);
    }
}

void LogOutcome(pf::Log& log, const SaveOutcome& outcome) {
    for (const auto& line : outcome.lines)
        log.Write(line.level, line.text);
}

void SaveFileHandler::SaveStuff() {
    if (savingSaveFile) {
        log().Warning(busyLine);
        return;
    }
    failedSaving = false;
    savingSaveFile = true;
    if (MayWrite()) {
        log().Info(writingLine);
        SessionSnapshot snapshot;
        CopyCheapValues(*this, snapshot);
        SelectKeptWorld(*this, snapshot);
        pairs.Take(snapshot);
        const SaveOutcome outcome = WriteAndRotate(storage(), snapshot, CurrentFiles());
        // Saved only once the new files stand under their names: a rotation cut short is a failed save.
        failedSaving = !outcome.saved();
        LogOutcome(log(), outcome);
    }
    savingSaveFile = false;
    SessionHandler::autosaving = false;
    _sessionHandler->autosavingScreenPanel->SetActive(false);
}

} // namespace delvari
