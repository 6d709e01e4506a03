/*
 * Checks what the analytics write and when, by reading back the file of the local service, which
 * holds one JSON object per line. Consent is stored before the launch, and the tests then play,
 * save, toggle the settings switch or delete the data and compare the events with the game's own
 * statistics. Two conditions have to meet before anything is collected: the services have started
 * and the player has consented. The services can start late, so the stored answer has to hold
 * whichever comes first.
 */
#include "classic/AnalyticsManager.h"
#include "platform/services/Services.h"
#include "save/SaveFileHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/services/AnalyticsHandler.h"
#include "session/settings/SettingsFixture.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

using delvari::classic::AnalyticsManager;

namespace delvari::testing {
namespace {

struct Analytics : SettingsPlay {
    // Left empty because the stored consent and the tutorial step have to be set before the game
    // launches.
    void SetUp() override {}
    /// A game whose player has, or has not, said yes to analytics.
    void LaunchWith(std::optional<bool> consent, bool finishedTutorial = true) {
        auto options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
        TutorialHandler::freshGameStep = finishedTutorial ? TutorialHandler::finishedStep : 0;
        game = std::make_unique<Harness>(options);
        // With no value given the key is not written at all, which is a different case from a
        // stored no.
        if (consent) Ok(fmt::format("write defaults AnalyticsConsent bool {}", *consent));
        Ok("launch");
    }
    pf::LocalAnalytics& service() { return static_cast<pf::LocalAnalytics&>(*services().analytics); }
    // A file that does not exist reads as an empty list, so tests that need events assert that
    // there are some before using front or back.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> events;
        std::ifstream in(service().file());
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    bool StoredConsent() {
        auto keys = Ok("read defaults")["keys"];
        // The key is looked for first, because reading a bool from a missing entry would throw. A
        // missing key therefore counts as no consent.
        return keys.contains("AnalyticsConsent") && keys["AnalyticsConsent"].get<bool>();
    }
};

TEST_F(Analytics, WithoutConsentNothingIsWrittenThroughALongGame) {
    LaunchWith(std::nullopt);
    FinishLoading();
    Ok("play 300");
    // This check and the next rule out the other reasons for a missing file: services that never
    // started, or a game with nothing to report.
    EXPECT_TRUE(service().initialized()) << "the services did start";
    EXPECT_GT(Find<StatisticsHandler>().stats_totalGemsCollected, 0) << "there was something to count";
    EXPECT_FALSE(service().collecting());
    EXPECT_FALSE(std::filesystem::exists(service().file()));
}

TEST_F(Analytics, WithConsentTheSevenEventsCarryTheGamesValues) {
    // The tutorial starts from its first step here, since a finished one would give no tutorial
    // events to check.
    LaunchWith(true, false);
    FinishLoading();
    Ok("play 600");
    // Two level-ups, which a tutorial's play may not bring by itself.
    auto& levelHandler = Find<LevelHandler>();
    for (int i = 0; i < 2; ++i) {
        // The threshold is read again in each pass, so each call adds what the level reached by
        // then asks for.
        levelHandler.AddXP(levelHandler.xpForNextLevel);
        Ok("step 2");
    }
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    // For each event, the name of its one parameter and whether it must be written as a whole
    // number.
    const std::map<std::string, std::pair<std::string, bool>> parameters = {
        {"avgSessionLength", {"avg_session_length", false}},
        {"TotalSpawnedGemsPerMinute", {"spawnedGemsPerMinute", false}},
        {"TotalCollectedGemsPerMinute", {"collectedGemsPerMinute", false}},
        {"TotalCollectedCoins", {"total_coins_collected", true}},
        {"PlayerLevel", {"current_player_level", true}},
        {"GemCollection", {"gem_collected", false}},
        {"Tutorial", {"nowTutStep", true}},
    };
    std::map<std::string, std::vector<double>> values;
    for (const auto& event : events) {
        const std::string name = event["event"];
        ASSERT_TRUE(parameters.contains(name)) << event.dump();
        const auto& [parameter, integer] = parameters.at(name);
        // Two entries are the event's name and its single parameter.
        ASSERT_EQ(event.size(), 2u) << "one parameter: " << event.dump();
        ASSERT_TRUE(event.contains(parameter)) << event.dump();
        // JSON keeps 3 and 3.0 apart, so this checks the type that was written even when the value
        // happens to be whole.
        EXPECT_EQ(event[parameter].is_number_integer(), integer) << event.dump();
        values[name].push_back(event[parameter].get<double>());
    }
    // The tutorial's steps one by one to its end, each gem counted with itself.
    const auto& steps = values["Tutorial"];
    // Looking up an event that never came makes an empty list in the map, so emptiness is ruled
    // out before front and back are used.
    ASSERT_FALSE(steps.empty());
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], steps[i - 1] + 1);
    EXPECT_EQ(steps.back(), TutorialHandler::finishedStep);
    const auto& gems = values["GemCollection"];
    ASSERT_FALSE(gems.empty());
    EXPECT_EQ(gems.front(), 1);
    for (std::size_t i = 1; i < gems.size(); ++i)
        EXPECT_EQ(gems[i], gems[i - 1] + 1);
    auto& stats = Find<StatisticsHandler>();
    EXPECT_EQ(gems.back(), stats.stats_totalGemsCollected);
    const auto& levels = values["PlayerLevel"];
    ASSERT_FALSE(levels.empty());
    EXPECT_GE(levels.front(), 2) << "a level-up tells the level reached";
    EXPECT_EQ(levels.back(), Find<LevelHandler>().playerLevel());

