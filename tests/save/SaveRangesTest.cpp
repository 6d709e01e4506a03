// A value outside its range in a save file is brought into it by the next launch, and the rest of the
// file's progress stays.
#include "SaveFixture.h"

#include "caves/CaveHandler.h"
#include "save/SaveKeys.h"
#include "session/camera/CameraMover.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/LocalDay.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <algorithm>

namespace delvari::save_test {
namespace {

namespace fs = std::filesystem;

struct SaveRanges : SavedGame {
    // Built from the base's options, which exist before this member does. The copy lies beside the
    // data directory, not in it, so emptying that directory leaves the copy whole.
    fs::path saved = options.data.string() + "-saved";
    // Runs even when an ASSERT ends the test early; a copy that was never made is simply nothing
    // to remove.
    ~SaveRanges() override { fs::remove_all(saved); }

    // The parts are looked up on each call because every row of the table builds a new Harness; a
    // reference kept from one row would dangle in the next.
    PickaxePropertiesHandler& pickaxe() { return Find<PickaxePropertiesHandler>(); }
    GroundInstantiator& ground() { return Find<GroundInstantiator>(); }
    /// The last chunk the saved ground was built to, and where that ground ends.
    float LastChunk() { return ground().lastDistanceInstantiated_byCave; }
    float GroundEnd() { return LastChunk() + static_cast<float>(ground().groundLength); }
    /// Nothing of a cave lies behind the barrier at its first home base.
    float CaveStart() { return freshHomeBaseX - Find<CameraMover>().allowedDistanceToHomeBase; }
    float Checkpoint() { return Find<HomeBaseHandler>().checkpoint->position().x; }
    float Chest() { return Find<TreasureHuntHandler>().targetTreasureSpawn_byCave; }
    PotionSpawner& potions() { return Find<PotionSpawner>(); }
    float HuntWait() { return Find<TreasureHuntHandler>().timePassedSinceLastHunt_byCave; }
};

/// A value written with the driver, and what the launch after it must show.
struct OutOfRange {
    // File, key, type and value are pasted in this order into the driver's write command, so a
    // value is the text the driver parses and a string brings its own quotes.
    const char* file;
    const char* key;
    const char* type;
    const char* value;
    // Runs on the launched game. A failed ASSERT inside it leaves only the check, and the loop
    // goes on to the next row.
    std::function<void(SaveRanges&)> check;
};

// One played save is copied aside. For each row the copy is put back, a single value in it is
// overwritten and the game is launched, so no row sees the damage of another and their order does
// not matter.
TEST_F(SaveRanges, EveryValueOutsideItsRangeIsBroughtIntoItAndTheFileIsKept) {
    constexpr const char *G = "main_global.info", *C = "main_0.info";
    const OutOfRange values[] = {
        {G, "speed_level", "float", "1e30",
         [](SaveRanges& t) {
             // Compared with the handler's own maximum, so the row still holds when that maximum
             // is changed.
             EXPECT_EQ(t.pickaxe().speed_level, t.pickaxe().maxLevel);
             // A level inside its range must also work in play, so the pickaxe has to cover more
             // than 2 metres.
             EXPECT_GT(t.Ok("play 10")["metres"].get<double>(), 2) << "the pickaxe does not move";
         }},
        {G, "luck_level", "float", "-3", [](SaveRanges& t) { EXPECT_EQ(t.pickaxe().luck_level, 0); }},
        {G, "strength_level", "float", "31",
         [](SaveRanges& t) { EXPECT_EQ(t.pickaxe().strength_level, 30); }},
        {G, "health", "float", "1000", [](SaveRanges& t) { EXPECT_EQ(t.pickaxe().health, 100); }},
        {G, "temp_speedLevel", "float", "1e30",
         [](SaveRanges& t) { EXPECT_EQ(t.potions().temp_speedLevel, 30); }},
        {G, "volume_Music", "float", "5",
         [](SaveRanges& t) { EXPECT_EQ(t.Find<SoundMusicHandler>().volume_Music, 1); }},
        {G, "volume_Sounds", "float", "-2",
         [](SaveRanges& t) { EXPECT_EQ(t.Find<SoundMusicHandler>().volume_Sounds, 0); }},
        {C, "lastPickaxeRot_byCave", "float", "1000000",
         [](SaveRanges& t) { EXPECT_FLOAT_EQ(t.hub().lastPickaxeRot_byCave, 280); }},
        {C, "lastPickaxeRot_byCave", "float", "-30",
         [](SaveRanges& t) { EXPECT_FLOAT_EQ(t.hub().lastPickaxeRot_byCave, 330); }},
        {G, "currentCave", "int", "99", [](SaveRanges& t) { EXPECT_EQ(t.Ok("state")["cave"], 0); }},
        {G, "currentCave", "int", "-1", [](SaveRanges& t) { EXPECT_EQ(t.Ok("state")["cave"], 0); }},
        {G, "currentCave", "int", "5",
         [](SaveRanges& t) { EXPECT_EQ(t.Ok("state")["cave"], 0) << "a locked cave"; }},
        {G, "superModeTimer", "float", "1e9",
         [](SaveRanges& t) { EXPECT_EQ(t.potions().superModeTimer, 50); }},
        {G, "timeTillPotion", "float", "1e30",
         [](SaveRanges& t) { EXPECT_LE(t.potions().timeTillPotion, t.potions().potionResetTime * 60); }},
        {G, "doubleXP_time_passed", "float", "-100",
         [](SaveRanges& t) { EXPECT_EQ(t.Find<DoubleXPComponent>().doubleXP_time_passed, 0); }},
        {C, "timePassedSinceCaveVisit_byCave", "long", "-9223372036854775808",
         [](SaveRanges& t) {
             // The smallest 64-bit value cannot be subtracted from a positive time without
             // overflow. The launch may already have started the hunt, so either a finished wait
             // or a running hunt passes.
             const auto& hunt = t.Find<TreasureHuntHandler>();
             EXPECT_TRUE(hunt.WaitOver() || hunt.searchingForTreasures_byCave)
                 << "a cave left that long ago waits no more for its hunt";
         }},
        {C, "timePassedSinceCaveVisit_byCave", "long", "9223372036854775807",
         [](SaveRanges& t) {
             // A time in the future must give no elapsed time at all, not a negative one.
             EXPECT_EQ(t.hub().timeSinceLastCaveVisit.count(), 0) << "a visit still to come";
         }},
        {C, "timePassedSinceLastHunt_byCave", "float", "-50",
         [](SaveRanges& t) { EXPECT_GE(t.HuntWait(), 0); }},
        {C, "previousSpawnDistance_byCave", "float", "1e30",
         [](SaveRanges& t) {
             EXPECT_LE(t.Find<GemSpawner>().previousSpawnDistance_byCave,
                       t.LastChunk() + static_cast<float>(t.ground().groundLength / 2))
                 << "gems come again once the camera passes the middle of the last chunk";
         }},
        {C, "lastDistanceInstantiated_byCave", "float", "-1e9",
         [](SaveRanges& t) {
             // The saved grounds themselves tell how far the cave was built, so the spoilt
             // distance can be checked against the greatest x among them.
             const auto& saved = t.hub().xPosOfAllSavedGrounds_byCave;
             // With an empty list max_element returns the end, which the next check must not
             // dereference.
             ASSERT_FALSE(saved.empty());
             EXPECT_EQ(t.LastChunk(), *std::max_element(saved.begin(), saved.end()));
             t.Ok("step 30");
             // One chunk more than the saved ones is allowed, for the ground that the steps may
             // add ahead.
             EXPECT_LE(t.Find<CaveHandler>().allGrounds_byCave.size(), saved.size() + 1)
                 << "no chunks are built under the saved ones";
         }},
        {C, "lastCheckpointXPos_byCave", "float", "1e9",
         [](SaveRanges& t) {
             // A checkpoint may stand beyond the built ground, but by no more than one interval
             // between home bases.
             EXPECT_LE(t.Checkpoint(), t.GroundEnd() + t.Find<HomeBaseHandler>().spawnHBEveryXMeters);
         }},
        {C, "lastCheckpointXPos_byCave", "float", "-1e9",
         [](SaveRanges& t) { EXPECT_GE(t.Checkpoint(), t.CaveStart()); }},
        {C, "targetTreasureSpawn_byCave", "float", "1e9",
         [](SaveRanges& t) {
             // The limit moves with the gem distance, which this row leaves as the play saved it.
             EXPECT_LE(t.Chest(), t.Find<GemSpawner>().previousSpawnDistance_byCave +
                                      TreasureHuntHandler::farthestAhead);
         }},
        {C, "targetTreasureSpawn_byCave", "float", "-1e9",
         [](SaveRanges& t) { EXPECT_GE(t.Chest(), t.CaveStart()); }},
        {G, "playerLevel", "int", "2147483647",
         [](SaveRanges& t) {
             // 2147483647 is the largest int, so even one level more would overflow. The expected
             // level is worked out from the experience table, not written here as a number.
             auto& levels = t.Find<LevelHandler>();
             EXPECT_EQ(levels.playerLevel(), LevelHandler::HighestLevel(levels.firstXpForNextLevel))
                 << "the last level the experience table reaches";
         }},
        {G, "nextResetTime", "string", "\"9999-12-31T00:00:00.0000000+00:00\"",
         [](SaveRanges& t) {
             // The clock is read after the launch, so the bound is the midnight that follows the
             // moment of the check. The year 9999 left as it is would lie far past it.
             const pf::WallTime now = t.game->world().clock().Now();
             EXPECT_LE(DailyMissionController::Find(t.game->world())->missionManager()->nextResetTime,
                       LocalDay::StartOfNext(now))
                 << "the day's missions are drawn anew by the next midnight";
         }},
        {G, "nextResetTime", "string", "\"0001-01-01T00:00:00.0000000+00:00\"",
         [](SaveRanges& t) {
             // A reset time in the year 1 is due at whatever time the clock shows, so "not due"
             // proves that the launch has moved it on.
             const pf::WallTime now = t.game->world().clock().Now();
             EXPECT_FALSE(DailyMissionController::Find(t.game->world())->missionManager()->ResetDue(now))
                 << "a reset long due has drawn the day's missions";
         }},
    };
    ASSERT_TRUE(Launch());
    // Gives the save built ground, a checkpoint and distances for the rows to be measured against.
    Ok("play 20");
    // Two saves of different coins: a file set aside for its backup would show the older coins.
    coins().SetCoins(111111);
    // Each pause takes a save; the resume between them lets the second pause take another one.
    Ok("pause");
    Ok("resume");
    coins().SetCoins(222222);
    Ok("pause");
    // The game must be gone before its files are copied, so that the copy is of finished files.
    Kill();
    // A copy left by an earlier run has to go first, because fs::copy without options reports an
    // error for a file that already exists.
    fs::remove_all(saved);
    fs::copy(options.data, saved);
    for (const OutOfRange& v : values) {
        // All rows fail on the same few lines, so the key and value are added to each message to
        // tell which row it was.
        SCOPED_TRACE(std::string(v.key) + " " + v.value);
        // The whole directory is replaced, not just the damaged file, so whatever the previous
        // row's launch wrote goes too.
        fs::remove_all(options.data);
        fs::copy(saved, options.data);
        // The harness is made but not launched, because the value has to be in the file before the
        // game reads it.
        game = std::make_unique<Harness>(options);
        // The first row becomes "write main_global.info speed_level float 1e30".
        Ok(fmt::format("write {} {} {} {}", v.file, v.key, v.type, v.value));
        // Ends the whole test on failure, since a check has nothing to look at without a running
        // game.
        ASSERT_TRUE(Launch());
        // 222222 is from the second save. 111111 would mean that the older save was loaded, and
        // another number that the progress was lost.
        EXPECT_EQ(coins().coins(), 222222) << "the file was not kept";
        v.check(*this);
        // Ends this game before the next row deletes the directory it runs on.
        Kill();
    }
}

} // namespace
} // namespace delvari::save_test
