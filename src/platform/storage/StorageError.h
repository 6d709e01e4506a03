#pragma once
#include <stdexcept>
#include <string>

namespace pf {

/// Why a stored file or value could not be used.
enum class StorageFault {
    Io,               ///< The disk refused an operation.
    Corrupt,          ///< The file fails its checksum or its packing.
    Malformed,        ///< The file unpacks but is not a set of typed values.
    WrongType,        ///< A key holds a value of another type than asked.
    NonFinite,        ///< A value asked to be finite holds NaN or infinity.
    MissingKey,       ///< A key asked without a fallback is absent.
    UnknownReference, ///< A stored reference names no object of the scene.
    BadName,          ///< A file name that would leave the data folder or clash with our own files.
};

const char* FaultName(StorageFault fault);

/// The one error the save library reports. Every failure inside it, of the disk or of a file's content,
/// reaches the caller as this, never as a crash.
class StorageError : public std::runtime_error {
public:
    StorageError(StorageFault fault, const std::string& message)
        : std::runtime_error(std::string(FaultName(fault)) + ": " + message), fault(fault), detail(message) {}
    StorageFault fault;
    std::string detail; ///< The message without the fault's name.

    /// The same error with the place it happened in front, as "key 'coins': ...".
    StorageError Within(const std::string& place) const;
};

} // namespace pf
