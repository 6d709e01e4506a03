/*
 * Drives the recording analytics and ads, which keep their data in a directory and answer through
 * a queue. A call with a callback only queues the answer, and queue.Deliver() runs it, so the
 * tests call, deliver and then check. The fault counters make the next calls fail. Errors are
 * strings, and an empty one means success.
 */
#include "platform/services/Services.h"
#include "platform/services/Url.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace pf;

namespace {

// Expects one JSON value on each line. A line cut in half makes parse throw and so fails the test,
// while a file that does not exist gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct LocalServices : ::testing::Test {
    // Named after the running test, so that tests run side by side do not share files.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("delvari-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Declared before the services, which hold a pointer to it, so that it is destroyed after
    // them.
    Log log;
    std::unique_ptr<Services> services;
    void SetUp() override {
        // An earlier run may have left events or a consent answer here, and the services would
        // start from them.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        services = Services::Recording(&log, data);
    }
    // The casts give access to the faults, the size limit and the file. They are unchecked and
    // hold only because Recording builds the local kinds.
    LocalAnalytics& analytics() { return static_cast<LocalAnalytics&>(*services->analytics); }
    LocalAds& ads() { return static_cast<LocalAds&>(*services->ads); }
};

// In a form value a plus stands for a space, so a plus in the text itself has to become %2B or it
// would be read back as a space.
TEST(Url, FormValuesTurnSpacesIntoPlusAndEscapeAPlusOfTheirOwn) {
    const std::pair<std::string, std::string> cases[] = {{"two words", "two+words"},
                                                         {"a+b", "a%2Bb"},
                                                         {"[Delvari] Hi :)", "%5BDelvari%5D+Hi+%3A%29"},
                                                         {"", ""}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeFormValue(text), escaped) << text;
}

TEST_F(LocalServices, AnswersComeInALaterFrameAndAFailedStartCanBeRetried) {
    // One fault is used up by the first Initialize, so the second one succeeds.
    analytics().faults.initializations = 1;
    std::vector<std::string> answers;
    auto keep = [&](const ServiceError& e) { answers.push_back(e); };
    services->analytics->Initialize(keep);
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    services->queue.Deliver();
    ASSERT_EQ(answers.size(), 1u);
    // The failure has to be told with a text, and the service must stay uninitialized so that the
    // retry is a real one.
    EXPECT_FALSE(answers[0].empty());
    EXPECT_FALSE(services->analytics->initialized());
    services->analytics->Initialize(keep);
    services->queue.Deliver();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], "");
    EXPECT_TRUE(services->analytics->initialized());
}

TEST_F(LocalServices, EventsAreKeptOnlyWhileCollectingAndDeletionRemovesThem) {
    auto& a = *services->analytics;
    const auto file = Services::AnalyticsFile(data);
    EXPECT_NE(a.StartDataCollection(), "") << "not before the services have started";
    a.Initialize([](const ServiceError&) {});
    services->queue.Deliver();
    // Levels 3, 4 and 5 are recorded before, during and after collection. Only 4 and the gem event
    // may reach the file, which makes the two lines expected below.
    a.RecordEvent("PlayerLevel", {{"current_player_level", 3, true}});
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing without collection";
    EXPECT_EQ(a.StartDataCollection(), "");
    a.RecordEvent("PlayerLevel", {{"current_player_level", 4, true}});
    a.RecordEvent("GemCollection", {{"gem_collected", 12.5, false}});
    a.StopDataCollection();
    a.RecordEvent("PlayerLevel", {{"current_player_level", 5, true}});
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Whole objects are compared, so an additional field in a line would fail as well.
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "PlayerLevel"}, {"current_player_level", 4}}));
    EXPECT_EQ(lines[1], (nlohmann::json{{"event", "GemCollection"}, {"gem_collected", 12.5}}));
    // Deletion has to work after collection has stopped, too.
    EXPECT_EQ(a.RequestDataDeletion(), "");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(LocalServices, TheEventsFileNeverPassesItsLimitAndKeepsTheNewest) {
    auto& a = analytics();
    // A line such as {"event":"Tutorial","nowTutStep":0} takes 35 characters, so 500 events need
    // more than 17,000 bytes and older ones have to be dropped.
    a.limitBytes = 2000;
    a.Initialize([](const ServiceError&) {});
    services->queue.Deliver();
    a.StartDataCollection();
    for (int i = 0; i < 500; ++i) {
        a.RecordEvent("Tutorial", {{"nowTutStep", static_cast<double>(i), true}});
        // Checked after every event, because a file that grew too large and was cut later would
        // pass a single check at the end.
        ASSERT_LE(std::filesystem::file_size(a.file()), a.limitBytes) << i;
    }
    const auto lines = Lines(a.file());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["nowTutStep"], 499);
    // The first number left is not fixed, but from there each must be one higher than the last, so
    // a gap or a repeated event shows.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["nowTutStep"].get<int>(), lines[i - 1]["nowTutStep"].get<int>() + 1)
            << "whole lines, in order";
}

