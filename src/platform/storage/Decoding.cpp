/*
 * Turns a payload back into a dictionary of typed values. `Decode` splits it into a length, that
 * many bytes of CBOR and a tail of raw bytes. `ParseCbor` builds a tree from the CBOR under a
 * nesting limit, then `Decoder` walks it, reading each value as a pair of kind and content and
 * copying byte arrays out of the tail. Content that breaks a rule is thrown as a malformed
 * `StorageError`, so no partly read dictionary is returned.
 */
#include "platform/storage/Packing.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>

namespace pf::packing {

using Json = nlohmann::json;

namespace {

[[noreturn]] void Malformed(const std::string& why) { throw StorageError(StorageFault::Malformed, why); }

void Expect(bool holds, const char* what) {
    if (!holds) Malformed(std::string("expected ") + what);
}

template <class Int> Int IntegerOf(const Json& j) {
    Expect(j.is_number_integer(), "an integer");
    // Unsigned numbers are compared as unsigned, since one above the int64 range would turn
    // negative if read as signed. For a 32-bit target 3000000000 exceeds 2147483647 and is
    // refused.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        Expect(u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max()), "an integer in range");
        return static_cast<Int>(u);
    }
    auto i = j.get<std::int64_t>();
    Expect(i >= std::numeric_limits<Int>::min() && i <= std::numeric_limits<Int>::max(),
           "an integer in range");
    return static_cast<Int>(i);
}

float FloatOf(const Json& j) {
    Expect(j.is_number_float(), "a float");
    double d = j.get<double>();
    // Infinities and NaN pass through, but a finite 1e39 is refused, because converting a double
    // outside the float range is undefined.
    Expect(!std::isfinite(d) || std::fabs(d) <= FLT_MAX, "a float in range");
    return static_cast<float>(d);
}

template <class Vec> Vec VectorOf(const Json& j) {
    Expect(j.is_array() && j.size() == static_cast<std::size_t>(Vec::length()), "a vector");
    Vec v;
    for (int i = 0; i < Vec::length(); ++i)
        v[i] = FloatOf(j[static_cast<std::size_t>(i)]);
    return v;
}

DateTime TimeOf(const Json& j) {
    std::chrono::nanoseconds sinceEpoch(IntegerOf<std::int64_t>(j));
    // If `DateTime` ticks more coarsely than nanoseconds, the remainder is dropped.
    return DateTime(std::chrono::duration_cast<DateTime::duration>(sinceEpoch));
}

/// Turns the CBOR part back into values, taking byte arrays from the tail.
class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> tail) : tail_(tail) {}

    Value Tagged(const Json& j, int depth) {
        // `Content` comes back here through `ListOf` and `DictOf` with the depth raised by one, so
        // this check bounds the recursion.
        Expect(depth < MaxDepth, "values nested less deeply");
        Expect(j.is_array() && j.size() == 2 && j[0].is_number_unsigned(), "a tagged value");
        auto kind = j[0].get<std::uint64_t>();
        // Checked at full width before the cast, so a large number cannot be narrowed into a valid
        // kind.
        Expect(kind < KindCount, "a known kind");
        return Content(static_cast<Kind>(kind), j[1], depth);
    }

    Value::Dict DictOf(const Json& j, int depth) {
        Expect(j.is_object(), "a dictionary");
        Value::Dict dict;
        for (const auto& [key, item] : j.items())
            dict.emplace(key, Tagged(item, depth + 1));
        return dict;
    }

