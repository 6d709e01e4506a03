/*
 * Draws small scenes into an offscreen window and compares single pixels of the capture with the
 * expected colours. The tests take the world, camera, art and renderer from the Offscreen fixture,
 * place sprites, trails or overlays in them, and call Capture, which draws a frame and returns its
 * pixels. World points are turned into pixels by PixelOf or worked out by hand, with pixel rows
 * counted from the top. Without a display the tests are skipped.
 */
#include "render/Scene.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pf {
namespace {

using test::Background;
using test::ExpectColor;
using test::Offscreen;

TEST_F(Offscreen, DrawsASpriteOverTheCameraBackgroundWithBarsBeside) {
    Place(scene.Flat("red", Color::Hex(0xff0000)), {1, 2});
    scene.world.screen.viewX = 10;
    // The view covers columns 10 to 69 and keeps its middle at column 40. The sprite at (1, 2) is
    // therefore centred at 40 + 16 = 56 and 80 - 32 = 48, and 12 pixels to its right lies beyond
    // its half width of 8.
    scene.world.screen.viewWidth = 60; // narrower than the window: bars at the sides
    const Pixels image = scene.renderer->Capture();
    ASSERT_EQ(image.width, test::Scene::Width);
    // 60 pixels show 3.75 units; a unit is still 16 pixels.
    ExpectColor(image, {10 + 30 + 16, 80 - 32}, Color::Hex(0xff0000));
    ExpectColor(image, {10 + 30 + 16 + 12, 80 - 32}, Background);
    ExpectColor(image, {40, 150}, Background);
    // Columns 4 and 76 lie in the bars, which are black and not the camera's background.
    ExpectColor(image, {4, 80}, Color::Hex(0x000000));
    ExpectColor(image, {76, 80}, Color::Hex(0x000000));
}

TEST_F(Offscreen, BlendsStraightAlphaAndAddsLight) {
    auto& glass = Place(scene.Flat("white", Color::Hex(0xffffff)), {-1, 0});
    glass.color = Color::Hex(0xffffff, 0.5f);
    auto& light = Place(scene.Flat("red", Color::Hex(0xff0000)), {1, 0});
    light.material = Material::Additive;
    // With the additive material, alpha scales the light that is added: red rises by 0.5 and the
    // background stays in full.
    light.color.a = 0.5f;
    const Pixels image = scene.renderer->Capture();
    const auto half = [](float a, float b) { return (a + b) / 2; };
    // Half white over the background is the mean of the two in each channel.
    ExpectColor(image, scene.PixelOf({-1, 0}),
                {half(Background.r, 1), half(Background.g, 1), half(Background.b, 1), 1}, 3.0f / 255);
    ExpectColor(image, scene.PixelOf({1, 0}), {Background.r + 0.5f, Background.g, Background.b, 1},
                3.0f / 255);
}

TEST_F(Offscreen, EachFrameShowsItsOwnSpritesWhateverTheFramesBeforeDrew) {
    // One sprite a cell of a 5 x 10 grid; each frame shows a run of them, more or fewer than before and
    // elsewhere.
    const Sprite* red = scene.Flat("red", Color::Hex(0xff0000));
    // Fills the view with cells one unit wide, row by row from the top left: 7 is column 2 of row
    // 1, at (0, 3.5).
    const auto cell = [](int i) {
        const int column = i % 5, row = i / 5;
        return Vec2(-2 + column, 4.5f - static_cast<float>(row));
    };
    std::vector<SpriteRenderer*> sprites;
    sprites.reserve(50);
    for (int i = 0; i < 50; ++i)
        sprites.push_back(&Place(red, cell(i)));
    struct Run {
        int from, to;
    };
    // Runs are half open, so {45, 47} shows sprites 45 and 46. The counts go 30, 2, 50, 1:
    // geometry left over from a larger frame would show as red where background is expected, and a
    // buffer that did not grow would lose sprites in the third.
    for (const Run run : {Run{0, 30}, Run{45, 47}, Run{0, 50}, Run{20, 21}}) {
        const auto shown = [&](int i) { return i >= run.from && i < run.to; };
        for (int i = 0; i < 50; ++i)
            sprites[i]->SetEnabled(shown(i));
        const Pixels image = scene.renderer->Capture();
        for (int i = 0; i < 50; ++i)
            ExpectColor(image, scene.PixelOf(cell(i)), shown(i) ? Color::Hex(0xff0000) : Background);
    }
}

TEST_F(Offscreen, SizesAndFlipsAnSvgPictureAboutItsPivot) {
    auto& flag = scene.world.Create("flag").Add<SpriteRenderer>();
    // Found by name in the scene's art, unlike the sprites from Place, which are given a picture
    // directly.
    flag.sprite = "probe"; // red left half, blue right half
    flag.size = {2, 1};
    // Puts the lower left corner on the object's position, so the flag spans x from 0 to 2 with
    // the colours meeting at 1.
    flag.pivot = {0, 0};
    Pixels image = scene.renderer->Capture();
    ExpectColor(image, scene.PixelOf({0.5f, 0.5f}), Color::Hex(0xff0000));
    ExpectColor(image, scene.PixelOf({1.5f, 0.5f}), Color::Hex(0x0000ff));
    ExpectColor(image, scene.PixelOf({2.2f, 0.5f}), Background);
    flag.flipX = true; // mirrored about the pivot: now to the left of it, blue outermost
    image = scene.renderer->Capture();
    ExpectColor(image, scene.PixelOf({-0.5f, 0.5f}), Color::Hex(0xff0000));
    ExpectColor(image, scene.PixelOf({-1.5f, 0.5f}), Color::Hex(0x0000ff));
    // The flag now spans x from -2 to 0, and where it stood before must be bare.
    ExpectColor(image, scene.PixelOf({0.5f, 0.5f}), Background);
}

/// A canvas that draws flat rectangles, one of them clipped.
struct Panel final : Overlay {
    const Stage* stage;
    const Sprite* white;
    const Stage* DrawStage() const override { return stage; }
    bool Visible() const override { return true; }
    Vec2 CanvasSize() const override { return {40, 80}; } // half the window's pixels
    void Draw(DrawList& list) override {
        list.Quad(*white, {}, {0, 0}, {10, 10}, Color::Hex(0x00ff00));
        // The yellow square covers 20 to 40 by 60 to 80, of which the clip leaves 30 to 35 by 70
        // to 80. The pop restores the clipping for whatever is drawn afterwards.
        list.PushClip({30, 70}, {35, 80});
        list.Quad(*white, {}, {20, 60}, {40, 80}, Color::Hex(0xffff00));
        list.PopClip();
    }
};

TEST_F(Offscreen, DrawsCanvasesOverTheWorldWithYUpAndClips) {
    Place(scene.Flat("red", Color::Hex(0xff0000), 8), {0, 0}).size = {5, 10}; // fills the view
    Panel panel;
    panel.stage = &scene.world.sceneStage();
    panel.white = &scene.art.White();
    scene.renderer->Register(panel);
    const Pixels image = scene.renderer->Capture();
    // The panel is a local that dies before the scene, so the renderer must let go of it here.
    scene.renderer->Unregister(panel);
    // Two window pixels make a canvas unit and canvas y runs upwards: pixel (10, 150) is (10 / 2,
    // (160 - 150) / 2).
    ExpectColor(image, {10, 150}, Color::Hex(0x00ff00)); // canvas (5, 5): lower left
    // Canvas x = 15 is right of the green square, so the world behind still shows.
    ExpectColor(image, {30, 150}, Color::Hex(0xff0000));
    ExpectColor(image, {65, 5}, Color::Hex(0xffff00)); // canvas (32.5, 77.5): inside the clip
    ExpectColor(image, {50, 5}, Color::Hex(0xff0000)); // canvas (25, 77.5): clipped away
}

TEST_F(Offscreen, DrawsTextInItsFillAndOutlineColours) {
    if (!scene.font.ok()) GTEST_SKIP() << "no font";
    TextStyle style;
    style.size = 12;
    style.outlineWidth = 1.5f;
    const TextLayout layout = scene.font.Layout("MW", style, {0, 0});
    // The canvas has the window's own size, so a canvas unit is one pixel. The layout is held by
    // pointer and has to outlive the drawing.
    struct Label final : Overlay {
        const Stage* stage;
        const TextLayout* layout;
        const Stage* DrawStage() const override { return stage; }
        bool Visible() const override { return true; }
        Vec2 CanvasSize() const override { return {80, 160}; }
        void Draw(DrawList& list) override {
            Font::Draw(list, *layout, Affine::Make({10, 70, 0}, 0, {1, 1}), Color::Hex(0xffff00),
                       Color::Hex(0x000000));
        }
    } label;
    label.stage = &scene.world.sceneStage();
    label.layout = &layout;
    scene.renderer->Register(label);
    const Pixels image = scene.renderer->Capture();
    scene.renderer->Unregister(label);
    int fill = 0, outline = 0, other = 0;
    // Sorts the pixels into yellow fill, black outline, and mixtures that are neither these nor
    // the background in the corner. The view fills the window, so there are no black bars to be
    // counted as outline.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.At(x, y);
            if (c.r > 0.95f && c.g > 0.95f && c.b < 0.05f)
                ++fill;
            else if (c.r < 0.05f && c.g < 0.05f && c.b < 0.05f)
                ++outline;
            else if (c != image.At(0, 0))
                ++other;
        }
    EXPECT_GT(fill, 20);
    EXPECT_GT(outline, 20);
    EXPECT_GT(other, 0); // the glyphs' soft edges
}

