#include "Play.h"
#include "drive/Progress.h"
#include "session/dive/SessionHandler.h"

namespace delvari::testing {
namespace {

using Json = nlohmann::json;

struct Monkey : Play, ::testing::WithParamInterface<int> {};

/// Random fingers, presses, errands through both loops, pauses, quits, kills and clock jumps: no error in
/// the log, every launch brings back what the player had, and afterwards the game still digs and opens
/// its menu. The game is closed on the classic loop's screens too.
TEST_P(Monkey, LeavesNoErrorNoLossAndAPlayableGame) {
    // Seed 1 begins with the tutorial, the others after it.
    tutorialFinished = GetParam() != 1;
    Launch();
    const auto answer = Ok("monkey " + std::to_string(GetParam()) + " 150");
    EXPECT_EQ(answer["errors"], Json::array()) << answer.dump();
    EXPECT_EQ(answer["coinFaults"], Json::array()) << answer.dump();
    EXPECT_EQ(answer["progressFaults"], Json::array()) << answer.dump();
    EXPECT_FALSE(answer["softLock"].get<bool>()) << answer.dump();
    EXPECT_GE(answer["gameSeconds"].get<double>(), 150);
    if (GetParam() == 1) return;
    int inClassic = 0;
    for (const auto& [screen, count] : answer["closings"].items())
        if (screen.rfind("classic", 0) == 0) inClassic += count.get<int>();
    EXPECT_GT(inClassic, 0) << answer.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3));

/// The last look finds a menu that never comes back, here held by a save that never ends, and lets pass
/// the same game without it.
TEST_F(Monkey, ReportsAMenuThatNeverComesBack) {
    for (const bool held : {false, true}) {
        Launch();
        FinishLoading();
        SessionHandler::autosaving = held;
        const auto answer = Ok("monkey 2 0");
        SessionHandler::autosaving = false;
        EXPECT_EQ(answer["softLock"].get<bool>(), held) << answer.dump();
    }
}

/// A day's missions as the record keeps them: a title and whether it is done, a slot each.
Json Missions(const char* title, bool done) { return Json::array({Json::array({title, done})}); }

constexpr int day = 20'000;
constexpr double midday = day * 86'400.0 + 43'200;

/// What a player had as the game closed at midday: the day's missions, a streak of 3 counted today.
Json Had() {
    return {{"at", midday},
            {"day", day},
            {"tutorialOver", true},
            {"changingCaves", false},
            {"missionsResetAt", midday + 43'200},
            {"streakCountedOn", day},
            {"mine",
             {{"bank", 150'000},
              {"pocket", 700},
              {"streak", 3},
              {"missions", Missions("Level Up!", true)},
              {"cave", 6},
              {"homeBase", {3.5, 0}}}},
            {"classic", {{"coins", 812}, {"upgrades", {1, 0, 0, 2, 0}}}}};
}

/// The same a launch later, `seconds` on.
Json Later(double seconds) {
    Json now = Had();
    now["at"] = midday + seconds;
    now["day"] = day + static_cast<int>((43'200 + seconds) / 86'400);
    return now;
}

struct Case {
    const char* what;
    std::function<void(Json& had, Json& now)> change;
    std::vector<std::string> coinFaults, progressFaults;
};

TEST(MonkeyJudge, LetsPassWhatALaunchChangesByDesignAndReportsEveryLoss) {
    const std::vector<Case> cases = {
        {"nothing lost", [](Json&, Json&) {}, {}, {}},
        {"a balance lost",
         [](Json&, Json& now) { now["mine"]["pocket"] = 0; },
         {"mine.pocket: should be 700, the launch brought 0"},
         {}},
        {"the classic run's coins and upgrades lost",
         [](Json&, Json& now) {
             now["classic"]["coins"] = 500;
             now["classic"]["upgrades"] = {0, 0, 0, 0, 0};
         },
         {"classic.coins: should be 812, the launch brought 500"},
         {"classic.upgrades: should be [1,0,0,2,0], the launch brought [0,0,0,0,0]"}},
        {"a part not there after the launch",
         [](Json&, Json& now) { now["mine"].erase("missions"); },
         {},
         {"mine.missions: should be [[\"Level Up!\",true]], the launch has none"}},
        {"the streak grows on the next day",
         [](Json&, Json& now) {
             now = Later(86'400);
             now["mine"]["streak"] = 4;
             now["mine"]["missions"] = Missions("Gem Gatherer", false);
         },
         {},
         {}},
        {"the streak kept on the next day",
         [](Json&, Json& now) { now = Later(86'400); },
         {},
         {"mine.streak: should be 4, the launch brought 3"}},
        {"the streak starts over after a missed day",
         [](Json&, Json& now) {
             now = Later(3 * 86'400);
             now["mine"]["streak"] = 1;
         },
         {},
         {}},
        {"missions drawn anew on the same day",
         [](Json&, Json& now) { now["mine"]["missions"] = Missions("Gem Gatherer", false); },
         {},
         {"mine.missions: should be [[\"Level Up!\",true]], the launch brought [[\"Gem Gatherer\",false]]"}},
        {"missions drawn anew once their reset time has come, the clock moved on before the close",
         [](Json& had, Json& now) {
             had["missionsResetAt"] = midday - 1;
             now["mine"]["missions"] = Missions("Gem Gatherer", false);
         },
         {},
         {}},
        {"closed during the tutorial: the mine starts over",
         [](Json& had, Json& now) {
             had["tutorialOver"] = false;
             now["mine"]["pocket"] = 0;
             now["mine"]["missions"] = Missions("Gem Gatherer", false);
         },
         {},
         {}},
        {"closed during the tutorial, and the launch kept more than a fresh game",
         [](Json& had, Json&) { had["tutorialOver"] = false; },
         {"mine.pocket: should be 0, the launch brought 700"},
         {}},
        {"closed during a cave change: back in the cave left",
         [](Json& had, Json& now) {
             had["changingCaves"] = true;
             now["mine"]["cave"] = 0;
             now["mine"]["homeBase"] = {-1.42, 0};
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        Json had = Had(), now = Had();
        c.change(had, now);
        Json fresh = Had();
        fresh["mine"]["pocket"] = 0;
        const ProgressLost lost = CompareProgress(had, now, fresh);
        EXPECT_EQ(lost.coins, c.coinFaults) << c.what;
        EXPECT_EQ(lost.other, c.progressFaults) << c.what;
    }
}

} // namespace
} // namespace delvari::testing
