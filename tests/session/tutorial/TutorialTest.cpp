/*
 * Drives the tutorial from its welcome to its last step and checks the panels, the block on
 * moving, the gem count and the banner texts. Some tests touch the buttons, some write the step
 * and the gem count to start in the middle, and the last lets a bot play through everything. The
 * step and the gem count are static and outlive a single game, while the handler object belongs to
 * the running one. After every relaunch the handler must therefore be looked up again before its
 * panels are used.
 */
#include "caves/CaveHandler.h"
#include "drive/Bot.h"
#include "game/Play.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace delvari;

namespace {

struct Tutorial : delvari::testing::Play {
    TutorialHandler* tut = nullptr;

    void SetUp() override {
        // Cleared before Launch so that the game comes up with its tutorial still to do, at step
        // 0.
        tutorialFinished = false;
        Launch();
        FinishLoading();
        tut = &Find<TutorialHandler>();
    }
    // The starting step is static and would carry over into tests that expect a game past its
    // tutorial, so it is put back here.
    void TearDown() override { TutorialHandler::freshGameStep = TutorialHandler::finishedStep; }
    int Step() { return Ok("state")["tutorialStep"].get<int>(); }
    bool PanelShown(int step) const {
        return tut->allTutorialPanels[static_cast<std::size_t>(step)]->activeSelf();
    }
    // Counts active panels, so that a test can tell "only this one" from "this one among others".
    int PanelsShown() const {
        int shown = 0;
        for (auto& p : tut->allTutorialPanels)
            shown += p->activeSelf();
        return shown;
    }
};

} // namespace

TEST_F(Tutorial, AFreshGameWaitsOnTheWelcomeAndASavedFinishedOneShowsNothing) {
    Ok("step 30");
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_EQ(PanelsShown(), 1);
    EXPECT_TRUE(TutorialHandler::tut_blockMoving);

    Ok("quit");
    // Written between quit and launch, so the next launch reads step 14 from the saved data as a
    // finished tutorial.
    Ok("write main_global.info tut_currentStep int 14");
    Ok("launch");
    FinishLoading();
    // The earlier pointer belonged to the game that was quit.
    tut = &Find<TutorialHandler>();
    Ok("step 30");
    EXPECT_EQ(Step(), 14);
    EXPECT_EQ(PanelsShown(), 0);
    EXPECT_FALSE(TutorialHandler::tut_blockMoving);
}

TEST_F(Tutorial, TheWelcomeLeadsToStepThreeByEitherButtonAndLeavesOnlyItsPanel) {
    for (const char* button : {"tutorialNextButton", "tutorialSkipButton"}) {
        Ok("quit");
        Ok("launch");
        FinishLoading();
        tut = &Find<TutorialHandler>();
        Ok("tap " + std::string(button));
        Ok("step 3");
        EXPECT_EQ(Step(), 3) << button;
        EXPECT_TRUE(PanelShown(3)) << button;
        EXPECT_EQ(PanelsShown(), 1) << button;
        EXPECT_FALSE(TutorialHandler::tut_blockMoving) << button;
    }
}

TEST_F(Tutorial, TheShopPromptAddsFortySecondsToARunningSuperMode) {
    // Jumps straight to the step before the shop prompt instead of playing up to it;
    // NextTutorialStep then does the change with its panel and its block on moving.
    TutorialHandler::tut_currentStep = 11;
    tut->NextTutorialStep();
    Ok("step 2");
    ASSERT_TRUE(tut->tut_checkShop_panel->activeSelf());
    EXPECT_TRUE(TutorialHandler::tut_blockMoving);
    auto& potions = Find<PotionSpawner>();
    potions.StartSuperMode();
    Ok("step 2");
    // Read right before the tap because the timer is running; the tolerance of 0.1 covers the
    // frames that pass during the tap.
    const float before = potions.superModeTimer;
    Ok("tap tutorialShopButton");
    EXPECT_NEAR(potions.superModeTimer, before + tut->shopSuperModeBonus, 0.1f);
    EXPECT_FALSE(tut->tut_checkShop_panel->activeSelf());
    EXPECT_FALSE(TutorialHandler::tut_blockMoving);
}