private:
    Value Content(Kind kind, const Json& j, int depth) {
        switch (kind) {
        case Kind::Null:
            Expect(j.is_null(), "null");
            return {};
        case Kind::Int:
            return IntegerOf<std::int32_t>(j);
        case Kind::Long:
            return IntegerOf<std::int64_t>(j);
        case Kind::Float:
            return FloatOf(j);
        case Kind::Double:
            Expect(j.is_number_float(), "a double");
            return j.get<double>();
        case Kind::Bool:
            Expect(j.is_boolean(), "a bool");
            return j.get<bool>();
        case Kind::String:
            Expect(j.is_string(), "a string");
            return j.get<std::string>();
        case Kind::DateTime:
            return TimeOf(j);
        case Kind::Vec2:
            return VectorOf<Vec2>(j);
        case Kind::Vec3:
            return VectorOf<Vec3>(j);
        case Kind::Vec4:
            return VectorOf<Vec4>(j);
        case Kind::Bytes:
            return BytesOf(j);
        case Kind::List:
            return ListOf(j, depth);
        case Kind::Dict:
            return DictOf(j, depth);
        }
        // Reached only when a kind below `KindCount` has no case above; throwing keeps the
        // function from ending without a value.
        Malformed("unknown kind");
    }

    Bytes BytesOf(const Json& j) {
        Expect(j.is_array() && j.size() == 2, "a place of bytes");
        auto offset = IntegerOf<std::int64_t>(j[0]), size = IntegerOf<std::int64_t>(j[1]);
        // The size is compared with what is left after the offset, because adding the two could
        // overflow. In a tail of 10 bytes, offset 8 with size 3 is refused, and offset 10 with
        // size 0 is an empty array.
        Expect(offset >= 0 && size >= 0 && static_cast<std::uint64_t>(offset) <= tail_.size() &&
                   static_cast<std::uint64_t>(size) <= tail_.size() - static_cast<std::uint64_t>(offset),
               "bytes inside the file");
        auto bytes = tail_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
        // Copied, so that the value does not depend on the payload staying alive.
        return Bytes(bytes.begin(), bytes.end());
    }

    Value::List ListOf(const Json& j, int depth) {
        Expect(j.is_array(), "a list");
        Value::List list;
        list.reserve(j.size());
        for (const auto& item : j)
            list.push_back(Tagged(item, depth + 1));
        return list;
    }

    std::span<const std::uint8_t> tail_;
};

/// Builds the tree as the dom parser does, and stops a file nested past `MaxDepth` before the reader's
/// recursion can run deep.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    // With `false` the base records a parse error instead of throwing it, which is why `ParseCbor`
    // asks `is_errored`.
    explicit ShallowBuilder(Json& top) : Dom(top, false) {}
    // The base's methods are not virtual; these are found because `sax_parse` is a template over
    // the handler's type. Past the limit `Enter` returns false, the base is not called and parsing
    // stops.
    bool start_object(std::size_t size) { return Enter() && Dom::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && Dom::start_array(size); }
    bool end_object() { return --depth_, Dom::end_object(); }
    bool end_array() { return --depth_, Dom::end_array(); }

private:
    // Each value takes an array and its content one more level.
    bool Enter() { return ++depth_ <= 2 * MaxDepth + 2; }
    // Arrays and objects now open. The top dictionary is level 1, and a value at depth d has its
    // pair at level 2d and its content at 2d + 1. The deepest value `Tagged` accepts, at MaxDepth
    // - 1, thus reaches 2 * MaxDepth - 1, inside the limit.
    int depth_ = 0;
};

Json ParseCbor(std::span<const std::uint8_t> cbor) {
    Json top;
    ShallowBuilder builder(top);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(cbor.begin(), cbor.end(), &builder, nlohmann::detail::input_format_t::cbor);
    } catch (const Json::exception& error) {
        // The library's exceptions are translated, so callers meet the same error type as for any
        // other malformed content.
        Malformed(error.what());
    }
    if (!parsed || builder.is_errored()) Malformed("content is not CBOR");
    return top;
}

} // namespace

Value::Dict Decode(std::span<const std::uint8_t> payload) {
    // Must come first: the subtraction in the next check would wrap around on a shorter payload.
    Expect(payload.size() >= LengthSize, "the length of the values");
    std::uint64_t length = 0;
    // The lowest byte comes first: 05 01 followed by zeros is 5 + 256 = 261.
    for (std::size_t i = 0; i < LengthSize; ++i)
        length |= static_cast<std::uint64_t>(payload[i]) << (8 * i);
    Expect(length <= payload.size() - LengthSize, "values inside the file");
    auto cbor = payload.subspan(LengthSize, static_cast<std::size_t>(length));
    // The tail begins right after the CBOR, and stored offsets count from there; it may be empty.
    return Decoder(payload.subspan(LengthSize + cbor.size())).DictOf(ParseCbor(cbor), 0);
}

} // namespace pf::packing
