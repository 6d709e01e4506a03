// A card that waits for an answer shades the screen and takes every press: nothing beneath it answers.
#include "session/dive/DiveFixture.h"

#include "platform/ui/UiQuery.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <cstdlib>

namespace delvari::testing {
namespace {

// Starts from a dive with the tutorial marked finished and keeps the treasure hunt at hand, so a
// test can bring up one card after another and put each through the same check.
struct Cards : Dive {
    TreasureHuntHandler* hunt = nullptr;
    void SetUp() override {
        Dive::SetUp();
        TutorialHandler::tut_currentStep = TutorialHandler::finishedStep;
        hunt = &Find<TreasureHuntHandler>();
    }
    /// Every control on screen but the card's own lies under its shade, the menu bar's among them unless
    /// the card keeps the bar away.
    void ExpectOwnsTheScreen(const pf::Ref<pf::Object>& card, const std::string& name, bool barUnder = true) {
        if (const char* dir = std::getenv("DELVARI_SHOTS"))
            Ok("shot " + std::string(dir) + "/" + name + ".png");
        // Counts the controls outside the card. Without a count, a screen that listed no such
        // controls would pass, because the loop would have nothing to check.
        int under = 0;
        for (const auto& control : pf::ShownControls(game->world())) {
            if (control.object->IsDescendantOf(card.get())) continue;
            ++under;
            EXPECT_TRUE(pf::IsCovered(game->world(), *control.object)) << name << ": " << control.name;
        }
        if (barUnder)
            EXPECT_GE(under, 9) << name << ": the menu bar is on screen";
        else
            EXPECT_FALSE(OnScreen("shopButton")) << name << ": the menu bar stays away";
        // Besides the geometry, a real press is tried: it must be refused whether the bar lies
        // under the shade or is away altogether.
        EXPECT_FALSE(game->Run("tap classicButton")["ok"].get<bool>()) << name;
    }
};

TEST_F(Cards, NothingUnderTheOutOfAirOfferTheFailedDiveTheFoundChestOrTheHuntsStartAnswers) {
    Teleport({4, 0});
    // Air this low must bring up the offer within 120 frames.
    oxygen->oxygen = 0.2f;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 120));
    Seconds(1);
    ExpectOwnsTheScreen(session->panel_revive, "revive");
    Ok("tap giveUpButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(session->returnButton); }, 60));
    ExpectOwnsTheScreen(session->panel_SessionFailed, "sessionFailed");
    Ok("tap " + session->returnButton->name);
    ASSERT_TRUE(StepUntil([&] { return !Shown(session->panel_SessionFailed); }, 120));

    Teleport({20, 0});
    // Both clocks are set forward instead of waited for, so the hunt has to start within the next
    // 30 frames.
    session->timePassedSinceLastAutosave = 10;
    hunt->timePassedSinceLastHunt_byCave = hunt->defaultTimeUntilNextHunt;
    ASSERT_TRUE(StepUntil([&] { return Shown(hunt->treasureHuntActivatedScreen); }, 30));
    Seconds(1);
    ExpectOwnsTheScreen(hunt->treasureHuntActivatedScreen, "treasureStarted", false);
    Seconds(4);
    // The treasure's place is read only once the hunt has started; putting the pickaxe there is
    // what brings up the found card.
    const pf::Vec3 at = hunt->active_treasure->position();
    Teleport({at.x, at.y});
    ASSERT_TRUE(StepUntil([&] { return Shown(hunt->panel_treasureFound); }, 120));
    Seconds(1);
    ExpectOwnsTheScreen(hunt->panel_treasureFound, "treasureFound");
}

} // namespace
} // namespace delvari::testing
