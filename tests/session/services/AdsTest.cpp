/*
 * Drives the ad handler against the local ad service: consent, loading with retries, videos that
 * revive a failed run, and the privacy options. Consent and tutorial state must be in place before
 * the launch, so each test starts its game itself, mostly through Start. Taps and steps then carry
 * the flow along, and the outcome is read from the screen, the log and the static run state.
 * Faults set on the service before the ads are started decide which of its calls fail.
 */
#include "classic/AdHandler.h"
#include "classic/AnalyticsManager.h"
#include "classic/GameManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "scene/services/AdForms.h"
#include "scene/services/ServicePanels.h"
#include "session/dive/OxygenHandler.h"
#include "session/settings/SettingsFixture.h"

#include <fstream>

using delvari::classic::AdHandler;
using delvari::classic::AnalyticsManager;
using delvari::classic::GameManager;

namespace delvari::testing {
namespace {

/// The consent screen and the revive button on a canvas, as a failed classic run shows them.
struct Ads : SettingsPlay {
    pf::Object* consentScreen = nullptr;
    // Each counts the calls of one callback that the handler makes on a revive. Comparing them
    // with the number of revives shows that each callback ran exactly once per revive.
    int hidden = 0, music = 0, hazards = 0;

    // Left empty so that no game is launched before the test has chosen its options.
    void SetUp() override {}
    void Start(bool videosAllowed = false) {
        auto options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The stream is a temporary that closes at the end of the statement, so the answer is on
        // disk before the launch reads it.
        if (videosAllowed) std::ofstream(options.data / "ad_consent.txt") << "granted\n";
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        game = std::make_unique<Harness>(options);
        Ok("launch");
        FinishLoading();
        auto& ads = handler();
        // The callbacks are set only after loading, because the handler is reached through an
        // instance that the launched game provides.
        ads.hideGameOverPanel = [this] { ++hidden; };
        ads.playIngameMusic = [this] { ++music; };
        ads.resetHazards = [this] { ++hazards; };
        auto* canvas = game->world().FindByName("SessionCanvas");
        // A failed assertion leaves only Start, not the test that called it, and consentScreen
        // then stays null.
        ASSERT_NE(canvas, nullptr);
        game->world().Build([&] {
            consentScreen = &BuildConsentScreen(*canvas);
            BuildReviveButton(*canvas, ads);
        });
    }
    AdHandler& handler() { return *AdHandler::Instance; }
    // The cast is unchecked and holds only while the local service is the one installed. It gives
    // access to the faults.
    pf::LocalAds& service() { return static_cast<pf::LocalAds&>(*services().ads); }
    bool Shown(const std::string& name) { return RectOf(name).has_value(); }
    /// A run fails: its game over asks whether to offer the revive.
    void GameOver() {
        GameManager::health = 0;
        GameManager::ingame = false;
        handler().TryActivatingReviveButton();
        Ok("step 1");
    }
    // The log hands out each line once: the retry test reads it after every step and still counts
    // only three attempts. A test with several checks on the same lines must therefore keep the
    // result.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const auto log = Ok("log");
        for (const auto& line : log["lines"])
            lines.push_back(line["text"]);
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

TEST_F(Ads, ConsentByTouchThenRevivesByTheIntermissionUpToFiveAndClosingEarlyGivesNone) {
    Start();
    consentScreen->SetActive(true);
    Ok("step 1");
    Ok("tap consentAccept");
    EXPECT_FALSE(consentScreen->activeSelf());
    Ok("step 3");
    ASSERT_TRUE(Shown("videoConsentAllow")) << "the video service asks on its own form";
    Ok("tap videoConsentAllow");
    Ok("step 3");
    EXPECT_TRUE(Has(Lines(), "Rewarded ad loaded successfully."));
    EXPECT_TRUE(AnalyticsManager::Instance->playerConsented());
    EXPECT_TRUE(Ok("read defaults")["keys"]["AnalyticsConsent"].get<bool>());

    // Closed early: no reward, and the next video is loaded.
    GameOver();
    ASSERT_TRUE(Shown("reviveButton"));
    Ok("tap reviveButton");
    EXPECT_FALSE(Shown("reviveButton"));
    ASSERT_TRUE(Shown("intermissionClose"));
    Ok("step 60");
    Ok("tap intermissionClose");
    Ok("step 3");
    EXPECT_EQ(GameManager::health, 0);
    EXPECT_FALSE(GameManager::ingame);
    EXPECT_EQ(AdHandler::revivedAmount, 0);

    for (int revive = 1; revive <= AdHandler::maxRevives; ++revive) {
        GameOver();
        ASSERT_TRUE(Shown("reviveButton")) << revive;
        Ok("tap reviveButton");
        // The whole video at 60 steps a second, plus five steps to be past its end. A video of 30
        // s would take 1805 steps.
        Ok(fmt::format("step {}", static_cast<int>(AdForms::videoSeconds * 60) + 5));
        auto* forms = game->world().FindComponent<AdForms>();
        // The same button closes the video early or collects the reward. This label shows that the
        // reward has been earned.
        EXPECT_EQ(forms->closeText->text(), "Collect");
        Ok("tap intermissionClose");
        Ok("step 3");
        EXPECT_EQ(GameManager::health, 100) << revive;
        EXPECT_TRUE(GameManager::ingame);
        EXPECT_EQ(AdHandler::revivedAmount, revive);
        // Equal to the revive number, so the video closed early above did not call it either.
        EXPECT_EQ(hidden, revive);
        EXPECT_EQ(music, revive);
        EXPECT_EQ(hazards, revive);
    }
    GameOver();
    // A video is ready, so only the limit can be keeping the button away.
    EXPECT_TRUE(handler().CanShowAd());
    EXPECT_FALSE(Shown("reviveButton")) << "five revives are the limit";
    AdHandler::ResetReviveAmount();
    GameOver();
    EXPECT_TRUE(Shown("reviveButton"));
}

TEST_F(Ads, DecliningTheConsentScreenStartsNothingAndTheGamePlaysOn) {
    Start();
    consentScreen->SetActive(true);
    Ok("step 1");
    Ok("tap consentDecline");
    Ok("step 60");
    EXPECT_FALSE(consentScreen->activeSelf());
    EXPECT_FALSE(Shown("videoConsentAllow"));
    EXPECT_FALSE(handler().adInitializationTriggered);
    EXPECT_FALSE(std::filesystem::exists(game->world().dataFolder / "defaults")) << "no consent was stored";
    GameOver();
    EXPECT_FALSE(Shown("reviveButton")) << "no video, no revive";
    const float startX = Ok("state")["x"].get<float>();
    Ok("play 30");
    EXPECT_GT(Ok("state")["x"].get<float>(), startX + 2) << "the miner digs on";
}

TEST_F(Ads, ThreeFailedLoadsTryAgainAfter15And60SecondsAndThenStop) {
    Start(true);
    service().faults.loads = 3;
    handler().StartInitializingAds();
    std::vector<double> attempts;
    bool stopped = false;
    // The two waits add up to 15 + 60 = 75 s, so 90 s of steps are enough to see the handler give
    // up.
    for (int frame = 0; frame < 90 * 60 && !stopped; ++frame) {
        Ok("step 1");
        for (const auto& line : Lines()) {
            // Compares the start of the line only, since the text goes on after these words.
            if (line.rfind("Attempting to load rewarded ad, attempt", 0) == 0)
                attempts.push_back(game->world().time.time);
            stopped = stopped || line == "Max ad load attempts reached, will not retry.";
        }
    }
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_NEAR(attempts[1] - attempts[0], 15, 0.1);
    EXPECT_NEAR(attempts[2] - attempts[1], 60, 0.1);
    EXPECT_TRUE(stopped);
    GameOver();
    EXPECT_FALSE(Shown("reviveButton"));
}

TEST_F(Ads, ASuccessAfterAFailureStartsTheCountAgain) {
    Start(true);
    service().faults.loads = 1;
    handler().StartInitializingAds();
    Ok("step 60");
    EXPECT_EQ(handler().loadAttempts(), 1);
    // 15 s more make 16 s in all, just past the first retry delay of 15 s. The load then succeeds
    // and the count returns to 0.
    Ok("step 900");
    EXPECT_EQ(handler().loadAttempts(), 0);
    EXPECT_TRUE(handler().CanShowAd());
}

TEST_F(Ads, AFailedConsentUpdateEndsTheStartUpWithAWarning) {
    Start(true);
    // Consent is already granted on disk, yet the failed update stops the start-up between its two
    // log lines, and no video becomes available.
    service().faults.consentUpdate = true;
    handler().StartInitializingAds();
    Ok("step 30");
    const auto lines = Lines();
    EXPECT_TRUE(Has(lines, "[AD HANDLER] Starting ad init"));
    EXPECT_FALSE(Has(lines, "[AD HANDLER] Initializing ads"));
    EXPECT_FALSE(handler().CanShowAd());
}

TEST_F(Ads, ThePrivacyOptionsInTheSettingsChangeTheAnswerAndLoadAVideo) {
    Start();
    OpenSettings();
    ScrollSettingsDown();
    Ok("tap privacyOptionsButton");
    Ok("step 2");
    ASSERT_TRUE(Shown("videoConsentAllow"));
    Ok("tap videoConsentAllow");
    Ok("step 3");
    EXPECT_TRUE(Has(Lines(), "Privacy options form shown successfully."));
    EXPECT_TRUE(handler().CanShowAd());
    // The form opens again although an answer is stored, so a yes can be turned into a no.
    Ok("tap privacyOptionsButton");
    Ok("step 2");
    Ok("tap videoConsentDeny");
    Ok("step 3");
    EXPECT_TRUE(Has(Lines(), "Cannot request ads based on current consent status."));
}

/// A returning player meets the video service's question at every launch until it is answered, and the
/// dive stands still behind it: the air does not drain, as behind the mine's own cards.
TEST_F(Ads, TheVideoQuestionComesAtEachLaunchTillAnsweredAndHoldsTheDive) {
    auto options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
    TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
    game = std::make_unique<Harness>(options);
    // Written before the first launch, so that this launch already sees a returning player.
    Ok("write Delvari.save firstTimeUser bool false");
    // Returns the oxygen used up in 300 steps, or five seconds. Zero means that the dive was held.
    const auto dive = [this](bool asked) {
        Ok("launch");
        FinishLoading();
        Ok("step 30");
        EXPECT_EQ(Shown("videoConsentAllow"), asked);
        Teleport({4, 0});
        const float before = Find<OxygenHandler>().oxygen;
        Ok("step 300");
        return before - Find<OxygenHandler>().oxygen;
    };
    // The first launch quits with the question open, so the second must ask again. The second
    // answers no, and the launch after the loop must not ask.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FLOAT_EQ(dive(true), 0) << "launch " << launch << ": the question holds the dive";
        EXPECT_TRUE(Ok("state")["menu"].get<bool>());
        if (launch == 1) {
            Ok("tap videoConsentDeny");
            Ok("step 60");
            EXPECT_FALSE(Ok("state")["menu"].get<bool>());
        }
        Ok("quit");
    }
    EXPECT_GT(dive(false), 1) << "answered, the question comes no more and the dive goes on";
}

} // namespace
} // namespace delvari::testing
