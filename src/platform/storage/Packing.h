#pragma once
// Inside the storage library only: how values become a file's bytes and back.
#include "platform/storage/Value.h"

#include <span>

namespace pf::packing {

// A payload is the length of its CBOR part (eight bytes, least significant first), the CBOR part, and
// then the content of every byte array, one after the other. The CBOR part writes each value as
// [kind, content], so a float stays a float and a list of three floats stays apart from a vector; a
// date-time is nanoseconds since 1970 whatever the clock's own unit; a byte array's content is
// [offset, size] into the tail. Large arrays such as ground masks so go in and out whole instead of a
// step a byte.
constexpr std::size_t LengthSize = 8;
constexpr int MaxDepth = 64;

using Piece = std::span<const std::uint8_t>;

/// A payload in pieces: the length and CBOR part written here, then the byte arrays where
/// the values hold them, so that large arrays are not copied before they are packed.
struct Payload {
    Bytes head;
    std::vector<Piece> arrays;
};
/// The values as a payload; it points into `values`, which must outlive it.
Payload Encode(const Value::Dict& values);
/// Values from a payload; content that is not a set of typed values is a `Malformed` error.
Value::Dict Decode(std::span<const std::uint8_t> payload);

/// The pieces, one after the other, compressed, checksummed and headed with the file format's mark.
Bytes Seal(std::span<const Piece> payload);
inline Bytes Seal(Piece payload) { return Seal(std::span(&payload, 1)); }
/// The payload of a sealed file; a file whose mark, packing or checksum fails is a `Corrupt` error.
Bytes Unseal(std::span<const std::uint8_t> file);

Bytes Pack(const Value::Dict& values);
inline Value::Dict Unpack(std::span<const std::uint8_t> file) { return Decode(Unseal(file)); }

} // namespace pf::packing
