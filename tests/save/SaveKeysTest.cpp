/*
 * Checks how save keys are read back, and the rules around them, on small inputs built in place.
 * The value tests write a good snapshot into a global and a cave file, change one key and read
 * both sides, expecting a StorageError or a position moved into range; another reads files never
 * written and expects defaults. The rest cover date texts, temporary files left by a save that was
 * cut off, and the choice of chunks and pickups around a cutoff. Tests that touch the disk work in
 * a temporary folder of their own.
 */
#include "save/SaveKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "save/RoundTripDate.h"
#include "save/SaveKeysRecords.h"
#include "save/SessionSnapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace delvari::save_test {
namespace {

namespace fs = std::filesystem;

// A temporary folder made for one test and deleted with it. The order of the members matters: root
// is initialized first because storage is built on it.
struct Folder : ::testing::Test {
    fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "save-keys-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string itself, so pattern holds the real
        // folder name once the call succeeds.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return fs::path(pattern);
    }();
    pf::Storage storage{root};
    ~Folder() override { fs::remove_all(root); }

    // The coin count serves as a label for which save a file came from. Coins() passes -1 as the
    // fallback, a number no test here writes, so a missing value cannot pass for a real one.
    void Put(const std::string& file, int coins) { storage.Save("coins", coins, file); }
    int Coins(const std::string& file) { return storage.Load("coins", file, -1); }
};

// The one widget name that the sceneHas check in RefuseEveryValueTheGameCannotUse accepts.
constexpr const char* sceneWidget = "Shop/Lantern/On";

// The smallest snapshot with something in each list the checks look at. Its parts must agree, or
// the unedited files would be refused too: a mask of 3 by 2 has 6 alpha entries, and one mask goes
// with one ground position.
SessionSnapshot GoodSnapshot() {
    SessionSnapshot s;
    GroundDestructionInformation mask;
    mask.AlphaWidth = 3;
    mask.AlphaHeight = 2;
    mask.AlphaData.resize(6);
    mask.AlphaScale = {46, 10};
    s.allGroundDestrInfo_byCave = {mask};
    s.xPosOfAllSavedGrounds_byCave = {0};
    ActiveGemData gem;
    gem._name = "Opal";
    gem._position = {4, 1, 0};
    s.activeGemData_byCave = {gem};
    SavedTool tool;
    tool.name = "Lantern";
    tool.checkbox_On = sceneWidget;
    s.tools = {tool};
    return s;
}

using ValueChecks = Folder;

