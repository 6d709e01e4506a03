#pragma once
#include "classic/FileAccess.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace delvari::classic {

template <class Read, class Fresh>
bool FileAccess::ReadWithBackup(const pf::Storage& storage, pf::Log& log, const std::string& file, Read read,
                                Fresh fresh) {
    bool missing = false;
    try {
        // A file gone while its backup is whole is not a first launch: the backup holds the player's game.
        missing = !storage.FileExists(file) && storage.BackupExists(file);
    } catch (const pf::StorageError&) {
        // The read below meets the same disk and says why.
    }
    if (missing) {
        log.Warning("Load failed: no file " + file);
    } else {
        try {
            read();
            return true;
        } catch (const pf::StorageError& error) {
            log.Warning("Load failed: " + std::string(error.what()));
        }
    }
    bool restored = false;
    try {
        // Kept aside before the backup goes over it, so that nothing of it is lost for good.
        if (storage.FileExists(file)) storage.QuarantineFile(file);
        restored = storage.RestoreBackup(file);
    } catch (const pf::StorageError& error) {
        log.Warning("Load failed: " + std::string(error.what()));
    }
    if (restored) {
        log.Info("Backup restored; retrying load…");
        try {
            read();
            return true;
        } catch (const pf::StorageError& error) {
            log.Warning("Load failed: " + std::string(error.what()));
            try {
                storage.QuarantineFile(file);
            } catch (const pf::StorageError&) {
            }
        }
    }
    log.Warning("No backup available – starting fresh.");
    fresh();
    return false;
}

} // namespace delvari::classic