    // The session's five, in order, as the game stands.
    const std::size_t before = events.size();
    Find<AnalyticsHandler>().RecordSessionAnalytics();
    const auto after = Events();
    // The five new events follow the old ones, so they stand at the indices from before to before
    // + 4.
    ASSERT_EQ(after.size(), before + 5);
    EXPECT_EQ(after[before],
              (nlohmann::json{{"event", "avgSessionLength"},
                              {"avg_session_length", StatisticsHandler::stats_averageSessionLength}}));
    // Read back as a float, so that it can be compared exactly with a statistic that is itself a
    // float.
    EXPECT_EQ(after[before + 1]["spawnedGemsPerMinute"].get<float>(), stats.stats_overallGemSpawnSpeed);
    EXPECT_EQ(after[before + 2]["collectedGemsPerMinute"].get<float>(),
              stats.stats_overallGemCollectionSpeed);
    EXPECT_EQ(after[before + 3]["total_coins_collected"], stats.stats_totalCoinsCollected);
    EXPECT_EQ(after[before + 4]["current_player_level"], Find<LevelHandler>().playerLevel());

    // The mean of the closed sessions, as the debug report keeps it: minutes of a session still running
    // are not in it; a pause long enough closes the session, and the next one, running, stays out.
    const float first = stats.stats_totalTimeMining_session;
    ASSERT_GT(first, 300);
    ASSERT_TRUE(StatisticsHandler::stats_sessionLengths.empty());
    // No session has been closed yet, so the mean is 0 although the running one is already minutes
    // long.
    EXPECT_FLOAT_EQ(after[before]["avg_session_length"].get<float>(), 0);
    Ok("pause");
    Ok("clock 120");
    Ok("resume");
    Ok("play 60");
    ASSERT_GT(stats.stats_totalTimeMining_session, 30);
    Find<AnalyticsHandler>().RecordAvgSessionLength();
    // One closed session makes the mean equal to its length. With 500 s closed and 40 s running it
    // is 500, not 270.
    EXPECT_FLOAT_EQ(Events().back()["avg_session_length"].get<float>(), first);
    // The menu bar answers again once the panels the play left have gone.
    ASSERT_TRUE(StepUntil([this] { return game->Run("tap settingsButton")["ok"].get<bool>(); }, 900));
    Ok("step 2");
    EXPECT_FLOAT_EQ(StatisticsHandler::stats_averageSessionLength, first) << "the report keeps the same mean";
}

