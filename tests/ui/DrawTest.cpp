/*
 * Lays out pictures and labels on a canvas, draws them into a list and checks the vertices,
 * batches and clip rectangles that result, so most checks need no rendered image. Each draw starts
 * from a cleared list, and a test that changes an element must draw again before it looks. The
 * tests of fill shapes check the outline alone first, and then the same quarter as a picture with
 * its texture coordinates.
 */
#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/FillShape.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

using namespace pf;
using pf::testing::UiFixture;

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

/// A canvas drawn with real pictures and text, without a display.
struct DrawFixture : UiFixture {
    // The order matters: the font is built on the art, and the renderer takes both.
    Art art{std::filesystem::temp_directory_path(), 2};
    Font font{art, FontFile};
    Renderer& renderer = world.AddSystem(std::make_unique<Renderer>(world, art, font));
    DrawList list;

    DrawFixture() {
        // A canvas joins the renderer that is there when it is enabled.
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        // Four bytes a pixel, 256 in all.
        std::vector<std::uint8_t> pixels(std::size_t{8} * 8 * 4, 200);
        art.Add("icon", 8, 8, pixels);
    }
    Image& Picture(const std::string& name, Vec2 center, Vec2 size, Color color, Object* parent = nullptr) {
        auto& image = Element(name, center, size, parent).object().Add<Image>();
        image.color = color;
        return image;
    }
    Label& Text(const std::string& name, Vec2 center, Vec2 size, const std::string& text,
                Object* parent = nullptr) {
        auto& label = Element(name, center, size, parent).object().Add<Label>();
        label.SetText(text);
        return label;
    }
    void Draw() {
        list.Clear();
        canvas->Draw(list);
    }
    /// The colour of each quad in drawing order, as packed.
    std::vector<std::uint32_t> QuadColors() const {
        std::vector<std::uint32_t> colors;
        // Takes four vertices to a quad and reads the colour of the first, so it suits lists made
        // of plain rectangles.
        for (std::size_t v = 0; v < list.vertices().size(); v += 4)
            colors.push_back(list.vertices()[v].rgba);
        return colors;
    }
};

const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

} // namespace

TEST_F(DrawFixture, DrawsDepthFirstWithSiblingsInOrderAndFades) {
    Image& parent = Picture("parent", {180, 390}, {100, 100}, Red);
    Image& child = Picture("child", {50, 50}, {50, 50}, Blue, &parent.object());
    Picture("sibling", {180, 400}, {100, 100}, Green);
    child.object().Add<Fade>().alpha = 0.5f;
    Draw();
    // The child comes before its parent's sibling, and the fade brings its alpha from 1 to 0.5.
    EXPECT_EQ((std::vector<std::uint32_t>{PackColor(Red), PackColor(Blue.WithAlpha(0.5f)), PackColor(Green)}),
              QuadColors());

    // Switching the parent off takes its child out of the drawing too.
    parent.object().SetActive(false);
    Draw();
    EXPECT_EQ(std::vector<std::uint32_t>{PackColor(Green)}, QuadColors());
}

TEST_F(DrawFixture, RowsOfPicturesAndTextsShareTwoBatches) {
    // Stops here if the font did not load, since the batch counts below depend on real text.
    ASSERT_TRUE(font.ok());
    for (int row = 0; row < 30; ++row) {
        Vec2 at(180, 20 + 25.0f * row);
        // Rows are 24 high and 25 apart, so they do not overlap, and the icon stands clear of the
        // label's box. All sixty pictures can therefore be drawn before the thirty texts without
        // changing the result, where strict order would switch texture again and again.
        Image& back = Picture("row" + std::to_string(row), at, {300, 24}, Green);
        Text("label", {150, 12}, {200, 24}, "Row " + std::to_string(row), &back.object());
        Picture("icon", {280, 12}, {20, 20}, Red, &back.object()).sprite = "icon";
    }
    Draw();
    ASSERT_EQ(2u, list.batches().size());
    EXPECT_NE(list.batches()[0].texture, list.batches()[1].texture);
    world.Create("camera").Add<Camera>();
    EXPECT_EQ(2, renderer.Draw().drawCalls) << "the renderer draws the canvas as it is listed";

    // A picture over a text must come after it, in a batch of its own.
    Picture("badge", {180, 20}, {30, 30}, Blue);
    Draw();
    ASSERT_EQ(3u, list.batches().size());
    // A batch points into the indices and an index points to a vertex; following both shows that
    // the third batch starts with the badge.
    EXPECT_EQ(PackColor(Blue), list.vertices()[list.indices()[list.batches()[2].firstIndex]].rgba);
}

TEST_F(DrawFixture, ALabelIsLaidOutOnlyWhenItsTextShapeOrBoxChange) {
    Label& label = Text("label", {180, 390}, {200, 40}, "Coins");
    Draw();
    Draw();
    EXPECT_EQ(1, label.layoutCount());
    label.SetColor(Red);
    // Setting the same text again, like changing the colour, must not count as a change of layout.
    label.SetText("Coins");
    Draw();
    EXPECT_EQ(1, label.layoutCount());

    Vec2 short_ = label.PreferredSize();
    label.SetText("Coins and gems");
    EXPECT_GT(label.PreferredSize().x, short_.x);
    label.SetFontSize(30);
    Draw();
    label.object().Get<RectTransform>()->sizeDelta = {250, 40};
    Draw();
    // The new text, the font size and the wider box cost one layout each, 1 + 3 = 4. Measuring
    // shares its layout with drawing, so PreferredSize adds none beyond these.
    EXPECT_EQ(4, label.layoutCount());
}

