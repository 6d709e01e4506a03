/*
 * Checks which menu buttons are shown and whether they respond, by setting the tutorial step, the
 * autosave flag and the count-up flag and then stepping one frame so the texts object can apply
 * them.
 */
#include "HudFixture.h"
#include "platform/ui/Button.h"
#include "session/dive/SessionHandler.h"
#include "session/tutorial/TutorialHandler.h"

using namespace delvari;
using MenuGate = delvari::testing::HudPlay;

TEST_F(MenuGate, ButtonsFollowTheTutorialAndStandStillWhileCoinsFlyOrASaveRuns) {
    auto& world = game->world();
    auto& shop = world.Create("shop").Add<pf::Button>();
    auto& caves = world.Create("caves").Add<pf::Button>();
    texts->shopButton = &shop;
    texts->cavesButton = &caves;
    struct Case {
        int step;
        bool autosaving, countingUp;
        bool interactable, shopShown, cavesShown;
    };
    // The shop appears by step 12 and the caves by step 14. Step 13 locks the shop button without
    // hiding it, as an autosave or a count-up does at step 14.
    for (Case c : {Case{5, false, false, true, false, false}, Case{12, false, false, true, true, false},
                   Case{13, false, false, false, true, false}, Case{14, false, false, true, true, true},
                   Case{14, true, false, false, true, true}, Case{14, false, true, false, true, true}}) {
        TutorialHandler::tut_currentStep = c.step;
        SessionHandler::autosaving = c.autosaving;
        texts->animatingTweenedSecuredCoins = c.countingUp;
        Ok("step 1");
        EXPECT_EQ(shop.interactable, c.interactable) << "step " << c.step;
        EXPECT_EQ(shop.object().activeSelf(), c.shopShown) << "step " << c.step;
        EXPECT_EQ(caves.object().activeSelf(), c.cavesShown) << "step " << c.step;
    }
    // The autosave flag is static and would carry over into later tests.
    SessionHandler::autosaving = false;
    texts->animatingTweenedSecuredCoins = false;
}
