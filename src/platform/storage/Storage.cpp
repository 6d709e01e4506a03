/*
 * Keeps files by plain name in one folder. Replace writes a temporary, syncs it, renames it over
 * the target and syncs the folder, while WriteStaged writes to the target itself. Names from
 * callers pass through PathOf before they reach the disk. Copies and backups carry the sealed
 * bytes as they are, once ReadChecked has unsealed them as a test.
 */
#include "platform/storage/Storage.h"

#include "platform/storage/Packing.h"

namespace pf {

namespace {

// Files that end in this are writes in progress, never the game's own.
constexpr std::string_view TempSuffix = ".tmp";
constexpr std::string_view QuarantineSuffix = ".corrupt";

bool IsTemp(std::string_view name) { return name.ends_with(TempSuffix); }

// The name must stay inside the folder, so separators and the two dot names are refused. The
// length of 2 is spelled out because the set holds a NUL, where a plain string would end.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

} // namespace

Storage::Storage(Path folder, std::shared_ptr<FileSystem> fileSystem)
    : folder_(std::move(folder)), fileSystem_(fileSystem ? std::move(fileSystem) : PosixFileSystem()) {}

Path Storage::PathOf(const std::string& name) const {
    // Temporary names are refused because Files hides them and RemoveLeftovers deletes them.
    if (!IsPlainName(name) || IsTemp(name)) throw StorageError(StorageFault::BadName, "'" + name + "'");
    return folder_ / name;
}

SaveFile Storage::Open(const std::string& name) const {
    auto content = fileSystem_->Read(PathOf(name));
    // A missing file opens as an empty one, and nothing reaches the disk until it is committed.
    // The SaveFile keeps a pointer to this Storage, which must outlive it.
    if (!content) return SaveFile(*this, name, {}, context_);
    try {
        return SaveFile(*this, name, packing::Unpack(*content), context_);
    } catch (const StorageError& error) {
        throw error.Within(name);
    }
}

void Storage::Write(const std::string& name, const Value::Dict& values) const {
    Replace(name, packing::Pack(values));
}

void Storage::WriteStaged(const std::string& name, const Value::Dict& values) const {
    // With no temporary in between, a failure can leave the target partly written. The folder is
    // not synced here.
    const Path target = PathOf(name);
    fileSystem_->CreateFolder(folder_);
    fileSystem_->Write(target, packing::Pack(values));
    fileSystem_->Sync(target);
}

void Storage::Replace(const std::string& name, std::span<const std::uint8_t> content) const {
    Path target = PathOf(name);
    // Joined by hand, as PathOf would refuse the suffix. The temporary lies in the target's own
    // folder because a rename cannot cross file systems.
    Path temp = folder_ / (name + std::string(TempSuffix));
    fileSystem_->CreateFolder(folder_);
    try {
        fileSystem_->Write(temp, content);
        // The content must be on the disk before its name is, or a crash could leave the name on nothing.
        fileSystem_->Sync(temp);
        fileSystem_->Rename(temp, target);
    } catch (const StorageError&) {
        try {
            fileSystem_->Remove(temp);
        } catch (const StorageError&) {
            // The temporary stays for RemoveLeftovers; the first error is the one to report.
        }
        throw;
    }
    // Makes the rename itself durable. If this throws, the target already holds the new content
    // and no temporary is left.
    fileSystem_->Sync(folder_);
}

std::optional<Bytes> Storage::ReadChecked(const std::string& name) const {
    auto content = fileSystem_->Read(PathOf(name));
    if (!content) return std::nullopt;
    try {
        // Only the check matters and the unsealed payload is dropped. The values inside are not
        // decoded.
        packing::Unseal(*content);
    } catch (const StorageError& error) {
        throw error.Within(name);
    }
    return content;
}

bool Storage::KeyExists(const std::string& key, const std::string& file) const { return Open(file).Has(key); }

bool Storage::DeleteKey(const std::string& key, const std::string& file) const {
    SaveFile f = Open(file);
    // An absent key, or an absent file, ends here without a write.
    if (!f.Remove(key)) return false;
    f.Commit();
    return true;
}

bool Storage::FileExists(const std::string& file) const { return fileSystem_->Exists(PathOf(file)); }

bool Storage::DeleteFile(const std::string& file) const {
    if (!fileSystem_->Remove(PathOf(file))) return false;
    fileSystem_->Sync(folder_);
    return true;
}

void Storage::CopyFile(const std::string& from, const std::string& to) const {
    // A damaged source throws here, before Replace touches the destination.
    auto content = ReadChecked(from);
    if (!content) throw StorageError(StorageFault::Io, "no file " + from + " to copy");
    Replace(to, *content);
}

void Storage::CreateBackup(const std::string& file) const { CopyFile(file, BackupName(file)); }

bool Storage::BackupExists(const std::string& file) const { return FileExists(BackupName(file)); }

bool Storage::RestoreBackup(const std::string& file) const {
    // A damaged backup throws and a missing one returns false; both leave the current file as it
    // was.
    auto content = ReadChecked(BackupName(file));
    if (!content) return false;
    Replace(file, *content);
    return true;
}

std::string Storage::QuarantineFile(const std::string& file) const {
    Path from = PathOf(file);
    std::string aside;
    // The first pass relies on aside being empty, which skips a PathOf call that would throw on an
    // empty name. If "a.corrupt1" is taken, "a.corrupt2" is tried next.
    for (int n = 1; aside.empty() || fileSystem_->Exists(PathOf(aside)); ++n)
        aside = file + std::string(QuarantineSuffix) + std::to_string(n);
    // A rename replaces what is already at its destination, which is why a free name is sought
    // first.
    fileSystem_->Rename(from, PathOf(aside));
    fileSystem_->Sync(folder_);
    return aside;
}

std::vector<std::string> Storage::Files() const {
    auto names = fileSystem_->List(folder_);
    // Quarantined files stay in the list; only temporaries are taken out.
    std::erase_if(names, IsTemp);
    return names;
}

void Storage::RemoveLeftovers() const {
    bool removed = false;
    // Remove stands left of the || so that it runs for each temporary, even after one was removed.
    // This must not run during a Replace, whose temporary it would delete.
    for (const auto& name : fileSystem_->List(folder_))
        if (IsTemp(name)) removed = fileSystem_->Remove(folder_ / name) || removed;
    if (removed) fileSystem_->Sync(folder_);
}

} // namespace pf
