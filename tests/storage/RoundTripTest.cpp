/*
 * Writes values through one storage and reads them back through another, from single numbers to
 * containers and records holding references to scene objects. The other half pins what a read
 * refuses: a key of another type, a missing key without a default, a reference that no longer
 * resolves and, where asked, a float that is not finite. References work only on a storage that
 * was given a resolver, so the scene hands its own to the writing storage and to each one it
 * reopens.
 */
#include "StorageFixture.h"

#include "platform/core/World.h"

#include <cfloat>
#include <cmath>
#include <limits>

using namespace pf;
using storage_test::StorageFixture;

namespace {

using RoundTrip = StorageFixture;

// Writes each value under its own key, reads the file back in a new launch and compares.
template <class... T> void ExpectRoundTrip(StorageFixture& fixture, const T&... values) {
    SaveFile out = fixture.storage.Open("all");
    // Both passes number the keys from zero, and a fold over the comma runs left to right, so the
    // first value is k0 in each.
    int key = 0;
    (out.Set("k" + std::to_string(key++), values), ...);
    out.Commit();

    SaveFile in = fixture.Relaunch().Open("all");
    key = 0;
    auto expect = [&](const auto& value) {
        auto name = "k" + std::to_string(key++);
        // The type read is exactly the type written, since a read converts nothing.
        EXPECT_EQ(in.Get<std::decay_t<decltype(value)>>(name), value) << name;
    };
    (expect(values), ...);
    // Catches a key that was lost or added along the way.
    EXPECT_EQ(in.Keys().size(), sizeof...(T));
}

TEST_F(RoundTrip, EveryTypeComesBackAsWritten) {
    Bytes mask(std::size_t{500} * 1024, 0xff);
    // One odd byte in an otherwise even block reveals content that was shifted or cut into.
    mask[12345] = 0;
    DateTime when = std::chrono::system_clock::now();
    // The values lean towards the edges: limits of the number types, empty containers, and a
    // string whose given length of 12 ends it on a zero byte, which reading up to a terminator
    // would lose.
    ExpectRoundTrip(
        *this, std::int32_t{-7}, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int64_t>::max(), std::int64_t{-1} << 40, 0.1f, -0.0f, FLT_MAX, FLT_TRUE_MIN,
        0.1, DBL_MAX, true, false, std::string(), std::string("Smaragd \xc3\xa4 \0x", 12), when, DateTime{},
        Vec2(1.5f, -2), Vec3(1, 2, 3), Vec4(0.25f, 0.5f, 0.75f, 1), glm::quat(0.5f, -0.5f, 0.5f, 0.5f),
        Color::Hex(0x3a7bd5, 0.5f), mask, Bytes{}, std::vector<float>{1, 2.5f}, std::vector<int>{},
        std::vector<std::string>{"a", "b"}, std::vector<Vec3>{{1, 2, 3}},
        std::vector<bool>{true, false, true}, std::vector<std::vector<std::int64_t>>{{1}, {}, {2, 3}},
        std::map<std::string, int>{{"ruby", 3}, {"topaz", 9}},
        std::map<std::string, std::vector<double>>{{"x", {0.5, 1e300}}});
}

struct Gem : Component {};

struct Chunk {
    float x = 0;
    Bytes mask;
    Ref<Object> owner;
    Ref<Gem> gem;
    std::vector<Vec2> holes;
    // This one description serves both saving and reading, and its names are the keys of the
    // stored fields; a renamed field would no longer match files already written.
    template <class Fields> void Describe(Fields& f) {
        f("x", x)("mask", mask)("owner", owner)("gem", gem)("holes", holes);
    }
};

struct Cave {
    std::string name;
    std::vector<Chunk> chunks;
    int depth = 5; // Not in older files: keeps its default.
    // The depth is not listed, so the 7 in the sample is never stored and the cave read back has
    // 5.
    template <class Fields> void Describe(Fields& f) { f("name", name)("chunks", chunks); }
};

struct Scene : RoundTrip {
    // Members are built in this order and each relies on earlier ones: the world on the clock, the
    // paths and the objects on the world.
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    References paths = ScenePaths(world);
    Object& ground = world.Create("Ground");
    Object& chunk = world.Create("Chunk", &ground);
    Object& twin = world.Create("Chunk"); // Same name at the root: paths keep the two apart.
    Gem& gem = twin.Add<Gem>();

    Scene() { storage.SetReferences(&paths); }

