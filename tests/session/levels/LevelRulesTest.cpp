/*
 * Checks the pure rules of levelling without a running game: the title for a level and the
 * experience needed to leave it.
 */
#include "session/levels/LevelHandler.h"

#include <gtest/gtest.h>
#include <limits>

using delvari::LevelHandler;

TEST(LevelTitles, NameSixtyLevelsAndCheerPastThem) {
    struct Case {
        int level;
        const char* title;
    };
    // The named range is tested at both ends, 1 and 60. Levels outside it, 0 as well as 61, get
    // the cheer.
    for (Case c : {Case{1, "Newbie"}, Case{2, "Beginner"}, Case{26, "Master"}, Case{59, "Unstoppable"},
                   Case{60, "Invincible"}, Case{61, "WOWW!"}, Case{500, "WOWW!"}, Case{0, "WOWW!"}})
        EXPECT_EQ(LevelHandler::LevelTitle(c.level), c.title) << c.level;
}

TEST(LevelRequirement, GrowsByATwelfthThenThirtyThenThirteenPercent) {
    // The requirement to leave level L, from a first one of 100; each is the last one grown and truncated.
    // Single precision: 340 × 1.3 gives 441.99998, so 441.
    const int expected[] = {100, 112, 125, 140, 156, 202, 262, 340, 441, 573, 647, 731};
    int requirement = expected[0];
    for (int level = 2; level <= 12; ++level) {
        // Each result feeds the next call, so truncation adds up: 112 x 1.12 = 125.44 gives 125.
        // Levels 2 to 5 grow by 12 percent, 6 to 10 by 30 and from 11 on by 13.
        requirement = LevelHandler::NextRequirement(requirement, level);
        EXPECT_EQ(requirement, expected[level - 1]) << "to leave level " << level;
    }
}

TEST(LevelRequirement, StopsAtTheLargestIntInsteadOfWrapping) {
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(LevelHandler::NextRequirement(most, 40), most);
    EXPECT_EQ(LevelHandler::NextRequirement(2000000000, 40), most);
    // Level 8 grows by 30 percent: 1.8 billion would become 2.34 billion, above the largest int of
    // about 2.147 billion.
    EXPECT_EQ(LevelHandler::NextRequirement(1800000000, 8), most);
}
