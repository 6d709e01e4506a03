/*
 * Checks the rules for which gem appears, how large, at what height and at what value. The first
 * tests call static functions with tables of input and expected output. The LoneSpawner tests call
 * the drawing methods on a spawner in an otherwise empty world, where no frame runs, so what a
 * method depends on is set in the test or left at its default.
 */
#include "platform/core/World.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace delvari;

TEST(GemRules, PoolWeightsFollowLevelLuckAndLuckTools) {
    struct Case {
        int level;
        float luck;
        int tools;
        GemSpawner::Weights weights;
    };
    constexpr float max = 30;
    // Every ten levels make a step, up to six. At level 59 five steps take the commonest pool from
    // 100 to 95 and add 5 to each of the four rarest, so 25 becomes 30 and 1 becomes 6. Level 250
    // gives the same as level 60.
    const Case cases[] = {
        {1, 0, 0, {100, 73, 53, 37, 25, 15, 5, 1}},
        {1, 0, 1, {95, 69, 50, 35, 24, 16, 5, 1}},   // "Luck Bringer" alone
        {1, max, 0, {85, 66, 49, 38, 26, 16, 6, 2}}, // full luck
        {1, max, 2, {75, 59, 44, 34, 24, 18, 6, 2}}, // 47.5 on the way rounds to 48
        {1, max / 2, 0, {93, 70, 51, 37, 25, 15, 5, 1}},
        {9, 0, 0, {100, 73, 53, 37, 25, 15, 5, 1}},
        {10, 0, 0, {99, 73, 53, 37, 26, 16, 6, 2}},
        {19, 0, 0, {99, 73, 53, 37, 26, 16, 6, 2}},
        {59, 0, 0, {95, 71, 53, 37, 30, 20, 10, 6}},
        {60, 0, 0, {94, 70, 53, 37, 31, 21, 11, 7}},
        {250, 0, 0, {94, 70, 53, 37, 31, 21, 11, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GemSpawner::PoolWeights(c.level, c.luck, max, c.tools), c.weights)
            << "level " << c.level << ", luck " << c.luck << ", tools " << c.tools;
}

TEST(GemRules, SizeRollsNeverGiveTwoSmallGemsInARow) {
    struct Case {
        int roll;
        bool lastWasSmall;
        float size;
        bool nowSmall;
    };
    // After a gem that was not small, rolls up to 3 give 0.7, 4 to 7 give 1.0, 8 and 9 give 1.5,
    // and 10 gives 1.75. After a small one the lower rolls tested all give 1.5, and 10 still gives
    // 1.75.
    const Case cases[] = {
        {1, false, 0.7f, true},  {3, false, 0.7f, true},  {4, false, 1.0f, false},   {7, false, 1.0f, false},
        {8, false, 1.5f, false}, {9, false, 1.5f, false}, {10, false, 1.75f, false}, {1, true, 1.5f, false},
        {3, true, 1.5f, false},  {7, true, 1.5f, false},  {9, true, 1.5f, false},    {10, true, 1.75f, false},
    };
    for (const auto& c : cases) {
        // SizeForRoll reads this flag and writes the new state back into it, so it works on a copy
        // and the result is checked after the call.
        bool small = c.lastWasSmall;
        EXPECT_EQ(GemSpawner::SizeForRoll(c.roll, small), c.size) << "roll " << c.roll;
        EXPECT_EQ(small, c.nowSmall) << "roll " << c.roll;
    }
}

TEST(GemRules, LabelsAndValues) {
    // The sizes around 1.0 matter because starting gems vary from 0.95 to 1.05. A size outside the
    // known ones gets the fallback name, not an error.
    const std::pair<float, const char*> sizes[] = {
        {0.7f, "Small"},  {0.95f, "Medium"}, {1.0f, "Medium"},       {1.05f, "Medium"},
        {1.2f, "Medium"}, {1.5f, "Large"},   {1.75f, "Extra Large"}, {2.5f, "Whoops"},
    };
    for (const auto& [size, name] : sizes)
        EXPECT_EQ(GemValueContainer::SizeName(size), name) << "size " << size;
    EXPECT_EQ(GemValueContainer::RarityName(1), "Common");
    EXPECT_EQ(GemValueContainer::RarityName(8), "Supreme");
    // Rarities run from 1 to 8, and the numbers on either side get the fallback name.
    EXPECT_EQ(GemValueContainer::RarityName(0), "Whoops");
    EXPECT_EQ(GemValueContainer::RarityName(9), "Whoops");
    EXPECT_FLOAT_EQ(GemSpawner::CalculateGemValue(3, 1.5f), 360);
}

namespace {

/// A spawner alone in a world, for the rules that draw from the world's random generator.
struct LoneSpawner : ::testing::Test {
    // Members are initialised in the order they are declared: the world needs the clock, and the
    // spawner needs the world.
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world{clock, 7};
    GemSpawner& spawner = world.Create("GemSpawner").Add<GemSpawner>();
};

} // namespace

TEST_F(LoneSpawner, SuccessiveHeightsStayInTheBandAndApart) {
    // The first height only serves as the starting point for the distance check.
    float previous = spawner.DecideGemYPos();
    for (int i = 0; i < 2000; ++i) {
        const float y = spawner.DecideGemYPos();
        ASSERT_GE(y, 0.25f);
        ASSERT_LE(y, 0.85f);
        // After 0.5, for example, only 0.25 to 0.3 and 0.7 to 0.85 are left.
        ASSERT_GE(std::abs(y - previous), 0.2f) << "draw " << i;
        EXPECT_EQ(spawner.lastSpawnYPos, y);
        previous = y;
    }
}

TEST_F(LoneSpawner, AHeightThatCannotBeKeptApartStaysWhereItWas) {
    // The band is a single height, only 0.05 from the last one, so no draw can ever be 0.2 away.
    // The method has to give up and return the old height, even though 0.55 lies outside the band.
    spawner.minSpawnPos = spawner.maxSpawnPos = 0.5f;
    spawner.lastSpawnYPos = 0.55f;
    EXPECT_EQ(spawner.DecideGemYPos(), 0.55f);
    EXPECT_EQ(spawner.lastSpawnYPos, 0.55f);
}

TEST_F(LoneSpawner, DrawsPoolsByWeightAndOnlyPoolsWithGems) {
    // The third pool is empty and the last holds two gems, so both a skipped pool and an index
    // above 0 are covered.
    spawner.allSpawnableGems_sortedByRarityPools = {{"a"}, {"b"}, {}, {"d"}, {"e"}, {"f"}, {"g"}, {"h", "i"}};
    std::array<int, 8> drawn{};
    constexpr int draws = 30900;
    for (int i = 0; i < draws; ++i) {
        const auto [pool, index] = spawner.DecideGemType();
        // Comes before the pool is used as an index, since a result without a gem has the pool -1.
        ASSERT_GE(pool, 0);
        ASSERT_LT(index, static_cast<int>(spawner.allSpawnableGems_sortedByRarityPools[pool].size()));
        ++drawn[static_cast<std::size_t>(pool)];
    }
    // Leaving out this pool's 53 takes the total weight from 309 to 256, and the others share the
    // draws in proportion.
    EXPECT_EQ(drawn[2], 0);
    // Level 1 without the empty pool: 256 in all; the commonest pool has 100 of them.
    EXPECT_NEAR(drawn[0] / double(draws), 100 / 256.0, 0.01);
    // A weight of 25 means about 3,018 of the 30,900 draws, with some 185 allowed either way.
    EXPECT_NEAR(drawn[4] / double(draws), 25 / 256.0, 0.006);
}

TEST_F(LoneSpawner, NoGemWithoutEightPoolsOrWithEveryPoolEmpty) {
    // Two filled pools are still refused because there must be eight. The second half has eight
    // but nothing in them. Both give -1 for pool and index, which stands for no gem.
    spawner.allSpawnableGems_sortedByRarityPools = {{"a"}, {"b"}};
    EXPECT_EQ(spawner.DecideGemType(), (GemSpawner::Choice{-1, -1}));
    spawner.allSpawnableGems_sortedByRarityPools.assign(8, {});
    EXPECT_EQ(spawner.DecideGemType(), (GemSpawner::Choice{-1, -1}));
}

TEST_F(LoneSpawner, MagicBallMakesOneExtraLargeGemAndIsUsedUp) {
    spawner.magic8BallEquipped = true;
    // The starting gem has to come first, because the ordinary gem below uses up the ball.
    const float starting = spawner.DecideGemSize(true);
    EXPECT_GE(starting, 0.95f);
    EXPECT_LE(starting, 1.05f);
    EXPECT_TRUE(spawner.magic8BallEquipped) << "a starting gem leaves the ball alone";
    EXPECT_EQ(spawner.DecideGemSize(false), 1.75f);
    EXPECT_FALSE(spawner.magic8BallEquipped);
}