    Cave Sample() {
        return {"Amber", {{1.5f, {1, 2, 3}, &chunk, &gem, {{1, 2}}}, {-2, {}, nullptr, nullptr, {}}}, 7};
    }
    SaveFile Reopened() {
        Storage next = Relaunch();
        // A relaunched storage starts without a resolver, and the references in the file could not
        // be resolved without this.
        next.SetReferences(&paths);
        return next.Open("cave");
    }
};

TEST_F(Scene, RecordsWithReferencesReadBackTheSameObjects) {
    storage.Save("cave", Sample(), "cave");
    Cave cave = Reopened().Get<Cave>("cave");
    ASSERT_EQ(cave.chunks.size(), 2u);
    EXPECT_EQ(cave.name, "Amber");
    EXPECT_EQ(cave.depth, 5);
    EXPECT_EQ(cave.chunks[0].x, 1.5f);
    EXPECT_EQ(cave.chunks[0].mask, (Bytes{1, 2, 3}));
    // Addresses are compared, so the reference must lead to the very object in the scene and not
    // to an equal one.
    EXPECT_EQ(cave.chunks[0].owner.get(), &chunk);
    EXPECT_EQ(cave.chunks[0].gem.get(), &gem);
    EXPECT_EQ(cave.chunks[0].holes, (std::vector<Vec2>{{1, 2}}));
    // A null reference is stored as null and comes back empty; it does not count as unknown.
    EXPECT_FALSE(cave.chunks[1].owner);
    EXPECT_FALSE(cave.chunks[1].gem);
}

TEST_F(Scene, AReferenceTheSceneNoLongerHasIsReported) {
    storage.Save("cave", Sample(), "cave");
    chunk.name = "Renamed";
    EXPECT_EQ(FaultOf([&] { Reopened().Get<Cave>("cave"); }), StorageFault::UnknownReference);
    // The first name is put back so that the next failure can come only from the component's
    // object, proving that both kinds of reference are checked.
    chunk.name = "Chunk";
    twin.name = "Moved";
    EXPECT_EQ(FaultOf([&] { Reopened().Get<Cave>("cave"); }), StorageFault::UnknownReference);
    // Without a resolver the save itself fails, before any read.
    storage.SetReferences(nullptr);
    EXPECT_EQ(FaultOf([&] { storage.Save("cave", Sample(), "cave"); }), StorageFault::UnknownReference);
}

TEST_F(RoundTrip, AKeyOfAnotherTypeIsAnErrorNamingIt) {
    SaveFile f = storage.Open("typed");
    f.Set("int", 3);
    f.Set("float", 1.0f);
    f.Set("vec4", Vec4(1));
    f.Set("floats", std::vector<float>{1, 2});
    f.Set("bytes", Bytes{1});
    f.Set("cave", Cave{"Amber", {{}}, 1});
    f.Set("chunk", std::map<std::string, int>{{"x", 1}});
    f.Commit();
    SaveFile in = Relaunch().Open("typed");

    auto expectWrongType = [&](auto read, const char* key) {
        try {
            read();
            ADD_FAILURE() << key << " read as another type";
        } catch (const StorageError& error) {
            EXPECT_EQ(error.fault, StorageFault::WrongType) << key;
            // The message has to name the place, so that a bad entry can be found in a large file.
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    };
    // Even a widening that loses nothing, from 32 to 64 bits, is refused.
    expectWrongType([&] { in.Get<std::int64_t>("int"); }, "int");
    // The default stands in for an absent key only; it does not hide a value of the wrong type.
    expectWrongType([&] { in.Get<float>("int", 0); }, "int");
    expectWrongType([&] { in.Get<double>("float"); }, "float");
    expectWrongType([&] { in.Get<std::vector<float>>("vec4"); }, "vec4");
    expectWrongType([&] { in.Get<Vec2>("floats"); }, "floats");
    expectWrongType([&] { in.Get<std::vector<int>>("floats"); }, "item 0");
    expectWrongType([&] { in.Get<std::string>("bytes"); }, "bytes");
    expectWrongType([&] { in.Get<std::vector<Cave>>("cave"); }, "cave");
    // A dictionary is accepted where a record is expected, so the mismatch shows only at the
    // field, an int where a float belongs, and the message names that field.
    expectWrongType([&] { in.Get<Chunk>("chunk"); }, "field 'x'");
}

TEST_F(RoundTrip, MissingKeysAndNonFiniteFloatsAreReportedWhereAsked) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    SaveFile f = storage.Open("floats");
    f.Set("nan", nan);
    f.Set("inf", -inf);
    // The bad number sits in the middle of a vector in the second inner list, so the check has to
    // go through both levels and every component.
    f.Set("deep", std::vector<std::vector<Vec3>>{{{0, 0, 0}}, {{1, nan, 1}}});
    f.Set("fine", std::vector<Vec3>{{1, 2, 3}});
    f.Commit();
    SaveFile in = Relaunch().Open("floats");

    // NaN is unequal even to itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(in.Get<float>("nan")));
    EXPECT_EQ(in.Get<double>("inf"), -inf);
    EXPECT_EQ(FaultOf([&] { in.GetFinite<float>("nan", 0); }), StorageFault::NonFinite);
    EXPECT_EQ(FaultOf([&] { in.GetFinite<double>("inf", 0); }), StorageFault::NonFinite);
    EXPECT_EQ(FaultOf([&] { in.GetFinite<std::vector<std::vector<Vec3>>>("deep", {}); }),
              StorageFault::NonFinite);
    EXPECT_EQ(in.GetFinite<std::vector<Vec3>>("fine", {}).size(), 1u);

    EXPECT_EQ(FaultOf([&] { in.Get<int>("absent"); }), StorageFault::MissingKey);
    EXPECT_EQ(in.Get<int>("absent", 4), 4);
    EXPECT_EQ(in.GetFinite<float>("absent", 2), 2);
    // A missing file is treated like a missing key and yields the default.
    EXPECT_EQ(storage.Load<std::string>("absent", "no such file", "x"), "x");
}

} // namespace
