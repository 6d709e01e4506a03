#pragma once
#include "platform/storage/FileSystem.h"

#include <array>
#include <mutex>
#include <string>

namespace pf {

/// Thrown by a `FaultyFileSystem` to stop everything where it stands, as if the process died there.
/// It is no `std::exception`, so nothing on the way out mistakes it for an error to handle.
struct SimulatedKill {
    FileOp op;
};

/// A disk that counts its operations and fails a chosen one, to show that every failure leaves the
/// files whole. A failed or killed `Write` leaves half of its content behind, as a dying process would.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault { Error, Kill };

    explicit FaultyFileSystem(std::shared_ptr<FileSystem> disk) : disk_(std::move(disk)) {}

    /// Fails the `nth` (from 1) operation of kind `op` from now on, and no other. With a `file` name, only
    /// the operations on that file count (for a rename, on the file renamed), so that a test can fail
    /// one step of a save: "the rename of temp_global.info".
    void FailAt(FileOp op, int nth, Fault fault, std::string file = {});
    void ClearFault();
    /// Operations of the kind done since the counts were last reset.
    int Count(FileOp op) const;
    void ResetCounts();
    /// Every operation since the counts were last reset, as "rename save.tmp" with the file's name.
    std::vector<std::string> Journal() const;

    std::optional<Bytes> Read(const Path& file) override;
    void Write(const Path& file, std::span<const std::uint8_t> content) override;
    void Sync(const Path& fileOrFolder) override;
    void Rename(const Path& from, const Path& to) override;
    bool Remove(const Path& file) override;
    bool Exists(const Path& file) override;
    std::vector<std::string> List(const Path& folder) override;
    void CreateFolder(const Path& folder) override;

private:
    struct Plan {
        FileOp op;
        int left; ///< Matching operations to let pass, the failing one included.
        Fault fault;
        std::string file; ///< Empty: any file.
    };
    /// Counts the operation; the fault planned for it, if any.
    std::optional<Fault> Step(FileOp op, const Path& path);
    /// Counts the operation and fails it outright when planned.
    void Pass(FileOp op, const Path& path);
    [[noreturn]] static void Fail(FileOp op, Fault fault);

    std::shared_ptr<FileSystem> disk_;
    mutable std::mutex mutex_;
    std::array<int, FileOpCount> counts_{};
    std::optional<Plan> plan_;
    std::vector<std::string> journal_;
};

} // namespace pf
