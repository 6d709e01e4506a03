/*
 * Checks the queries that describe the screen as a player meets it: which controls are shown,
 * where they are in pixels, what covers them and what is painted over what. The first test asks
 * about single controls, the second about the whole painted list. Both build their scene on the
 * fixture's canvas and query it without running a frame, so the answers must come from the objects
 * as they stand.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

#include <algorithm>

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
    // The panel spans y from 290 to 490, over the play button but well clear of the shop button,
    // which ends at 60.
    RectTransform& panel = Target("panel", {180, 390}, {360, 200});
    EXPECT_TRUE(IsCovered(world, play.object()));
    EXPECT_FALSE(IsCovered(world, shop.object()));
    panel.object().SetActive(false);
    EXPECT_FALSE(IsCovered(world, play.object()));
}

TEST_F(UiFixture, ThePaintingSaysWhatHidesWhat) {
    // A shade over the whole canvas, a card on it with a button, a bubble that lets touches through and a
    // faint tint over everything.
    RectTransform& shade = Target("shade", {180, 390}, {360, 780});
    shade.object().Get<Image>()->color = Color::Hex(0x000000, 0.55f);
    RectTransform& card = Target("card", {180, 390}, {200, 200}, &shade.object());
    card.object().Get<Image>()->sprite = "ui/panel";
    auto& button = Target("button", {100, 40}, {80, 40}, &card.object()).object();
    button.Add<Button>();
    Target("icon", {40, 20}, {20, 20}, &button).object().Get<Image>()->raycastTarget = false;
    Target("bubble", {180, 700}, {100, 40}).object().Get<Image>()->raycastTarget = false;
    Image& tint = *Target("tint", {180, 390}, {360, 780}).object().Get<Image>();
    tint.color = Color::Hex(0xffffff, 0.4f);
    tint.raycastTarget = false;
    // Alpha 0 paints nothing, so this one must be missing from the list although its object is
    // active.
    Target("hidden", {40, 40}, {20, 20}).object().Get<Image>()->color = Color::Hex(0xffffff, 0);

    const auto painted = PaintedGraphics(world);
    std::vector<std::string> names;
    for (const auto& p : painted)
        names.push_back(p.object->name);
    // A parent comes before its children and siblings follow in the order they were made, so the
    // button and icon precede the bubble.
    EXPECT_EQ((std::vector<std::string>{"shade", "card", "button", "icon", "bubble", "tint"}), names)
        << "in painting order, what paints nothing left out";
    // Looks an entry up by name and copies it. The name must be in the list, as the search result
    // is used directly.
    const auto of = [&](const std::string& name) {
        return *std::find_if(painted.begin(), painted.end(), [&](auto& p) { return p.object->name == name; });
    };
    EXPECT_TRUE(of("shade").hides) << "a plain fill that blocks touches, however faint";
    EXPECT_TRUE(of("card").hides);
    EXPECT_FALSE(of("button").hides) << "a control's pictures are the control";
    EXPECT_TRUE(of("bubble").hides) << "opaque, though touches pass through it";
    EXPECT_FALSE(of("tint").hides) << "faint, and touches pass through it";
    // The icon is credited to the button above it, while the card, which has no control above it,
    // is its own widget.
    EXPECT_EQ(&button, of("icon").widget);
    EXPECT_TRUE(of("icon").partOfControl);
    EXPECT_EQ(&card.object(), of("card").widget);
    EXPECT_LT(of("shade").order, of("card").order);
    EXPECT_FLOAT_EQ(0.55f, of("shade").alpha);
    EXPECT_TRUE(of("button").Paints(Px({180, 330})))
        << "the card's lower left at (80, 290), the button 100, 40 in";
    // The button spans y from 310 to 350, so 380 is still on the card but above the button.
    EXPECT_FALSE(of("button").Paints(Px({180, 380})));
}
