#include "ClassicPlay.h"

#include "classic/AdHandler.h"

namespace delvari::testing {
namespace {

/// Consent by touch, then failed runs: the revive offer comes with a video ready, the intermission's
/// reward brings the run back, closing it early gives nothing, and five revives are all a run from the
/// menu gets.
struct Revive : ClassicPlay {
    void Fail() {
        GameManager::health = 0;
        ASSERT_TRUE(StepUntil([] { return !GameManager::ingame; }, 10));
        Ok("step 30");
    }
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
        Ok("tap reviveButton");
        Ok("step " + std::to_string(6 * 60)); // the five seconds play out; its button now collects
        Ok("tap intermissionClose");
        ASSERT_TRUE(StepUntil([] { return GameManager::ingame; }, 10)) << "the reward comes a frame later";
        EXPECT_FLOAT_EQ(GameManager::health, 100);
        EXPECT_EQ(AdHandler::revivedAmount, revive);
        EXPECT_FALSE(Shown("restartButton")) << "the game-over panel has gone";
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

} // namespace
} // namespace delvari::testing
