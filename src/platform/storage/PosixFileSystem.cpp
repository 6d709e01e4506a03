/*
 * Carries out the storage layer's disk operations with POSIX calls and std::filesystem, and
 * reports failures as StorageError with the system's reason. Open descriptors belong to a
 * unique_ptr, so they are closed on the way out of an error too, and Loop repeats partial reads
 * and writes. A missing file is an ordinary answer when reading, removing or asking whether it
 * exists. Writing does not sync; callers that need durable content call Sync afterwards.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pf {

const char* FileOpName(FileOp op) {
    // The names stand in the order of FileOp, which is the index. An operation added there needs
    // its name at the same place here.
    constexpr std::array<const char*, FileOpCount> names{"read",   "write",  "sync", "rename",
                                                         "remove", "exists", "list", "create folder"};
    return names[static_cast<std::size_t>(op)];
}

namespace {

/// A file descriptor as a unique_ptr's pointer, so the descriptor closes with its owner.
struct Descriptor {
    int fd = -1;
    // A unique_ptr needs its pointer type to be made from and compared with nullptr; here that is
    // descriptor -1, for which the deleter is not run.
    Descriptor(std::nullptr_t = nullptr) {}
    Descriptor(int fd) : fd(fd) {}
    // Descriptor 0 is valid, so the test is for negative numbers and not for zero.
    explicit operator bool() const { return fd >= 0; }
    friend bool operator==(Descriptor, Descriptor) = default;
};
struct CloseDescriptor {
    using pointer = Descriptor;
    void operator()(Descriptor d) const { ::close(d.fd); }
};
using File = std::unique_ptr<Descriptor, CloseDescriptor>;

// Reads errno, so it must be called before another system call can change it.
[[noreturn]] void Refused(const char* what, const Path& path) {
    throw StorageError(StorageFault::Io,
                       std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

File OpenFile(const Path& path, int flags, const char* what) {
    // The mode matters only when the flags create the file, and the process's umask still narrows
    // it. O_CLOEXEC keeps the descriptor out of programs started by exec.
    File file(::open(path.c_str(), flags | O_CLOEXEC, 0644));
    if (!file) Refused(what, path);
    return file;
}

/// Calls `step(done)` until it has covered `size` bytes, going on after interruptions.
template <class Step> void Loop(std::size_t size, Step step, const char* what, const Path& path) {
    for (std::size_t done = 0; done < size;) {
        ssize_t n = step(done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure as well, or the loop would never end; a read returns it when
        // the file has become shorter than expected. A step of 6 and then 4 bytes covers a size of
        // 10.
        if (n <= 0) Refused(what, path);
        done += static_cast<std::size_t>(n);
    }
}

class Posix : public FileSystem {
public:
    std::optional<Bytes> Read(const Path& path) override {
        File file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file && errno == ENOENT) return std::nullopt;
        if (!file) Refused("open", path);
        struct stat info {};
        if (::fstat(file.get().fd, &info) != 0) Refused("stat", path);
        // The size is fixed here, so bytes appended later are not read. For an empty file Loop
        // takes no step and content[0] is never touched.
        Bytes content(static_cast<std::size_t>(info.st_size));
        int fd = file.get().fd;
        Loop(
            content.size(),
            [&](std::size_t done) { return ::read(fd, &content[done], content.size() - done); }, "read",
            path);
        return content;
    }

    void Write(const Path& path, std::span<const std::uint8_t> content) override {
        // O_TRUNC empties an existing file at once, so a failure after this line loses the old
        // content. At the end, release takes the descriptor from its owner before the close, so it
        // is not closed twice.
        File file = OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC, "create");
        int fd = file.get().fd;
        Loop(
            content.size(),
            [&](std::size_t done) { return ::write(fd, &content[done], content.size() - done); }, "write",
            path);
        // A close can report a write the device refused late.
        if (::close(file.release().fd) != 0) Refused("close", path);
    }

    void Sync(const Path& path) override {
        // Read-only is enough for fsync and is the way a folder can be opened too.
        File file = OpenFile(path, O_RDONLY, "open");
        if (::fsync(file.get().fd) != 0) Refused("sync", path);
    }

    void Rename(const Path& from, const Path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) Refused("rename", from);
    }

    bool Remove(const Path& path) override {
        if (::unlink(path.c_str()) == 0) return true;
        if (errno == ENOENT) return false;
        Refused("remove", path);
    }

    bool Exists(const Path& path) override {
        struct stat info {};
        // A folder or other special file under this name answers false.
        if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode);
        if (errno == ENOENT || errno == ENOTDIR) return false;
        Refused("stat", path);
    }

    std::vector<std::string> List(const Path& folder) override {
        std::vector<std::string> names;
        std::error_code error;
        // A missing folder sets the error before the first pass, so the loop does not run and the
        // list is empty.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
        if (error && error != std::errc::no_such_file_or_directory)
            throw StorageError(StorageFault::Io, "list " + folder.string() + ": " + error.message());
        return names;
    }

    void CreateFolder(const Path& folder) override {
        std::error_code error;
        // A folder that is already there sets no error, so callers may ask for it before each
        // write.
        std::filesystem::create_directories(folder, error);
        if (error) throw StorageError(StorageFault::Io, "create " + folder.string() + ": " + error.message());
    }
};

} // namespace

std::shared_ptr<FileSystem> PosixFileSystem() { return std::make_shared<Posix>(); }

} // namespace pf