TEST_F(Analytics, TurningItOffHoldsEvenWhileTheServicesAreStillStarting) {
    LaunchWith(true);
    // The session's own start-up at load takes one of the three failures and does not try again.
    service().faults.initializations = 3;
    FinishLoading();
    ASSERT_FALSE(service().initialized());
    const double launched = game->world().time.time;
    OpenSettings();
    ScrollSettingsDown();
    Ok("tap analyticsSwitch");
    EXPECT_FALSE(StoredConsent()) << "stored at once";
    EXPECT_TRUE(std::filesystem::exists(game->world().dataFolder / "defaults.bak")) << "and backed up";
    // Two failures, five seconds apart, then the services start.
    ASSERT_TRUE(StepUntil([this] { return service().initialized(); }, 900));
    // One of the three failures fell in loading, so two waits of five seconds remain and the start
    // is expected after about 10 s.
    EXPECT_NEAR(game->world().time.time - launched, 2 * AnalyticsManager::retrySeconds, 1.5);
    // Consent was yes at launch and no by now, so the services must go by the answer that holds
    // when they come up.
    EXPECT_FALSE(service().collecting()) << "the services started after the refusal";

    Ok("tap analyticsSwitch");
    EXPECT_TRUE(StoredConsent());
    EXPECT_TRUE(service().collecting()) << "a yes acts at once";
    // The third tap leaves a no in the store, which the next launch has to honour.
    Ok("tap analyticsSwitch");
    Ok("quit");
    Ok("launch");
    FinishLoading();
    Ok("step 60");
    EXPECT_TRUE(service().initialized());
    EXPECT_FALSE(service().collecting()) << "the refusal outlives the launch";
}

TEST_F(Analytics, TheSessionsFiguresGoOutOnEverySecondAutosave) {
    LaunchWith(true);
    FinishLoading();
    Ok("step 60");
    ASSERT_TRUE(service().collecting());
    auto& session = Find<SessionHandler>();
    // Counts one event out of the session's five, so each batch sent adds one.
    auto sessionEvents = [this] {
        int n = 0;
        for (const auto& event : Events())
            n += event["event"] == "avgSessionLength";
        return n;
    };
    std::vector<int> after;
    for (int autosave = 1; autosave <= 4; ++autosave) {
        // The timer is put at its limit and the routine started by hand, so the test need not play
        // through the interval.
        session.timePassedSinceLastAutosave = session.autosaveEveryXSeconds;
        session.StartRoutine(session.AutosaveProgress(0));
        // The writing runs on a thread of its own, in real time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Both flags are awaited, and the game is stepped meanwhile so that its routine can go on.
        // The sleep gives the writing thread real time, and the deadline keeps a save that never
        // ends from hanging the test.
        while ((SessionHandler::autosaving || Find<SaveFileHandler>().savingSaveFile) &&
               std::chrono::steady_clock::now() < giveUp) {
            Ok("step 1");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(SessionHandler::autosaving) << "autosave " << autosave << " never ended";
        after.push_back(sessionEvents());
    }
    // The counts after each of the four autosaves: the batches go out with the second and the
    // fourth.
    EXPECT_EQ(after, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(Analytics, DeletingTheDataRemovesTheFileAndStopsTheCollection) {
    LaunchWith(true);
    FinishLoading();
    Ok("step 60");
    ASSERT_TRUE(service().collecting());
    // An event is recorded first so that there is a file to delete. Otherwise its absence
    // afterwards would prove nothing.
    Find<AnalyticsHandler>().RecordPlayerLevel();
    ASSERT_TRUE(std::filesystem::exists(service().file()));
    OpenSettings();
    ScrollSettingsDown();
    Ok("tap deleteDataButton");
    EXPECT_FALSE(std::filesystem::exists(service().file()));
    EXPECT_FALSE(service().collecting());
    // The stored consent goes too, so that the next launch does not begin collecting again.
    EXPECT_FALSE(StoredConsent());
}

} // namespace
} // namespace delvari::testing