TEST_F(Tutorial, TheLastGemsBannerCountsDownTheGemsStillToCollect) {
    const std::vector<std::string> fromThree = {"Collect three more gems.", "Collect two more gems.",
                                                "Collect one more gem.", "Here come your coins!"};
    // Two gems taken in one physics step at step 10 leave two to collect.
    for (int firstGems : {1, 2}) {
        // The second round needs a new game, since the first one has used up the prompt, its gems
        // and the banner.
        if (firstGems > 1) {
            game.reset();
            Launch();
            FinishLoading();
            tut = &Find<TutorialHandler>();
        }
        TutorialHandler::tut_currentStep = TutorialHandler::backHome;
        TutorialHandler::tutGemsCollected = firstGems;
        tut->allTutorialPanels[TutorialHandler::welcome]->SetActive(false); // gone by step 12
        tut->NextTutorialStep();
        Ok("tap tutorialShopButton");
        // The banner stands aside while the shop is open; the player looks in and closes it again.
        ASSERT_TRUE(StepUntil([this] {
            (void)game->Run("tap closeShopButton");
            return !Ok("state")["menu"].get<bool>();
        }));
        Ok("step 2");
        // Finds the banner by its text among all labels, so a wrong or missing text gives "(none)"
        // and fails the comparison of the whole list.
        const auto banner = [this, &fromThree] {
            const auto ui = Ok("ui");
            for (auto& label : ui["labels"])
                if (std::find(fromThree.begin(), fromThree.end(), label["text"]) != fromThree.end())
                    return label["text"].get<std::string>();
            return std::string("(none)");
        };
        std::vector<std::string> seen{banner()};
        pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
        for (const ActiveGemData& record : Find<CaveHandler>().activeGemData_byCave) {
            // Stops at the coins text, so the cave's other gems stay where they are.
            if (seen.back() == fromThree.back()) break;
            auto& worth = *record._object->Get<GemValueContainer>();
            // Brings the gem to the pickaxe instead of diving for it. The position is written
            // directly, so physics is brought up to date before the next step looks for contact.
            record._object->SetPosition(pickaxe.position());
            pf::Physics::Of(game->world())->SyncTransforms(pickaxe.stage());
            // A value below zero is the sign that the gem has been taken; only then is the banner
            // read again.
            ASSERT_TRUE(StepUntil([&worth] { return worth._value < 0; }, 10));
            Ok("step 2");
            seen.push_back(banner());
        }
        // One gem at step 10 expects all four texts; two skip the first entry and expect "two
        // more", "one more" and the coins.
        EXPECT_EQ(seen, std::vector<std::string>(fromThree.begin() + firstGems - 1, fromThree.end()))
            << firstGems << " taken at step 10";
        EXPECT_EQ(TutorialHandler::tut_currentStep, TutorialHandler::moreGems) << "until the coins land";
    }
}

TEST_F(Tutorial, CollectedGemsCountOnlyAtStepsTenAndTwelveAndStopAtTheirLimits) {
    struct Case {
        int step, before, after;
    };
    // Step 10 stops at 2 and step 12 at 6, so 5 becomes 6 and 6 stays. At steps 9, 11 and 14 a gem
    // leaves the count alone.
    for (Case c : {Case{9, 0, 0}, Case{10, 0, 1}, Case{10, 2, 2}, Case{11, 1, 1}, Case{12, 5, 6},
                   Case{12, 6, 6}, Case{14, 3, 3}}) {
        TutorialHandler::tut_currentStep = c.step;
        TutorialHandler::tutGemsCollected = c.before;
        TutorialHandler::CountGem();
        EXPECT_EQ(TutorialHandler::tutGemsCollected, c.after) << "step " << c.step << ", " << c.before;
    }
    // Leaves the static step at 14, the finished one, and not at whatever the last case set.
    TutorialHandler::tut_currentStep = 14;
}

TEST_F(Tutorial, TheBotGetsThroughEveryStepByTouchTheLongWayAndBySkipping) {
    // 21,600 frames, six minutes of play at 60 frames a second, after which a stuck bot ends the
    // loop and the step lists differ.
    constexpr int frameLimit = 60 * 60 * 6;
    for (bool skips : {false, true}) {
        if (skips) {
            // A new player again: the first pass saved its finished tutorial.
            game.reset();
            Launch();
            FinishLoading();
        }
        Bot::Habits habits;
        habits.skipsWelcome = skips;
        Bot bot(3, habits);
        std::vector<int> steps{TutorialHandler::tut_currentStep};
        for (int frame = 0; frame < frameLimit && !TutorialHandler::Finished(); ++frame) {
            // The bot sets its input before the frame that reads it.
            bot.Act(game->world(), game->app()->input());
            game->app()->Frame(1.0f / 60);
            // Looks once a frame, so a step that came and went within a single frame would be
            // missing from the list.
            if (TutorialHandler::tut_currentStep != steps.back())
                steps.push_back(TutorialHandler::tut_currentStep);
        }
        bot.Release(game->app()->input());
        std::vector<int> expected;
        // The long way expects every step from 0 to the last; skipping leaves out 1 and 2 and goes
        // 0, 3, 4 and on.
        for (int s = 0; s <= TutorialHandler::finishedStep; ++s)
            if (!skips || s == 0 || s >= 3) expected.push_back(s);
        EXPECT_EQ(steps, expected) << (skips ? "by the skip" : "the long way");
    }
}
