/*
 * Edits a file's values in memory and hands the whole dictionary to Storage on commit. The changed
 * flag is lowered only after the write has returned, so a commit that throws leaves it raised.
 */
#include "platform/storage/SaveFile.h"

#include "platform/storage/Storage.h"

namespace pf {

bool SaveFile::Remove(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    values_.erase(found);
    changed_ = true;
    return true;
}

void SaveFile::Clear() {
    // Looks at the values before they are cleared: emptying an empty file is no change, but an
    // earlier change still counts.
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

void SaveFile::Commit() {
    storage_->Write(name_, values_);
    changed_ = false;
}

void SaveFile::CommitStaged() {
    storage_->WriteStaged(name_, values_);
    changed_ = false;
}

// The pointer leads into values_, so it must not be kept across edits.
const Value* SaveFile::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

StorageError SaveFile::NonFinite(std::string_view key) const {
    return StorageError(StorageFault::NonFinite, "key '" + std::string(key) + "' in " + name_);
}

} // namespace pf
