#include "StorageFixture.h"

#include "platform/storage/Packing.h"

#include <nlohmann/json.hpp>

#include <random>

using namespace pf;
using storage_test::StorageFixture;
using Json = nlohmann::json;

namespace {

struct Corruption : StorageFixture {
    Value::Dict values;
    Bytes file;

    Corruption() {
        SaveFile f = storage.Open("save");
        f.Set("coins", 1250);
        f.Set("name", std::string("Mira"));
        f.Set("pickaxe", Vec3(1, -2, 0));
        f.Set("mask", Bytes(4000, 0xff));
        f.Set("depths", std::vector<float>{1, 2, 3});
        f.Commit();
        values = f.values();
        file = RawFile("save");
    }
    /// Puts `content` in place of the file and reads it in a new launch: the fault it reported, or
    /// nothing when it read back the values first written.
    std::optional<StorageFault> ReadAs(const Bytes& content) {
        PutRaw("save", content);
        try {
            SaveFile f = Relaunch().Open("save");
            EXPECT_EQ(f.values(), values) << "a damaged file read as other values";
            return std::nullopt;
        } catch (const StorageError& error) {
            return error.fault;
        }
    }
};

TEST_F(Corruption, EveryTruncationIsReportedAsCorrupt) {
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_EQ(ReadAs(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size))),
                  StorageFault::Corrupt)
            << size << " of " << file.size() << " bytes";
}

TEST_F(Corruption, EveryFlippedBitIsReportedOrHarmless) {
    int reported = 0, flips = 0;
    for (std::size_t at = 0; at < file.size(); ++at)
        for (int bit = 0; bit < 8; ++bit, ++flips) {
            Bytes damaged = file;
            damaged[at] ^= static_cast<std::uint8_t>(1 << bit);
            auto fault = ReadAs(damaged);
            EXPECT_EQ(fault.value_or(StorageFault::Corrupt), StorageFault::Corrupt)
                << "byte " << at << " bit " << bit;
            reported += fault.has_value();
        }
    // Only a flip the unpacking never looks at may pass, and then the values are the same.
    EXPECT_GT(reported, flips * 9 / 10);
}

TEST_F(Corruption, EmptyForeignAndAppendedFilesAreReported) {
    std::mt19937 random(3);
    Bytes noise(600);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    Bytes appended = file;
    appended.push_back(0);
    Bytes doubled = file;
    doubled.insert(doubled.end(), file.begin() + 5, file.end());
    for (const Bytes& content : {Bytes{}, noise, Bytes(file.begin(), file.begin() + 5), appended, doubled})
        EXPECT_EQ(ReadAs(content), StorageFault::Corrupt) << content.size() << " bytes";
}

/// A sealed file of the given CBOR part and tail; the length in front may be given wrong.
Bytes SealedParts(const Bytes& cbor, const Bytes& tail = {}, std::optional<std::uint64_t> length = {}) {
    Bytes payload;
    for (int i = 0; i < 8; ++i)
        payload.push_back(static_cast<std::uint8_t>(length.value_or(cbor.size()) >> (8 * i)));
    payload.insert(payload.end(), cbor.begin(), cbor.end());
    payload.insert(payload.end(), tail.begin(), tail.end());
    return packing::Seal(payload);
}

Bytes Sealed(const Json& content, const Bytes& tail = {}) {
    return SealedParts(Json::to_cbor(content), tail);
}

/// A file of one key "deep" holding lists of lists `depth` deep, written byte by byte, since building it
/// as a tree would itself recurse that deep.
Bytes Nested(int depth) {
    constexpr std::uint8_t mapOfOne = 0xa1, keyOf4 = 0x64, pair = 0x82, one = 0x81, list = 12, null = 0xf6;
    Bytes cbor{mapOfOne, keyOf4, 'd', 'e', 'e', 'p'};
    for (int i = 0; i < depth; ++i)
        cbor.insert(cbor.end(), {pair, list, one});
    cbor.insert(cbor.end(), {pair, 0, null});
    return SealedParts(cbor);
}

// Files whose checksum holds but whose content is not a set of typed values.
TEST_F(Corruption, WellPackedFilesOfWrongShapeAreReportedAsMalformed) {
    const std::pair<const char*, Bytes> cases[] = {
        {"no content", packing::Seal(Bytes{})},
        {"short length", packing::Seal(Bytes{1, 0, 0})},
        {"length past the end", SealedParts(Json::to_cbor(Json::object()), {}, 1000)},
        {"huge length", SealedParts(Json::to_cbor(Json::object()), {}, ~0ull)},
        {"not cbor", SealedParts(Bytes{0xff, 0xff, 0x1c})},
        {"top is a list", Sealed(Json::array({1, 2}))},
        {"untagged value", Sealed({{"coins", 1250}})},
        {"unknown kind", Sealed({{"coins", {99, 1}}})},
        {"tag without content", Sealed({{"coins", {1}}})},
        {"int as string", Sealed({{"coins", {1, "many"}}})},
        {"int out of range", Sealed({{"coins", {1, 1ll << 40}}})},
        {"float out of range", Sealed({{"speed", {3, 1e300}}})},
        {"float as int", Sealed({{"speed", {3, 2}}})},
        {"short vector", Sealed({{"pickaxe", {9, {1.5, 2.5}}}})},
        {"bytes as a string", Sealed({{"mask", {11, "abc"}}}, Bytes(4))},
        {"bytes past the tail", Sealed({{"mask", {11, {2, 3}}}}, Bytes(4))},
        {"bytes before the tail", Sealed({{"mask", {11, {-1, 2}}}}, Bytes(4))},
        {"bytes of huge size", Sealed({{"mask", {11, {1, ~0ull >> 1}}}}, Bytes(4))},
        {"bad list item", Sealed({{"depths", {12, {{3, 1.5}, {3, "x"}}}}})},
        {"dictionary as list", Sealed({{"gems", {13, {1, 2}}}})},
        {"nested too deep", Nested(100)},
        {"nested far too deep", Nested(100000)},
    };
    for (const auto& [name, content] : cases)
        EXPECT_EQ(ReadAs(content), StorageFault::Malformed) << name;
}

TEST_F(Corruption, ReasonablyNestedValuesStillRead) {
    PutRaw("save", Nested(40));
    EXPECT_NO_THROW(Relaunch().Open("save"));
}

} // namespace
