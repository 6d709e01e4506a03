/*
 * Pins the exact wording of coin amounts and durations with tables of inputs and expected texts,
 * calling the formatters directly without a running game.
 */
#include "session/coins/UITextUpdater.h"

#include <gtest/gtest.h>
#include <limits>

using delvari::UITextUpdater;

TEST(CoinText, ShortensByThousandsMillionsAndBillions) {
    struct Case {
        int coins;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 stays in thousands as 1000.0K. Negative
    // amounts are not shortened.
    for (Case c :
         {Case{0, "0"}, Case{999, "999"}, Case{-1500, "-1500"}, Case{1000, "1.0K"}, Case{1500, "1.5K"},
          Case{999999, "1000.0K"}, Case{1000000, "1.00M"}, Case{2345678, "2.35M"}, Case{1000000000, "1.000B"},
          Case{std::numeric_limits<int>::max(), "2.147B"}})
        EXPECT_EQ(UITextUpdater::FormatCoinText(c.coins), c.text) << c.coins;
}

TEST(TimeText, ListsHoursMinutesAndSecondsThatAreNotZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, and hours run on past a day: 90000 / 3600 = 25.
    for (Case c : {Case{0, "0s"}, Case{0.9f, "0s"}, Case{-30, "0s"}, Case{59.99f, "59s"}, Case{60, "1m"},
                   Case{61, "1m 1s"}, Case{3600, "1h"}, Case{3601, "1h 1s"}, Case{3725, "1h 2m 5s"},
                   Case{90000, "25h"}})
        EXPECT_EQ(UITextUpdater::FormatTime(c.seconds), c.text) << c.seconds;
}
