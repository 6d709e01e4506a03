// The loading screen and every step of the tutorial, as a new player goes through them.
#include "drive/Bot.h"
#include "look/Looks.h"
#include "platform/app/Application.h"
#include "platform/ui/UiQuery.h"

namespace delvari::testing {
namespace {

struct TutorialLooks : Looks {
    void SetUp() override {
        Looks::SetUp();
        tutorialFinished = false;
    }
    void TearDown() override {
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        Looks::TearDown();
    }
};

TEST_P(TutorialLooks, EveryStep) {
    Launch();
    // Each stage of the loading, as its line tells it.
    std::string stage;
    while (Loading()) {
        Ok("step 1");
        for (const auto& label : pf::ShownLabels(game->world()))
            if (label.name == "LoadingText" && !label.text.empty() && label.text != stage) {
                stage = label.text;
                LookNow("the loading screen, \"" + stage + "\"");
            }
    }
    EXPECT_FALSE(stage.empty()) << "the loading screen never showed";
    Bot bot(3);
    int step = -1;
    constexpr int frameLimit = 60 * 60 * 6;
    for (int frame = 0; frame < frameLimit && !TutorialHandler::Finished(); ++frame) {
        if (TutorialHandler::tut_currentStep != step) {
            // Some steps go on by themselves: the screen is named by the step it settles on.
            bot.Release(game->app()->input());
            Settle(0.75f);
            step = TutorialHandler::tut_currentStep;
            Look("tutorial step " + std::to_string(step));
        }
        bot.Act(game->world(), game->app()->input());
        game->app()->Frame(Bot::frameSeconds);
    }
    bot.Release(game->app()->input());
    EXPECT_TRUE(TutorialHandler::Finished());
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialLooks, phones, PhoneName);

} // namespace
} // namespace delvari::testing
