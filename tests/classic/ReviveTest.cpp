/*
 * Plays the classic game through the test driver, by taps and frame steps, and checks when a
 * failed run can be revived for watching a video. Results are read from the screen, from the
 * recorded music and from static fields of GameManager and AdHandler. The first test consents by
 * touch and then repeats a cycle of failing, taking the offer and coming back until the offers run
 * out. The second writes a save before the launch and checks that the videos are not set up twice.
 */
#include "ClassicPlay.h"

#include "classic/AdHandler.h"
#include "classic/FileAccess.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Storage.h"

#include <algorithm>

using delvari::classic::AdHandler;
using delvari::classic::FileAccess;
using delvari::classic::GameManager;

namespace delvari::testing {
namespace {

/// Consent by touch, then failed runs: the revive offer comes with a video ready, the intermission's
/// reward brings the run back, closing it early gives nothing, and five revives are all a run from the
/// menu gets.
struct Revive : ClassicPlay {
    // Ends the run by emptying the health and waiting for the game to notice, then leaves thirty
    // frames for the game-over screen that the callers look at next.
    void Fail() {
        GameManager::health = 0;
        ASSERT_TRUE(StepUntil([] { return !GameManager::ingame; }, 10));
        Ok("step 30");
    }
    pf::RecordingMixer& Heard() { return *pf::Audio::Of(game->world())->recording(); }
    long TrackStarts() {
        const auto& played = Heard().played();
        return std::count_if(played.begin(), played.end(), [](const auto& heard) { return heard.track; });
    }
    // Waits up to 1200 frames, twenty seconds at sixty a second, since a video may still be
    // loading when the run ends.
    bool Offered() {
        return StepUntil([this] { return Shown("reviveButton"); }, 20 * 60);
    }
};

TEST_F(Revive, FiveRevivesARunAndNoneForAnIntermissionClosedEarly) {
    Launch();
    FinishLoading();
    ASSERT_TRUE(StepUntil([this] { return Shown("classicButton"); }));
    Ok("tap classicButton");
    Ok("step 30");
    ASSERT_TRUE(Shown("consentAccept"));
    Ok("tap consentAccept");
    ASSERT_TRUE(StepUntil([this] { return Shown("videoConsentAllow"); }, 120));
    Ok("tap videoConsentAllow");
    Ok("step 30");
    StartRun();

    Fail();
    ASSERT_TRUE(Offered()) << "a video is ready after consent";
    Ok("tap reviveButton");
    ASSERT_TRUE(StepUntil([this] { return Shown("intermissionClose"); }, 60));
    Ok("tap intermissionClose");
    Ok("step 60");
    EXPECT_FALSE(GameManager::ingame) << "closed early: no revive";
    EXPECT_EQ(AdHandler::revivedAmount, 0);
    EXPECT_FALSE(Shown("reviveButton")) << "the offer went with the closed video";
    Ok("tap restartButton");
    Ok("step 30");
    ASSERT_TRUE(GameManager::ingame);
    Fail();

    for (int revive = 1; revive <= AdHandler::maxRevives; ++revive) {
        ASSERT_TRUE(Offered()) << "revive " << revive;
        ASSERT_TRUE(Heard().track());
        // Copied, not referenced, so that the clip heard before the revive can still be compared
        // with whatever the mixer holds afterwards.
        const pf::RecordingMixer::Heard held = *Heard().track();
        EXPECT_TRUE(held.paused) << "the run's music waits through the game over";
        const auto starts = TrackStarts();
        Ok("tap reviveButton");
        Ok("step " + std::to_string(6 * 60)); // the five seconds play out; its button now collects
        Ok("tap intermissionClose");
        ASSERT_TRUE(StepUntil([] { return GameManager::ingame; }, 10)) << "the reward comes a frame later";
        ASSERT_TRUE(Heard().track());
        EXPECT_EQ(Heard().track()->sound.clip, held.sound.clip) << "and goes on with the same track";
        EXPECT_FALSE(Heard().track()->paused);
        EXPECT_EQ(TrackStarts(), starts) << "not started again";
        EXPECT_FLOAT_EQ(GameManager::health, 100);
        EXPECT_EQ(AdHandler::revivedAmount, revive);
        EXPECT_FALSE(Shown("restartButton")) << "the game-over panel has gone";
        // Failing again puts the game back on the game-over screen, which is where each round of
        // this loop expects to begin.
        Fail();
    }
    Ok("step 600");
    EXPECT_FALSE(Shown("reviveButton")) << "five is the most";

    Ok("tap menuButton");
    Ok("step 30");
    StartRun();
    Fail();
    EXPECT_TRUE(Offered()) << "a run from the menu may be revived anew";
}

TEST_F(Revive, AReturningPlayersVideosStartOnceWhoeverAsksFirst) {
    Launch([](const std::filesystem::path& data) {
        pf::Storage(data).Save("firstTimeUser", false, FileAccess::SaveFile);
    });
    OpenClassic();
    EXPECT_TRUE(AdHandler::Instance->adInitializationTriggered) << "the classic loop has asked";
    // Reads away the lines logged so far, the first start of the videos among them; the check
    // below counts on the second read bringing later lines only.
    Ok("log");
    AdHandler::Instance->AppleATTRequest(); // what a consent screen's answer asks
    Ok("step 5");
    const auto log = Ok("log");
    for (const auto& line : log["lines"])
        EXPECT_NE(line["text"], "[AD HANDLER] Starting ad init") << "nothing starts the videos again";
}

} // namespace
} // namespace delvari::testing
