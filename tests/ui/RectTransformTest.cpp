/*
 * Checks the geometry of the UI: how anchors, pivot and size place a rectangle, how the placement
 * of objects moves, turns and scales it, which edges count as inside, and how the canvas fits the
 * screen. Most expected values are rectangles in canvas units, with x and y at the lower left and
 * y running up. Elements come from the fixture, which anchors them to their parent's lower left
 * until a test sets other anchors.
 */
#include "UiFixture.h"

using namespace pf;
using pf::testing::UiFixture;

namespace {

struct LayoutCase {
    const char* name;
    // The size is the span between the anchors plus sizeDelta. The pivot picks a point between the
    // anchors, anchoredPosition shifts it, and the rectangle's own pivot lands there. For "offset
    // and shrunk" the size is 0 + 50 by 100 - 40, the point is (280, 340) moved to (270, 360), and
    // with the pivot at the lower right the left edge is 270 - 50 = 220.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; ///< In canvas units.
};

// The parent is 200 x 100 with its lower left at (80, 340).
const LayoutCase layoutCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {160, 380, 40, 20}},
    {"stretched and inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {90, 345, 180, 90}},
    {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {85, 425, 30, 10}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 12}, {80, 344, 200, 12}},
    {"pivot picks the point between the anchors",
     {0.25f, 0.5f},
     {0.75f, 0.5f},
     {1, 0.5f},
     {0, 0},
     {0, 10},
     {130, 385, 100, 10}},
    {"offset and shrunk", {1, 0}, {1, 1}, {1, 0}, {-10, 20}, {50, -40}, {220, 360, 50, 60}},
};

// Compares each side with float tolerance and adds the case name, as a failure inside the loop
// would not otherwise tell which case it was.
void ExpectRect(const Rect& expected, const Rect& actual, const char* name) {
    EXPECT_FLOAT_EQ(expected.x, actual.x) << name;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << name;
    EXPECT_FLOAT_EQ(expected.w, actual.w) << name;
    EXPECT_FLOAT_EQ(expected.h, actual.h) << name;
}

} // namespace

TEST_F(UiFixture, AnchorsAndPivotsPlaceTheRectangle) {
    RectTransform& parent = Element("parent", {180, 390}, {200, 100});
    for (const LayoutCase& c : layoutCases) {
        RectTransform& child = Element(c.name, {}, {}, &parent.object());
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        ExpectRect(c.expected, child.CanvasRect(), c.name);
        Vec2 size(c.expected.w, c.expected.h);
        // rect() is measured from the pivot, so its lower left is minus pivot times size. The top
        // left corner case, 30 by 10 with pivot (0, 1), gives (0, -10, 30, 10).
        ExpectRect({-c.pivot.x * size.x, -c.pivot.y * size.y, size.x, size.y}, child.rect(), c.name);
    }
}

TEST_F(UiFixture, SetSizeHoldsUnderStretchedAnchors) {
    RectTransform& parent = Element("parent", {180, 390}, {200, 100});
    RectTransform& child = Element("child", {}, {}, &parent.object());
    child.SetAnchors({0.5f, 0}, {1, 1});
    child.SetSize({50, 60});
    EXPECT_EQ(Vec2(50, 60), child.Size());
    // The anchors already span 100 by 100 of the parent, so sizeDelta holds the difference: 50 -
    // 100 and 60 - 100.
    EXPECT_EQ(Vec2(-50, -40), child.sizeDelta);
}

TEST_F(UiFixture, ObjectPlacementMovesTurnsAndScalesAboutThePivot) {
    RectTransform& parent = Element("parent", {180, 390}, {100, 100});
    RectTransform& child = Element("child", {50, 50}, {20, 10}, &parent.object());
    child.anchoredPosition = {80, 50}; // 30 right of the parent's centre
    // The child's centre turns from 30 right of the parent's pivot to 30 above it, (180, 420), and
    // its 20 by 10 becomes 10 by 20.
    parent.object().localRotation = 90;
    ExpectRect({175, 410, 10, 20}, child.CanvasRect(), "turned a quarter anticlockwise");

    parent.object().localRotation = 0;
    parent.object().localScale = Vec3(2, 2, 1);
    // The slide is scaled by the parent too: (30, 5) doubled is (60, 10), so the centre lands at
    // (240, 400).
    child.object().localPosition = Vec3(0, 5, 0); // a slide offset from the anchored place
    ExpectRect({220, 390, 40, 20}, child.CanvasRect(), "scaled twice and slid up");

    Vec2 local;
    // The point is (-10, -5) from that centre, and dividing by the scale of 2 gives (-5, -2.5).
    ASSERT_TRUE(child.ScreenToLocal(Px({230, 395}), local));
    EXPECT_NEAR(-5, local.x, 1e-4);
    EXPECT_NEAR(-2.5f, local.y, 1e-4);
    // A scale of zero flattens the rectangle to a line and cannot be undone, so there is no local
    // point to give.
    child.object().localScale = Vec3(0, 1, 1);
    EXPECT_FALSE(child.ScreenToLocal(Px({230, 395}), local));
}

TEST_F(UiFixture, PointsOnTheRightAndTopEdgesAreOutside) {
    Target("box", {180, 390}, {40, 20}); // from (160, 380) to (200, 400)
    Frames();
    struct {
        Vec2 point;
        bool inside;
    } const cases[] = {
        {{160, 380}, true},  {{160, 399.5f}, true}, {{199.5f, 380}, true},  {{200, 390}, false},
        {{180, 400}, false}, {{200, 400}, false},   {{159.5f, 390}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, ui.HitTest(Px(c.point)) != nullptr) << c.point.x << ", " << c.point.y;
        // The hit test and Rect::Contains must agree on edges; otherwise neighbours that share an
        // edge could both claim a point, or neither.
        EXPECT_EQ(c.inside, Rect({160, 380, 40, 20}).Contains(c.point)) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(UiFixture, CanvasKeepsItsReferenceInTheViewAndGrowsAlongTheSpareAxis) {
    struct {
        Screen screen;
        float pixelsPerUnit;
        Vec2 size;
    } const cases[] = {
        {{720, 1560, 0, 0, 720, 1560, 2}, 2, {360, 780}},
        {{1200, 1560, 100, 0, 1000, 1560, 2}, 2, {500, 780}},
        {{360, 1000, 0, 110, 360, 780, 1}, 1, {360, 780}},
        {{720, 2000, 0, 0, 720, 2000, 2}, 2, {360, 1000}},
    };
    for (const auto& c : cases) {
        // No frame runs after the change, so the canvas must work from the current screen whenever
        // it is asked.
        world.screen = c.screen;
        EXPECT_FLOAT_EQ(c.pixelsPerUnit, canvas->PixelsPerUnit());
        EXPECT_EQ(c.size, canvas->CanvasSize());
        // The view's lower left is the canvas's origin, its top right the canvas's far corner.
        Vec2 lowerLeft(c.screen.viewX, c.screen.viewY + c.screen.viewHeight);
        // Screen y runs down, so the top edge is viewY itself and the bottom edge is viewY plus
        // the height.
        Vec2 upperRight(c.screen.viewX + c.screen.viewWidth, c.screen.viewY);
        EXPECT_EQ(Vec2(0), canvas->ScreenToCanvasLocal(lowerLeft));
        EXPECT_EQ(c.size, canvas->ScreenToCanvasLocal(upperRight));
    }
}