TEST_F(ValueChecks, RefuseEveryValueTheGameCannotUse) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Edit = std::function<void(pf::SaveFile & global, pf::SaveFile & cave)>;
    // A row spoils a single value of otherwise good files, so the exception can be put down to
    // that value. The edit gets both files and changes the one that holds its key.
    const std::pair<const char*, Edit> cases[] = {
        {"zero requirement", [](auto& g, auto&) { g.Set("xpForNextLevel", 0); }},
        {"negative coins", [](auto& g, auto&) { g.Set("coins", -5); }},
        {"level zero", [](auto& g, auto&) { g.Set("playerLevel", 0); }},
        {"oxygen not a number", [nan](auto& g, auto&) { g.Set("oxygen", nan); }},
        {"infinite pickaxe",
         [](auto&, auto& c) {
             c.Set("lastPickaxePos_byCave", pf::Vec3{std::numeric_limits<float>::infinity(), 0, 0});
         }},
        {"pickup not a number",
         [nan](auto&, auto& c) {
             auto gems = GoodSnapshot().activeGemData_byCave;
             gems[0]._position.x = nan;
             c.Set("activeGemData_byCave", gems);
         }},
        {"mask short of its size",
         [](auto&, auto& c) {
             auto masks = GoodSnapshot().allGroundDestrInfo_byCave;
             // Leaves 5 alpha entries for a mask of 3 by 2, which needs 6.
             masks[0].AlphaData.pop_back();
             c.Set("allGroundDestrInfo_byCave", masks);
         }},
        {"mask of negative size",
         [](auto&, auto& c) {
             auto masks = GoodSnapshot().allGroundDestrInfo_byCave;
             // The product of -3 and -2 is still 6, the length of the data, so comparing the size
             // alone would let this mask through; the signs have to be checked as well.
             masks[0].AlphaWidth = -3;
             masks[0].AlphaHeight = -2;
             c.Set("allGroundDestrInfo_byCave", masks);
         }},
        {"chunk count off", [](auto&, auto& c) { c.Set("numberOfAllGrounds_byCave", 2); }},
        {"chunk places off",
         [](auto&, auto& c) {
             // Two positions for the single mask of the good snapshot.
             c.Set("xPosOfAllSavedGrounds_byCave", std::vector<float>{0, 46});
         }},
        {"wrongly typed", [](auto& g, auto&) { g.Set("coins", std::string("lots")); }},
        {"per-cave list short of a cave",
         [](auto& g, auto&) { g.Set("stats_miningTimePerCave", std::vector<float>(13, 0.f)); }},
        {"per-cave list past the caves",
         [](auto& g, auto&) { g.Set("stats_enemies_hitsPerCave", std::vector<int>(15, 0)); }},
        {"statistic not a number", [nan](auto& g, auto&) { g.Set("stats_totalTimeInGame", nan); }},
        {"item found fewer than zero times",
         [](auto& g, auto&) {
             g.Set("collectedItems", std::map<std::string, int>{{"Opal", -1}});
         }},
        {"tool of a negative price",
         [](auto& g, auto&) {
             auto tools = GoodSnapshot().tools;
             tools[0].price = -5;
             g.Set("tools", tools);
         }},
        {"tool widget not in the scene",
         [](auto& g, auto&) {
             auto tools = GoodSnapshot().tools;
             tools[0].priceTag = "Shop/Gone";
             g.Set("tools", tools);
         }},
        {"reset time that is no time", [](auto& g, auto&) { g.Set("nextResetTime", std::string("soon")); }},
        {"session date of no day",
         [](auto& g, auto&) {
             // The text has the right form but names a day February does not have, so checking the
             // form alone is not enough.
             g.Set("lastSessionDateTime", std::string("2026-02-30T10:00:00.0000000+00:00"));
         }},
        {"mission number below zero",
         [](auto& g, auto&) {
             g.Set("recentMissionIndices", std::vector<int>{2, -1});
         }},
        {"streak below zero", [](auto& g, auto&) { g.Set("currentStreak", -1); }},
        {"chest past the last", [](auto&, auto& c) { c.Set("randomTreasureIndex_byCave", 3); }},
        {"negative chest", [](auto&, auto& c) { c.Set("randomTreasureIndex_byCave", -1); }},
        {"super mode time not a number", [nan](auto& g, auto&) { g.Set("superModeTimer", nan); }},
        {"tutorial gems below zero", [](auto& g, auto&) { g.Set("tutGemsCollected", -1); }},
    };
    // With three chests the valid indices are 0 to 2. The rows with 3 and -1 stand just outside
    // both ends.
    SaveLimits limits;
    limits.chests = 3;
    limits.sceneHas = [](std::string_view name) { return name == sceneWidget; };
    // Reads both sides into a new snapshot, so nothing from an earlier case can fill in for a
    // value.
    auto read = [&](const pf::SaveFile& g, const pf::SaveFile& c) {
        SessionSnapshot into;
        ReadSessionKeys(g, SaveFileSide::Global, into, limits);
        ReadSessionKeys(c, SaveFileSide::Cave, into, limits);
    };
    pf::SaveFile global = storage.Open("g"), cave = storage.Open("c");
    WriteSessionKeys(GoodSnapshot(), global, cave);
    // The unedited files must read without an exception first; otherwise the throws expected below
    // would prove nothing about the edits.
    EXPECT_NO_THROW(read(global, cave));
    for (const auto& [name, edit] : cases) {
        // Edits go to g and c, which start from the good files, so the rows do not build on one
        // another.
        pf::SaveFile g = global, c = cave;
        edit(g, c);
        EXPECT_THROW(read(g, c), pf::StorageError) << name;
    }
}

/// The home base and the pickaxe of a cave file: the driver's `write` takes no vectors, so the save
/// ranges test has no rows for them.
TEST_F(ValueChecks, TheHomeBaseAndThePickaxeStandWithinTheSavedGround) {
    const SaveLimits limits;
    // The good snapshot has one ground, at 0, so the saved ground ends one chunk length along. The
    // pickaxe may lie behind the fresh home base by behindHomeBase, while the home base itself may
    // not go below freshHomeBaseX; that is why the two rows with -1e9 expect different values.
    const float caveStart = freshHomeBaseX - limits.behindHomeBase, groundEnd = limits.chunkLength;
    struct Case {
        const char* key;
        float x, expected;
        // A pointer to member, so that a row can name the snapshot field its key is read into.
        pf::Vec3 SessionSnapshot::*read;
    };
    const Case cases[] = {
        {"homeBase_byCave", 1e9f, groundEnd, &SessionSnapshot::homeBase_byCave},
        {"homeBase_byCave", -1e9f, freshHomeBaseX, &SessionSnapshot::homeBase_byCave},
        {"homeBase_byCave", 20, 20, &SessionSnapshot::homeBase_byCave},
        {"lastPickaxePos_byCave", 1e9f, groundEnd, &SessionSnapshot::lastPickaxePos_byCave},
        {"lastPickaxePos_byCave", -1e9f, caveStart, &SessionSnapshot::lastPickaxePos_byCave},
    };
    for (const Case& c : cases) {
        pf::SaveFile global = storage.Open("g"), cave = storage.Open("c");
        WriteSessionKeys(GoodSnapshot(), global, cave);
        // Overwrites one position after the good values are written. A finite position out of
        // range is moved to the nearest bound and does not throw, unlike the infinite pickaxe in
        // the test above; 20 lies inside and comes back unchanged.
        cave.Set(c.key, pf::Vec3{c.x, 1, 0});
        SessionSnapshot read;
        ReadSessionKeys(global, SaveFileSide::Global, read, limits);
        ReadSessionKeys(cave, SaveFileSide::Cave, read, limits);
        EXPECT_EQ((read.*c.read).x, c.expected) << c.key << " " << c.x;
        // Only x is bounded here: y must come through as written.
        EXPECT_EQ((read.*c.read).y, 1) << c.key;
    }
}

