// The shop as drawn while the tutorial runs: the double experience's row says only that it comes back.
#include "game/Play.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/tutorial/TutorialHandler.h"

using namespace delvari;

namespace {

struct ShopLook : delvari::testing::Play {
    void SetUp() override { tutorialFinished = false; }
    void TearDown() override { TutorialHandler::freshGameStep = TutorialHandler::finishedStep; }
};

} // namespace

TEST_F(ShopLook, DuringTheTutorialTheDoubleExperienceOfferDoesNotShowThroughItsNotice) {
    Launch();
    Ok("quit");
    Ok("write main_global.info tut_currentStep int 12");
    Ok("launch");
    FinishLoading();
    Ok("step 60");
    Ok("tap shopButton");
    Ok("step 60");
    auto& bonus = Find<DoubleXPComponent>();
    ASSERT_TRUE(bonus.comeBackLater->activeInHierarchy());
    pf::Object& offer = bonus.doubleXP_ShopUIText->object();
    ASSERT_FALSE(bonus.doubleXP_ShopUIText->text().empty());
    ASSERT_TRUE(game->app()->Draw()); // Opens the display to draw into.
    pf::Renderer& renderer = game->app()->renderer();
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
            differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
        }
    EXPECT_EQ(differ, 0) << "pixels of the offer's words seen through \"Back after the tutorial\"";
}
