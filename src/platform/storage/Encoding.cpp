/*
 * Walks the values once and turns them into a JSON tree, where each value is an array of its kind
 * and content and a byte array is swapped for its offset and size while a view of its bytes is set
 * aside. Encode converts the tree to CBOR and puts its length in front; Pack passes that head and
 * then the views to Seal. The views point into the caller's values, which must stay unchanged
 * until the payload has been used.
 */
#include "platform/storage/Packing.h"

#include <nlohmann/json.hpp>

namespace pf::packing {

using Json = nlohmann::json;

namespace {

/// Turns values into the CBOR part, gathering byte arrays for the tail.
class Encoder {
public:
    Json Tagged(const Value& value) { return Json::array({static_cast<int>(value.kind()), Content(value)}); }
    std::vector<Piece>& arrays() { return arrays_; }

private:
    Json Content(const Value& value) {
        return std::visit([this](const auto& held) { return Content(held); }, value.data);
    }
    Json Content(std::monostate) { return nullptr; }
    Json Content(DateTime time) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    }
    Json Content(Vec2 v) { return {v.x, v.y}; }
    Json Content(Vec3 v) { return {v.x, v.y, v.z}; }
    Json Content(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Json Content(const Bytes& bytes) {
        // The offset is the total gathered so far, so it is taken before the total grows: arrays
        // of 3 and 5 bytes get [0, 3] and [3, 5].
        Json place = {tailSize_, bytes.size()};
        arrays_.emplace_back(bytes);
        tailSize_ += bytes.size();
        return place;
    }
    Json Content(const Value::List& list) {
        // Starts as an explicit array because a default Json is null, which is what an empty list
        // would otherwise become.
        Json out = Json::array();
        for (const auto& item : list)
            out.push_back(Tagged(item));
        return out;
    }
    Json Content(const Value::Dict& dict) {
        Json out = Json::object();
        for (const auto& [key, item] : dict)
            out[key] = Tagged(item);
        return out;
    }
    // Takes the held types that have no overload of their own; on an equal match the plain
    // overloads win over this template.
    template <class Number> Json Content(const Number& number) { return number; }

    std::vector<Piece> arrays_;
    std::size_t tailSize_ = 0;
};

} // namespace

Payload Encode(const Value::Dict& values) {
    Encoder encoder;
    Json top = Json::object();
    for (const auto& [key, value] : values)
        top[key] = encoder.Tagged(value);
    Bytes cbor = Json::to_cbor(top);

    Payload payload{{}, std::move(encoder.arrays())};
    payload.head.reserve(LengthSize + cbor.size());
    // A length of 300 is written as 44, 1 and six zeros.
    for (std::size_t i = 0; i < LengthSize; ++i)
        payload.head.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(cbor.size()) >> (8 * i)));
    payload.head.insert(payload.head.end(), cbor.begin(), cbor.end());
    return payload;
}

Bytes Pack(const Value::Dict& values) {
    Payload payload = Encode(values);
    std::vector<Piece> pieces{payload.head};
    // The arrays must keep the order in which they were gathered, since the offsets count on it.
    pieces.insert(pieces.end(), payload.arrays.begin(), payload.arrays.end());
    return Seal(pieces);
}

} // namespace pf::packing
