/*
 * Drives the game by text commands: reads and writes single keys of its save files, refused while
 * the game runs, then checks what a launch makes of files set by hand or of none at all.
 */
#include "SaveFixture.h"

#include "session/dive/HomeBaseHandler.h"

namespace delvari::save_test {
namespace {

using DriverFiles = SavedGame;

TEST_F(DriverFiles, ReadShowsMasksAsTheirSizeAndWriteSetsAKeyOnlyWithTheGameClosed) {
    ASSERT_TRUE(Launch());
    // Puts a cave file with a ground mask on disk for the read below.
    hub().SaveStuff();
    const auto failed = game->Run("write main_global.info coins int 5");
    EXPECT_FALSE(failed["ok"].get<bool>()) << "written under a running game";
    const auto cave = Ok("read main_0.info")["keys"];
    const auto& mask = cave["allGroundDestrInfo_byCave"][0];
    // The mask's data is shown as a byte count, four to a pixel: a 10 by 20 mask reads 800.
    EXPECT_EQ(mask["AlphaData"]["bytes"].get<int>(),
              4 * mask["AlphaWidth"].get<int>() * mask["AlphaHeight"].get<int>());
    Ok("quit");

    Ok("write main_global.info coins int 5");
    Ok("write main_global.info oxygen float 12.5");
    const auto global = Ok("read main_global.info")["keys"];
    EXPECT_EQ(global["coins"], 5);
    EXPECT_EQ(global["oxygen"], 12.5);
    EXPECT_FALSE(game->Run("write main_global.info coins quaternion 5")["ok"].get<bool>());
    ASSERT_TRUE(Launch());
    EXPECT_EQ(coins().coins(), 5);
}

TEST_F(DriverFiles, AFreshGameStartsFromTheDefaults) {
    ASSERT_TRUE(Launch());
    auto& home = Find<HomeBaseHandler>();
    EXPECT_EQ(coins().coins(), 150000);
    EXPECT_EQ(home.HomeBasePosition(), (pf::Vec3{-1.419f, 0, 0}));
    ASSERT_TRUE(home.checkpoint);
    EXPECT_EQ(home.checkpoint->position().x, home.spawnHBEveryXMeters);
}

} // namespace
} // namespace delvari::save_test
