#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

using namespace pf;
using pf::testing::UiFixture;

TEST_F(UiFixture, TheQuerySeesShownControlsAsAPlayerDoes) {
    auto& play = Target("playButton", {180, 390}, {100, 40}).object().Add<Button>();
    auto& shop = Target("shopButton", {60, 40}, {80, 40}).object().Add<Button>();
    shop.interactable = false;
    Object& hidden = Target("hiddenButton", {300, 40}, {40, 40}).object();
    hidden.Add<Button>();
    hidden.SetActive(false);

    auto controls = ShownControls(world);
    ASSERT_EQ(2u, controls.size());
    EXPECT_EQ("playButton", controls[0].name);
    // Pixels from the top left: the canvas is drawn two pixels a unit with y flipped.
    EXPECT_EQ((Rect{260, 740, 200, 80}), controls[0].rect);
    EXPECT_TRUE(controls[0].interactable);
    EXPECT_FALSE(controls[1].interactable);
    EXPECT_EQ(&play.object(), FindShownControl(world, "playButton"));
    EXPECT_EQ(nullptr, FindShownControl(world, "hiddenButton"));
    EXPECT_EQ(Vec2(360, 780), ScreenCenter(play.object()));

    EXPECT_FALSE(IsCovered(world, play.object()));
    RectTransform& panel = Target("panel", {180, 390}, {360, 200});
    EXPECT_TRUE(IsCovered(world, play.object()));
    EXPECT_FALSE(IsCovered(world, shop.object()));
    panel.object().SetActive(false);
    EXPECT_FALSE(IsCovered(world, play.object()));
}
