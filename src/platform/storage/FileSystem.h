#pragma once
#include "platform/storage/Value.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pf {

using Path = std::filesystem::path;

/// The operations a `FileSystem` offers, for counting and failing them in tests.
enum class FileOp { Read, Write, Sync, Rename, Remove, Exists, List, CreateFolder };
constexpr int FileOpCount = static_cast<int>(FileOp::CreateFolder) + 1;
const char* FileOpName(FileOp op);

/// The few disk operations saving stands on. Each failure is a `StorageError` of fault `Io`.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// The whole content of a file, or nothing when there is no such file.
    virtual std::optional<Bytes> Read(const Path& file) = 0;
    /// Creates or empties the file and writes `content` into it, not yet durably.
    virtual void Write(const Path& file, std::span<const std::uint8_t> content) = 0;
    /// Makes a file's content, or a folder's entries, durable.
    virtual void Sync(const Path& fileOrFolder) = 0;
    /// Moves a file over `to` in one step: `to` names the old file or the new one, never neither.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Whether there was a file to remove.
    virtual bool Remove(const Path& file) = 0;
    virtual bool Exists(const Path& file) = 0;
    /// The names of the files in a folder; none when the folder is missing.
    virtual std::vector<std::string> List(const Path& folder) = 0;
    /// Creates the folder and its parents where missing.
    virtual void CreateFolder(const Path& folder) = 0;
};

/// The device's own disk.
std::shared_ptr<FileSystem> PosixFileSystem();

} // namespace pf
