#pragma once
#include "platform/storage/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Storage;

/// A file's typed values in memory. Reading a file takes one read however many keys are asked; setting
/// keys touches only memory, and `Commit` writes the whole file once.
class SaveFile {
public:
    const std::string& name() const { return name_; }

    template <class T> void Set(const std::string& key, const T& value) {
        values_.insert_or_assign(key, Codec<T>::Write(value, context_));
        changed_ = true;
    }

    /// The value of a key; an absent key is a `MissingKey` error, a key of another type `WrongType`.
    template <class T> T Get(std::string_view key) const {
        if (const Value* value = Find(key)) return Decode<T>(key, *value);
        throw StorageError(StorageFault::MissingKey, "key '" + std::string(key) + "' in " + name_);
    }
    /// The value of a key, or `fallback` when absent. A key of another type is still an error.
    template <class T> T Get(std::string_view key, T fallback) const {
        const Value* value = Find(key);
        return value ? Decode<T>(key, *value) : std::move(fallback);
    }
    /// As `Get`, and a value holding NaN or infinity anywhere is a `NonFinite` error.
    template <class T> T GetFinite(std::string_view key, T fallback) const {
        const Value* value = Find(key);
        if (!value) return fallback;
        if (!AllFinite(*value)) throw NonFinite(key);
        return Decode<T>(key, *value);
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Whether there was such a key.
    bool Remove(std::string_view key);
    void Clear();
    std::vector<std::string> Keys() const;
    const Value::Dict& values() const { return values_; }

    /// Whether keys were set or removed since the file was opened or last committed.
    bool changed() const { return changed_; }
    /// Writes the file whole in place of the old one, atomically and durably.
    void Commit();
    /// Writes the file as a staging file (`Storage::WriteStaged`).
    void CommitStaged();

private:
    friend class Storage;
    SaveFile(const Storage& storage, std::string name, Value::Dict values, CodecContext context)
        : storage_(&storage), name_(std::move(name)), values_(std::move(values)), context_(context) {}

    const Value* Find(std::string_view key) const;
    StorageError NonFinite(std::string_view key) const;
    template <class T> T Decode(std::string_view key, const Value& value) const {
        try {
            return Codec<T>::Read(value, context_);
        } catch (const StorageError& error) {
            throw error.Within("key '" + std::string(key) + "' in " + name_);
        }
    }

    const Storage* storage_;
    std::string name_;
    Value::Dict values_;
    CodecContext context_;
    bool changed_ = false;
};

} // namespace pf