TEST_F(ValueChecks, AbsentKeysTakeAFreshGamesDefaults) {
    SessionSnapshot read;
    // The fields start with values that differ from the defaults, so the test fails if an absent
    // key merely leaves its field alone.
    read.coins = 3;
    read.lastPickaxePos_byCave = {9, 9, 9};
    read.activeGemData_byCave = GoodSnapshot().activeGemData_byCave;
    read.searchingForTreasures_byCave = true;
    read.countDownTimerForNextHunt_byCave = false;
    read.timePassedSinceLastHunt_byCave = 30;
    ReadSessionKeys(storage.Open("none"), SaveFileSide::Global, read, {});
    ReadSessionKeys(storage.Open("none"), SaveFileSide::Cave, read, {});
    EXPECT_EQ(read.coins, 150000);
    EXPECT_EQ(read.homeBase_byCave, (pf::Vec3{-1.419f, 0, 0}));
    // The pickaxe has no fixed default of its own: without a key it lies at the home base, here
    // -1.419, and not at the 9, 9, 9 set above.
    EXPECT_EQ(read.lastPickaxePos_byCave, read.homeBase_byCave);
    EXPECT_TRUE(read.activeGemData_byCave.empty());
    // A cave never visited counts down to its first hunt from the start.
    EXPECT_FALSE(read.searchingForTreasures_byCave);
    EXPECT_TRUE(read.countDownTimerForNextHunt_byCave);
    EXPECT_EQ(read.timePassedSinceLastHunt_byCave, 0);
}

TEST(RoundTripDates, ReadBackTheMomentWrittenAndRefuseTextsOfNoMoment) {
    using namespace std::chrono;
    // The second moment below adds 1.234567 seconds, so a text that dropped the fraction would not
    // read back equal. The third lies one second before a new year.
    const system_clock::time_point noon = sys_days{2026y / March / 1} + 12h;
    for (const system_clock::time_point moment :
         {noon, noon + 1234567us,
          system_clock::time_point(sys_days{1999y / December / 31} + 23h + 59min + 59s)})
        EXPECT_EQ(ParseRoundTrip(RoundTripText(moment)), moment) << RoundTripText(moment);
    // The offset is subtracted: 13:30:00.5 at +01:30 is 12:00:00.5 in UTC, half a second after
    // noon.
    EXPECT_EQ(ParseRoundTrip("2026-03-01T13:30:00.5+01:30"), noon + 500ms);
    EXPECT_EQ(ParseRoundTrip("2026-03-01T12:00:00Z"), noon);
    // The refused texts include month 13, a February 29 in a year that is no leap year, hour 24, a
    // fraction with no digits or with eight, an offset with a one-digit hour, and letters after
    // the Z.
    for (const char* bad : {"", "soon", "2026-13-01T12:00:00Z", "2026-02-29T12:00:00Z",
                            "2026-03-01T24:00:00Z", "2026-03-01T12:00:00.Z", "2026-03-01T12:00:00.12345678Z",
                            "2026-03-01T12:00:00+1:00", "2026-03-01T12:00:00Zulu"})
        EXPECT_EQ(ParseRoundTrip(bad), std::nullopt) << bad;
    // Beyond what the clock can count, the nearest moment it can.
    EXPECT_EQ(ParseRoundTrip("0001-01-01T00:00:00Z"), sys_days{1900y / January / 1});
    EXPECT_EQ(ParseRoundTrip("9999-12-31T00:00:00Z"), sys_days{2200y / January / 1});
    // The local time a text was written at is the one the cave file of the same save holds in ticks.
    for (const auto moment : {noon, noon + 1234567us})
        EXPECT_EQ(LocalTicksOfText(RoundTripText(moment)), LocalTicks(moment));
}

