#include "Play.h"

namespace delvari::testing {
namespace {

struct Monkey : Play, ::testing::WithParamInterface<int> {};

/// Random fingers, presses, pauses, quits, kills and clock jumps: no error in the log, every launch brings
/// back the coins its files hold, and afterwards the game still digs and opens its menu.
TEST_P(Monkey, LeavesNoErrorNoCoinFaultAndAPlayableGame) {
    // Seed 1 begins with the tutorial, the others after it.
    tutorialFinished = GetParam() != 1;
    Launch();
    const auto answer = Ok("monkey " + std::to_string(GetParam()) + " 150");
    EXPECT_EQ(answer["errors"], nlohmann::json::array()) << answer.dump();
    EXPECT_EQ(answer["coinFaults"], nlohmann::json::array()) << answer.dump();
    EXPECT_FALSE(answer["softLock"].get<bool>()) << answer.dump();
    EXPECT_GE(answer["gameSeconds"].get<double>(), 150);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3));

} // namespace
} // namespace delvari::testing