TEST_F(Offscreen, TrailFollowsItsObjectAndFades) {
    auto& trail = scene.world.Create("trail").Add<TrailRenderer>();
    trail.startColor = Color::Hex(0x00ff00);
    trail.endColor = Color::Hex(0x00ff00);
    trail.startWidth = trail.endWidth = 0.5f;
    trail.time = 1;
    // Eleven points from x = -2 to 2 in 0.22 seconds, well within the trail's one second, so the
    // whole path is still there at the capture.
    for (int i = 0; i <= 10; ++i) {
        trail.object().localPosition = {-2 + 0.4f * i, 1, 0};
        scene.world.Frame(0.02f);
    }
    Pixels image = scene.renderer->Capture();
    ExpectColor(image, scene.PixelOf({0, 1}), Color::Hex(0x00ff00));
    ExpectColor(image, scene.PixelOf({0, 2}), Background);
    // 60 frames of 0.02 are 1.2 seconds, longer than the trail's time. The remaining head is at x
    // = 2, so the middle of the path is bare.
    for (int i = 0; i < 60; ++i)
        scene.world.Frame(0.02f); // older than its time, all but the head
    EXPECT_EQ(trail.pointCount(), 1u);
    image = scene.renderer->Capture();
    ExpectColor(image, scene.PixelOf({0, 1}), Background);
}

TEST_F(Offscreen, ScreenshotWritesAPng) {
    Place(scene.Flat("red", Color::Hex(0xff0000)), {0, 0});
    const auto path = std::filesystem::temp_directory_path() / "delvari-render-test.png";
    Renderer::Stats stats;
    ASSERT_TRUE(scene.renderer->Screenshot(path, &stats));
    EXPECT_EQ(stats.drawCalls, 1);
    std::ifstream file(path, std::ios::binary);
    // Starts zeroed, so a file that is empty or cannot be read fails the comparison. In a PNG the
    // letters stand at bytes 1 to 3, after a byte that is not text.
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);
}

} // namespace
} // namespace pf
