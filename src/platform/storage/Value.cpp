/*
 * Turns fault and kind numbers into the words used in error messages, and checks stored values for
 * NaN and infinity. Both name tables are indexed by the enum's number, so they must follow the
 * order of the enums. The check goes down through lists and dictionaries and stops at the first
 * number that fails.
 */
#include "platform/storage/Value.h"

#include <array>
#include <cmath>

namespace pf {

const char* FaultName(StorageFault fault) {
    // The array takes its size from the list, so the compiler does not notice when a new fault has
    // no name here.
    constexpr std::array names{"disk error",       "corrupt file", "malformed file",    "wrong type",
                               "non-finite value", "missing key",  "unknown reference", "bad file name"};
    return names[static_cast<std::size_t>(fault)];
}

StorageError StorageError::Within(const std::string& place) const {
    // Builds on `detail`, not `what()`, so the fault is named once: "wrong type: key 'coins':
    // expected int, found string".
    return StorageError(fault, place + ": " + detail);
}

const char* KindName(Kind kind) {
    constexpr std::array<const char*, KindCount> names{
        "null",      "int",     "long",    "float",   "double", "bool", "string",
        "date-time", "vector2", "vector3", "vector4", "bytes",  "list", "dictionary"};
    return names[static_cast<std::size_t>(kind)];
}

StorageError Value::Mismatch(Kind wanted) const {
    return StorageError(StorageFault::WrongType,
                        std::string("expected ") + KindName(wanted) + ", found " + KindName(kind()));
}

namespace {

template <class Vec> bool VectorFinite(const Vec& v) {
    for (int i = 0; i < Vec::length(); ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

} // namespace

bool AllFinite(const Value& value) {
    return std::visit(
        [](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_floating_point_v<T>)
                return std::isfinite(held);
            else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>)
                return VectorFinite(held);
            else if constexpr (std::is_same_v<T, Value::List>) {
                // An empty list or dictionary counts as finite.
                for (const auto& item : held)
                    if (!AllFinite(item)) return false;
                return true;
            } else if constexpr (std::is_same_v<T, Value::Dict>) {
                for (const auto& [key, item] : held)
                    if (!AllFinite(item)) return false;
                return true;
            } else
                return true;
        },
        value.data);
}

} // namespace pf
