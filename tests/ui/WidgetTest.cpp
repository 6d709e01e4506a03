/*
 * Checks the slider, the grid and the scroll view, both through their own calls and through
 * fingers. Two fixtures extend the common one: one wires up a slider that logs each value it
 * reports, the other a scrolled list whose rows are buttons laid out by a grid. Positions are in
 * canvas units, so a drag of 100 units should move a value or list by an amount that can be worked
 * out by hand.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

using namespace pf;
using pf::testing::UiFixture;

namespace {

struct SliderFixture : UiFixture {
    RectTransform& track = Target("slider", {180, 390}, {200, 20}); // from x = 80 to 280
    Slider& slider = track.object().Add<Slider>();
    // The fill and handle are children of the track and are moved through their anchors, which are
    // fractions of its width.
    RectTransform& fill = Element("fill", {100, 10}, {0, 20}, &track.object());
    RectTransform& handle = Element("handle", {100, 10}, {10, 20}, &track.object());
    std::vector<float> heard;

    SliderFixture() {
        slider.minValue = 0;
        slider.maxValue = 10;
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.onValueChanged.Add([this](float v) { heard.push_back(v); });
    }
};

} // namespace

TEST_F(SliderFixture, EveryChangeIsHeardAndLaidOut) {
    slider.SetValue(2.5f);
    slider.SetValue(2.5f);
    slider.SetValue(40);
    // The value changes and the parts are laid out, but no listener hears it, so the log ends at
    // 10.
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ((std::vector<float>{2.5f, 10}), heard) << "clamped, and only changes";
    EXPECT_FLOAT_EQ(0.5f, fill.anchorMax.x);
    EXPECT_FLOAT_EQ(0, fill.anchorMin.x);
    // The handle has both anchors at the value and so keeps its own width, while the fill
    // stretches from 0 to it.
    EXPECT_FLOAT_EQ(0.5f, handle.anchorMin.x);
    EXPECT_FLOAT_EQ(0.5f, handle.anchorMax.x);

    slider.wholeNumbers = true;
    slider.SetValue(6.4f);
    EXPECT_FLOAT_EQ(6, slider.value());
    EXPECT_FLOAT_EQ(6, heard.back());
}

TEST_F(SliderFixture, AFingerDragsTheValueWhileInteractable) {
    // Landing alone sets the value: (130 - 80) / 200 is 0.25, which is 2.5 of 10.
    input.FingerDown(0, Px({130, 390})); // a quarter along
    Frames();
    input.FingerMove(0, Px({400, 390})); // past the right end
    Frames();
    input.FingerUp(0);
    Frames();
    EXPECT_EQ((std::vector<float>{2.5f, 10}), heard);
    EXPECT_FLOAT_EQ(1, fill.anchorMax.x);

    slider.interactable = false;
    // The left end would give 0 if the tap were heeded.
    Tap(0, {80, 390});
    EXPECT_FLOAT_EQ(10, slider.value());
    EXPECT_EQ(2u, heard.size());
}

namespace {

/// A list of ten rows of 100 in a view 300 high, from y = 240 to 540.
struct ScrollFixture : UiFixture {
    RectTransform& view = Target("view", {180, 390}, {300, 300});
    ScrollView& scroll = view.object().Add<ScrollView>();
    RectTransform& content = Element("content", {}, {300, 0}, &view.object());
    GridLayout& grid = content.object().Add<GridLayout>();

    ScrollFixture() {
        // The content hangs from the view's top left corner, so it grows downward and its top edge
        // tells how far it is scrolled.
        content.SetAnchors({0, 1}, {0, 1});
        content.pivot = {0, 1};
        grid.cellSize = {300, 100};
        grid.fitHeight = true;
        for (int i = 0; i < 10; ++i) {
            Target("row" + std::to_string(i), {}, {}, &content.object()).object().Add<Button>();
        }
        scroll.content = &content;
        scroll.inertia = false;
        // The grid needs a frame to place the rows and set the content's height before a test
        // reads them.
        Frames();
    }
    // 540 at rest, and higher as the list is scrolled toward its last rows.
    float Top() const { return content.CanvasRect().max().y; }
    void Drag(Vec2 from, Vec2 to) {
        input.FingerDown(0, Px(from));
        Frames();
        // Moves in four equal steps with a frame each, so the list sees a drag under way and not a
        // single jump.
        for (int step = 1; step <= 4; ++step) {
            input.FingerMove(0, Px(glm::mix(from, to, step / 4.0f)));
            Frames();
        }
        input.FingerUp(0);
        Frames();
    }
};

} // namespace

TEST_F(ScrollFixture, AGridLaysOutRowsAndSizesItsContent) {
    EXPECT_EQ(Vec2(300, 1000), content.Size());
    // Row 2 starts 200 below the top at 540, so it spans y from 240 to 340.
    Rect third = world.FindByName("row2")->Get<RectTransform>()->CanvasRect();
    EXPECT_EQ((Rect{30, 240, 300, 100}), third);
}

TEST_F(ScrollFixture, DraggingScrollsWithinTheEndsAndClipsTheRows) {
    int clicks = 0;
    world.FindByName("row1")->Get<Button>()->onClick.Add([&] { ++clicks; });
    Drag({180, 400}, {180, 500}); // starts on row 1, a button: the drag goes to the list
    EXPECT_FLOAT_EQ(640, Top());
    EXPECT_EQ(0, clicks);

    Drag({180, 300}, {180, 1300});
    // The content is 700 taller than the view, so its top can rise from 540 to 1240 and no
    // further.
    EXPECT_FLOAT_EQ(1240, Top()) << "the last row stops at the bottom of the view";
    Drag({180, 500}, {180, -300});
    EXPECT_FLOAT_EQ(540, Top()) << "the first row stops at the top";

    // Rows scrolled out of the view take no touches: row 3 now lies below it.
    EXPECT_EQ(nullptr, ui.HitTest(Px({180, 200})));
    // Back at the top, y = 400 is on row 1 again, which spans 340 to 440.
    Tap(0, {180, 400});
    EXPECT_EQ(1, clicks) << "a tap without a drag still reaches the row";
}

TEST_F(ScrollFixture, AFlungListGlidesToAStop) {
    scroll.inertia = true;
    Drag({180, 300}, {180, 420});
    float released = Top();
    EXPECT_GT(scroll.velocity().y, 0);
    // Five seconds of frames; the velocity must by then be exactly zero, not merely small.
    Frames(300);
    EXPECT_GT(Top(), released);
    EXPECT_EQ(Vec2(0), scroll.velocity());
}
