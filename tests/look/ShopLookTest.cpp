// The shop as drawn while the tutorial runs: the double experience's row says only that it comes back.
#include "game/Play.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/tutorial/TutorialHandler.h"

#include <cmath>

using namespace delvari;

namespace {

struct ShopLook : delvari::testing::Play {
    void SetUp() override { tutorialFinished = false; }
    // freshGameStep is static and would carry over into later tests of the same process, so it is
    // set to the finished step here.
    void TearDown() override { TutorialHandler::freshGameStep = TutorialHandler::finishedStep; }
};

} // namespace

// Draws the same frame with the offer's text on and then off, and counts the pixels of the row
// that change. None may: any difference is the offer showing through the notice.
TEST_F(ShopLook, DuringTheTutorialTheDoubleExperienceOfferDoesNotShowThroughItsNotice) {
    Launch();
    Ok("quit");
    // The save is written between quit and launch, so that the second launch is the one that reads
    // step 12.
    Ok("write main_global.info tut_currentStep int 12");
    Ok("launch");
    FinishLoading();
    Ok("step 60");
    Ok("tap shopButton");
    Ok("step 60");
    auto& bonus = Find<DoubleXPComponent>();
    // The notice must be up and the offer must have words. Otherwise the two pictures could match
    // with nothing to hide, and the test would pass without proving anything.
    ASSERT_TRUE(bonus.comeBackLater->activeInHierarchy());
    pf::Object& offer = bonus.doubleXP_ShopUIText->object();
    ASSERT_FALSE(bonus.doubleXP_ShopUIText->text().empty());
    ASSERT_TRUE(game->app()->Draw()); // Opens the display to draw into.
    pf::Renderer& renderer = game->app()->renderer();
    // No step is run between the two captures, so animations stand still and the offer is all that
    // changes.
    const pf::Pixels with = renderer.Capture();
    offer.SetActive(false);
    const pf::Pixels without = renderer.Capture();
    // The row's rectangle on screen, in pixels from the top left.
    pf::Object& row = *bonus.comeBackLater->parent();
    const pf::Rect r = pf::Canvas::Above(row)->CanvasToScreenRect(row.Get<pf::RectTransform>()->CanvasRect());
    int differ = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            const pf::Color a = with.At(x, y), b = without.At(x, y);
            // Adds one for a pixel whose red, green and blue differences sum to more than 0.02:
            // 0.01 in each channel gives 0.03 and counts, 0.005 in each gives 0.015 and does not.
            differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
        }
    EXPECT_EQ(differ, 0) << "pixels of the offer's words seen through \"Back after the tutorial\"";
}

struct ShopBalance : delvari::testing::Play {};

TEST_F(ShopBalance, TheShopShowsWhatTheCounterShowsBeforeAndAfterABuy) {
    width = 432, height = 768; // where the card covers the counter
    Launch();
    FinishLoading();
    Ok("tap shopButton");
    Ok("step 40");
    const auto text = [this](const std::string& name) {
        const auto ui = Ok("ui");
        for (const auto& label : ui["labels"])
            if (label["name"] == name) return label["text"].get<std::string>();
        return std::string("(not shown)");
    };
    EXPECT_EQ(text("shopCoinsText"), "150.0K");
    Ok("tap Depth Meter");
    Ok("step 30");
    Ok("tap buyToolButton");
    Ok("step 30");
    EXPECT_EQ(text("shopCoinsText"), "140.0K") << "the price of the depth meter taken off";
}

struct MenuBarFit : delvari::testing::Play {};

/// On a short, wide screen, with all six menus or with the tutorial's one, the bar is as wide as its
/// buttons and its margins, no wider.
TEST_F(MenuBarFit, TheBarEndsOneMarginPastItsFirstAndLastButton) {
    width = 432, height = 768;
    // The step is written into the save for each round: 14 shows all six menus, 6 only one.
    for (const int step : {14, 6}) {
        Launch();
        Ok("quit");
        Ok("write main_global.info tut_currentStep int " + std::to_string(step));
        Ok("launch");
        FinishLoading();
        Ok("step 30");
        // The upgrades button is on the bar in both rounds, so its parent serves to find the row.
        pf::Object* upgrades = pf::FindShownControl(game->world(), "upgradeButton");
        ASSERT_NE(upgrades, nullptr) << step;
        pf::Object& row = *upgrades->parent();
        // Starting from the infinities lets the first active button set both ends. Inactive
        // buttons are passed over, as they would stretch the span beyond what shows.
        float left = INFINITY, right = -INFINITY;
        int shown = 0;
        for (pf::Object* button : row.children())
            if (button->activeSelf()) {
                const pf::Rect r = button->Get<pf::RectTransform>()->CanvasRect();
                left = std::min(left, r.x), right = std::max(right, r.max().x), ++shown;
            }
        EXPECT_EQ(shown, step == 14 ? 6 : 1);
        // Bar and buttons are both measured in canvas units, so the margin holds at any screen
        // scale. With the bar at x 10, the first button has to start between 17.5 and 18.5.
        const pf::Rect bar = row.Get<pf::RectTransform>()->CanvasRect();
        constexpr float margin = 8;
        EXPECT_NEAR(left - bar.x, margin, 0.5f) << step;
        EXPECT_NEAR(bar.max().x - right, margin, 0.5f) << step;
    }
}
