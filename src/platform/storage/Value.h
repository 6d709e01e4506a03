#pragma once
#include "platform/core/Math.h"
#include "platform/storage/StorageError.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pf {

using DateTime = std::chrono::system_clock::time_point;
using Bytes = std::vector<std::uint8_t>;

/// The types a file holds, in the order of `Value::Data`'s alternatives. The numbers are written to disk.
enum class Kind : std::uint8_t {
    Null,
    Int,
    Long,
    Float,
    Double,
    Bool,
    String,
    DateTime,
    Vec2,
    Vec3,
    Vec4,
    Bytes,
    List,
    Dict,
};
constexpr std::uint8_t KindCount = static_cast<std::uint8_t>(Kind::Dict) + 1;

const char* KindName(Kind kind);

/// One stored value: a plain one, or a list or dictionary of values.
class Value {
public:
    using List = std::vector<Value>;
    using Dict = std::map<std::string, Value, std::less<>>;
    using Data = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string,
                              DateTime, Vec2, Vec3, Vec4, Bytes, List, Dict>;

    Value() = default;
    template <class T, class = std::enable_if_t<std::is_constructible_v<Data, T&&>>>
    Value(T&& data) : data(std::forward<T>(data)) {}

    Data data;

    Kind kind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    /// The kind of values held as the alternative `T`.
    template <class T>
    static constexpr Kind KindOf = [] {
        return []<class... Ts>(std::variant<Ts...>*) {
            std::uint8_t index = 0;
            static_cast<void>(((std::is_same_v<T, Ts> ? true : (++index, false)) || ...));
            return static_cast<Kind>(index);
        }(static_cast<Data*>(nullptr));
    }();

    /// The value as the alternative `T`; a value of another kind is a `WrongType` error.
    template <class T> const T& As() const {
        static_assert(static_cast<std::uint8_t>(KindOf<T>) < KindCount, "not a stored type");
        if (auto* held = std::get_if<T>(&data)) return *held;
        throw Mismatch(KindOf<T>);
    }

    friend bool operator==(const Value&, const Value&) = default;

private:
    StorageError Mismatch(Kind wanted) const;
};

/// Whether every float and double in the value, however deep, is a number of finite size.
bool AllFinite(const Value& value);

} // namespace pf
