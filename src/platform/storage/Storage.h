#pragma once
#include "platform/storage/FileSystem.h"
#include "platform/storage/SaveFile.h"

namespace pf {

/// The game's files of typed values, by name, in one data folder.
///
/// Every file is packed and checksummed, and every write, copy and backup replaces its target in one
/// durable step, so a file is always whole: after a crash at any point it holds its old content or its
/// new. A file that fails its checksum or holds no readable values is reported as a `StorageError`; the
/// caller may set it aside with `QuarantineFile`. Two threads may use two different files at once.
class Storage {
public:
    /// Where loose flags go when the game names no file.
    static constexpr const char* defaultFile = "defaults";

    /// Files in `folder` (created when first written), on the device's disk unless given another.
    explicit Storage(Path folder, std::shared_ptr<FileSystem> fileSystem = nullptr);

    const Path& folder() const { return folder_; }
    FileSystem& fileSystem() const { return *fileSystem_; }
    /// How references to scene objects are named and found. Set before files are opened; the
    /// references must outlive them.
    void SetReferences(const References* references) { context_.references = references; }

    /// The file's values, read once; an empty file when there is none yet.
    SaveFile Open(const std::string& name) const;
    /// Writes the values as the whole file.
    void Write(const std::string& name, const Value::Dict& values) const;
    /// Writes the values straight into the file and syncs its content, but not its name: for a staging
    /// file that is checked whole before it is used and that a rename and a folder sync settle later.
    /// Half the syncs of `Write`.
    void WriteStaged(const std::string& name, const Value::Dict& values) const;

    // --- one key at a time: each call reads or writes the file once
    template <class T>
    void Save(const std::string& key, const T& value, const std::string& file = defaultFile) const {
        SaveFile f = Open(file);
        f.Set(key, value);
        f.Commit();
    }
    template <class T> T Load(const std::string& key, const std::string& file, T fallback) const {
        return Open(file).Get<T>(key, std::move(fallback));
    }
    bool KeyExists(const std::string& key, const std::string& file = defaultFile) const;
    /// Whether there was such a key.
    bool DeleteKey(const std::string& key, const std::string& file = defaultFile) const;

    // --- whole files
    bool FileExists(const std::string& file) const;
    /// Whether there was such a file.
    bool DeleteFile(const std::string& file) const;
    /// Replaces `to` with a copy of `from`. A source that fails its checksum is an error and leaves
    /// `to` as it was.
    void CopyFile(const std::string& from, const std::string& to) const;
    void CreateBackup(const std::string& file) const;
    /// Puts the backup back in place of the file; false when there was no backup.
    bool RestoreBackup(const std::string& file) const;
    bool BackupExists(const std::string& file) const;
    /// Moves the file aside under a new name that no other file has, and returns that name.
    std::string QuarantineFile(const std::string& file) const;
    /// The game's files, backups and quarantined ones included, without the temporaries of writes.
    std::vector<std::string> Files() const;
    /// Removes temporaries that writes cut short by a crash left behind. Call at launch, before writing.
    void RemoveLeftovers() const;

    static std::string BackupName(const std::string& file) { return file + ".bak"; }

private:
    Path PathOf(const std::string& name) const;
    /// Replaces the file with `content` through a synced temporary renamed over it.
    void Replace(const std::string& name, std::span<const std::uint8_t> content) const;
    /// A file's content whose checksum holds, or nothing when there is no such file.
    std::optional<Bytes> ReadChecked(const std::string& name) const;

    Path folder_;
    std::shared_ptr<FileSystem> fileSystem_;
    CodecContext context_;
};

} // namespace pf