TEST_F(DrawFixture, ALabelWithASmallestSizeSetsALongTextSmallerToStayInItsBoxAndAShortOneAsIs) {
    Label& label = Text("label", {180, 390}, {200, 40}, "Save now");
    TextStyle style;
    style.size = 26;
    style.minSize = 14;
    label.SetStyle(style);
    const Vec2 alone = label.PreferredSize();
    // Zero turns the shrinking off, which gives the plain size to compare with.
    style.minSize = 0;
    label.SetStyle(style);
    EXPECT_EQ(label.PreferredSize(), alone) << "a text that fits keeps its size";

    const std::string longText = "Remove active TNT (full refund)";
    label.SetText(longText);
    // At the full size of 26 the text cannot fit a width of 200 on one line.
    EXPECT_GT(label.PreferredSize().y, 60) << "wrapped onto more lines than its box holds";
    style.minSize = 14;
    label.SetStyle(style);
    const Vec2 fitted = label.PreferredSize();
    EXPECT_LE(fitted.x, 200);
    // The limit is 40 + 9.1 = 49.1, a little over the box but well under the 60 and more of the
    // wrapped text.
    EXPECT_LE(fitted.y, 40 + 0.35f * 26) << "on one line";
    // Three times the text is too much even at size 14, so the label runs over its box and shrinks
    // no further.
    label.SetText(longText + longText + longText);
    EXPECT_GT(label.PreferredSize().y, 40) << "no smaller than its smallest size, even if it does not fit";
}

TEST_F(DrawFixture, AScrollViewClipsItsContentToItsRectangle) {
    Image& view = Picture("view", {180, 390}, {300, 300}, Green);
    view.object().Add<ScrollView>();
    Picture("row", {150, 400}, {300, 100}, Red, &view.object());
    Draw();
    ASSERT_EQ(2u, list.batches().size());
    // A clip of -1 means none: the view's own picture is not clipped, only what lies inside it.
    EXPECT_EQ(-1, list.batches()[0].clip);
    const DrawList::Clip& clip = list.clips()[list.batches()[1].clip];
    // Half of 300 on either side of the centre (180, 390) gives 30 to 330 across and 240 to 540
    // up.
    EXPECT_EQ(Vec2(30, 240), clip.min);
    EXPECT_EQ(Vec2(330, 540), clip.max);
}

TEST(FillShape, CoversItsShareClockwiseFromTheTop) {
    struct {
        float amount;
        float area;
    } const cases[] = {{-1, 0},      {0, 0},           {0.125f, 0.125f}, {0.25f, 0.25f},
                       {0.5f, 0.5f}, {0.875f, 0.875f}, {1, 1},           {2, 1}};
    // The shape lies in a unit square, so its area is the share covered, and amounts outside 0 to
    // 1 are clamped: -1 covers nothing and 2 covers all. For a sweep by angle, share and area
    // agree only at multiples of an eighth, which is why the amounts keep to those.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.area, FillShape::Radial(c.amount).Area(), 1e-5) << c.amount;
        EXPECT_NEAR(Clamp01(c.amount), FillShape::Horizontal(c.amount).Area(), 1e-5) << c.amount;
    }
    // A quarter runs from the top's middle through the top right corner to the right's middle.
    FillShape shape = FillShape::Radial(0.25f);
    auto quarter = shape.outline();
    ASSERT_EQ(4u, quarter.size());
    EXPECT_EQ(Vec2(0.5f, 1), quarter[1]);
    EXPECT_EQ(Vec2(1, 1), quarter[2]);
    EXPECT_NEAR(1, quarter[3].x, 1e-6);
    EXPECT_NEAR(0.5f, quarter[3].y, 1e-6);
}

TEST_F(DrawFixture, AFilledPictureMapsItsTopToTheTopOfItsSprite) {
    Image& gauge = Picture("gauge", {180, 390}, {100, 100}, Red);
    gauge.sprite = "icon";
    gauge.type = Image::Type::Filled;
    gauge.SetFillAmount(5);
    // An amount of 5 is held at 1, the full picture.
    EXPECT_EQ(1, gauge.fillAmount());
    gauge.SetFillAmount(0.25f);
    Draw();
    const Sprite& icon = *art.Get("icon");
    ASSERT_EQ(4u, list.vertices().size());
    // The second point of the quarter is the middle of the top edge: 180 across and 390 + 50 = 440
    // up.
    EXPECT_EQ(Vec2(180, 440), list.vertices()[1].position);
    // The canvas counts upwards while the sprite's rows run down, so the top edge has to take the
    // smaller texture coordinate; swapped, the picture would stand on its head.
    EXPECT_FLOAT_EQ(icon.uvMin.y, list.vertices()[1].uv.y) << "the sprite's top row";
    EXPECT_FLOAT_EQ((icon.uvMin.x + icon.uvMax.x) / 2, list.vertices()[1].uv.x);
}