using Leftovers = Folder;

TEST_F(Leftovers, AFinishedSaveIsRotatedAndAnyOtherDeleted) {
    // The last number picks cave 1, so the rows use its files and the global ones; nothing is ever
    // put into those of cave 0.
    const SaveFileSet files{{"temp_0.info", "temp_1.info", "temp_global.info"},
                            {"main_0.info", "main_1.info", "main_global.info"},
                            1};
    struct Case {
        const char* name;
        std::vector<std::string> temps; ///< Left by the save that was cut off, all holding 2.
        bool damaged;                   ///< The global temporary file fails its checksum.
        int cave, global;               ///< What the main files of cave 1 and the global entry hold after.
    };
    // The global temporary file decides. If it is present and whole, the temporary files that
    // exist replace their main files; if it is missing or damaged, they are dropped and the main
    // files stay at 1. In the third row only the global one is left, so the global value becomes 2
    // while the cave file keeps its 1.
    const Case cases[] = {
        {"cut off while writing", {"temp_1.info"}, false, 1, 1},
        {"written, not rotated", {"temp_1.info", "temp_global.info"}, false, 2, 2},
        {"cut off while rotating", {"temp_global.info"}, false, 1, 2},
        {"global file damaged", {"temp_1.info", "temp_global.info"}, true, 1, 1},
    };
    for (const Case& c : cases) {
        // Removes the folder itself along with its files, so the first Put has to create it again.
        fs::remove_all(root);
        Put("main_1.info", 1);
        Put("main_global.info", 1);
        for (const auto& temp : c.temps)
            Put(temp, 2);
        if (c.damaged) {
            // Opened for reading as well as writing because opening for output alone would empty
            // the file. One byte in the middle is overwritten and the length stays the same, which
            // leaves the damage for the checksum to find.
            std::fstream file(root / "temp_global.info", std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(fs::file_size(root / "temp_global.info") / 2));
            file.put('\x5a');
        }
        SaveOutcome outcome;
        SettleLeftoverSaves(storage, files, outcome);
        // Dropping leftovers counts as success too: the outcome reports saved even in the rows
        // where the main files keep their old values.
        EXPECT_TRUE(outcome.saved()) << c.name;
        EXPECT_EQ(Coins("main_1.info"), c.cave) << c.name;
        EXPECT_EQ(Coins("main_global.info"), c.global) << c.name;
        // Goes through the whole set, so a temporary file must be gone whether it was rotated,
        // dropped or never there.
        for (const auto& temp : files.temp)
            EXPECT_FALSE(storage.FileExists(temp)) << c.name << ": " << temp;
    }
}

TEST(KeptWorld, TheNearestChunkBehindTheCutoffAndAllAtOrAheadOfIt) {
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world(clock, 1);
    auto chunk = [&](const char* name, float x) -> pf::Object& {
        pf::Object& o = world.Create(name);
        o.SetPosition({x, 0, 0});
        return o;
    };
    ChunkSelection selection{.cutoff = 0};
    // A braced list is evaluated from left to right, so the chunks are created and considered in
    // this order. Of the two at -20, the nearest behind the cutoff of 0, the one considered first
    // is kept; the one at -40 is farther away and goes. A chunk exactly at the cutoff counts as
    // ahead.
    for (pf::Object* o : {&chunk("far", -40), &chunk("first", -20), &chunk("second", -20), &chunk("at", 0),
                          &chunk("ahead", 15)})
        selection.Consider(*o);
    std::vector<std::string> kept;
    for (const auto& o : selection.Kept())
        kept.push_back(o->name);
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "at", "ahead"}));
}

TEST(KeptWorld, PruningDropsEveryPickupBehindTheCutoffAndNoOther) {
    const float cutoff = 10;
    std::vector<ActiveGemData> live(5);
    // Two pickups behind the cutoff stand next to each other, which would catch a step that skips
    // the entry sliding into a removed one's place. The second is the largest float below 10, so
    // the limit is tested as tightly as the type allows, and the 2 comes after one that stays.
    const float xs[] = {3, std::nextafter(cutoff, 0.f), cutoff, 2, 12};
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]._position.x = xs[i];
    // The loop never changes i itself; moving on and removing are both left to the step, which
    // returns false at the end.
    for (std::size_t i = 0; PrunePickupStep(live, i, cutoff);) {
    }
    // Has to stop the test when it fails, since the lines below index two entries.
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]._position.x, cutoff);
    EXPECT_EQ(live[1]._position.x, 12);
}

} // namespace
} // namespace delvari::save_test
