// The tests' player digs a classic run at level 0 as a player would, fast enough to reach the chests.
#include "drive/Bot.h"
#include "ClassicPlay.h"

using delvari::classic::GameManager;

namespace delvari::testing {
namespace {

constexpr int seeds = 4;

struct ClassicBot : ClassicPlay {};

TEST_F(ClassicBot, DigsAtLeastEighteenMetresAMinuteAtLevelZero) {
    float metres = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Launch();
        OpenClassic();
        StartRun();
        const auto played = PlayBot(*game->app(), static_cast<std::uint64_t>(seed), 60);
        metres += played["metres"].get<float>();
        std::printf("classic bot, seed %d: %.1f m and %d hits in a minute\n", seed,
                    played["metres"].get<float>(), played["hits"].get<int>());
        EXPECT_GE(played["hits"].get<int>(), 45) << seed;
        EXPECT_TRUE(GameManager::ingame) << "a first run at 60 health lasts the minute";
        Ok("quit");
    }
    EXPECT_GE(metres / seeds, 18);
}

} // namespace
} // namespace delvari::testing