/// Answers the forms and plays the videos as a test says.
struct Presenter : AdPresenter {
    AdConsent answer = AdConsent::Granted;
    bool watchToTheEnd = true;
    int forms = 0;
    // Replies at once, inside the call, so any delay that a test sees comes from the service's
    // queue.
    void ShowConsentForm(AdConsent, std::function<void(AdConsent)> reply) override {
        ++forms;
        reply(answer);
    }
    // Passes on whether the video was watched to its end, which decides about the reward.
    void ShowVideo(std::function<void(bool)> closed) override { closed(watchToTheEnd); }
};

TEST_F(LocalServices, TheConsentFormIsShownUntilAnsweredAndItsAnswerOutlivesTheService) {
    Presenter presenter;
    presenter.answer = AdConsent::Denied;
    services->ads->SetPresenter(&presenter);
    int dismissed = 0;
    // Counts only the answers without an error, so the 3 expected at the end means that all three
    // calls succeeded.
    services->ads->LoadAndShowConsentFormIfRequired([&](const ServiceError& e) { dismissed += e.empty(); });
    services->queue.Deliver();
    EXPECT_EQ(presenter.forms, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(services->ads->CanRequestAds());
    // No form comes up this time, yet the caller still gets its answer and can go on.
    services->ads->LoadAndShowConsentFormIfRequired([&](const ServiceError& e) { dismissed += e.empty(); });
    services->queue.Deliver();
    EXPECT_EQ(presenter.forms, 1) << "answered once is enough";
    presenter.answer = AdConsent::Granted;
    // Opens the form although the question was answered before, which is how a player changes the
    // choice: Denied becomes Granted.
    services->ads->ShowPrivacyOptionsForm([&](const ServiceError& e) { dismissed += e.empty(); });
    services->queue.Deliver();
    EXPECT_EQ(dismissed, 3);
    EXPECT_TRUE(services->ads->CanRequestAds());

    // A second set of services over the same directory; it can know the answer only from what the
    // first one stored there.
    auto again = Services::Recording(&log, data);
    EXPECT_EQ(again->ads->consent(), AdConsent::Granted);
}

TEST_F(LocalServices, AVideoRewardsOnlyWhenWatchedToTheEndAndIsShownOnce) {
    Presenter presenter;
    services->ads->SetPresenter(&presenter);
    // The first of the two loads below fails and the second succeeds. Both are queued before the
    // delivery, so this also checks that answers keep the order of the calls.
    ads().faults.loads = 1;
    std::vector<std::shared_ptr<RewardedAd>> loaded;
    std::vector<std::string> errors;
    auto keep = [&](std::shared_ptr<RewardedAd> ad, const ServiceError& e) {
        loaded.push_back(std::move(ad));
        errors.push_back(e);
    };
    services->ads->LoadRewardedAd("unit", keep);
    services->ads->LoadRewardedAd("unit", keep);
    services->queue.Deliver();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], nullptr);
    EXPECT_FALSE(errors[0].empty());
    ASSERT_NE(loaded[1], nullptr);

    // Each round loads a new ad, since showing one uses it up.
    for (bool watched : {false, true}) {
        services->ads->LoadRewardedAd("unit", keep);
        services->queue.Deliver();
        auto ad = loaded.back();
        ASSERT_TRUE(ad->CanShowAd());
        std::vector<std::string> events;
        // Both callbacks refer to the events of this round, so their answers have to be delivered
        // before the round ends.
        ad->onClosed = [&] { events.push_back("closed"); };
        presenter.watchToTheEnd = watched;
        ad->Show([&] { events.push_back("reward"); });
        // The ad is spent as soon as Show is called, before any answer has arrived.
        EXPECT_FALSE(ad->CanShowAd());
        EXPECT_TRUE(events.empty()) << "never inside the call";
        services->queue.Deliver();
        // The order counts: the reward comes before the closing, so a handler for the closing can
        // already rely on it.
        const std::vector<std::string> expected =
            watched ? std::vector<std::string>{"reward", "closed"} : std::vector<std::string>{"closed"};
        EXPECT_EQ(events, expected);
    }

    // Without a presenter the ad still loads, and only showing it fails, through onFailedToOpen.
    services->ads->SetPresenter(nullptr);
    services->ads->LoadRewardedAd("unit", keep);
    services->queue.Deliver();
    std::string failed;
    loaded.back()->onFailedToOpen = [&](const ServiceError& e) { failed = e; };
    loaded.back()->Show([] { ADD_FAILURE() << "no reward without a screen"; });
    services->queue.Deliver();
    EXPECT_FALSE(failed.empty());
}

} // namespace
