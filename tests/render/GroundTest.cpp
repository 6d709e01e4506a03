/*
 * Draws a patch of rock whose shape comes from a pixel mask and checks the colours of the captured
 * image. GroundView sets up a patch that fills the camera's view with its left half cut away. The
 * tests then capture it as it is, recut it along a diagonal, or cut a hole after a first capture
 * to see that the change reaches the screen.
 */
#include "render/Scene.h"

#include "platform/render/MaskedGround.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

using test::Background;
using test::ExpectColor;

class GroundView : public test::Offscreen {
protected:
    static constexpr Color Rock = Color{0.5f, 0.5f, 0.5f, 1};
    MaskedGround* ground = nullptr;
    void SetUp() override {
        Offscreen::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself when there is no display.
        if (IsSkipped()) return;
        scene.Flat("rock", Rock);
        ground = &scene.world.Create("ground").Add<MaskedGround>();
        // The object sits at the patch's lower left corner. From (-2.5, -5) a size of 5 by 10
        // covers the whole view around the origin.
        ground->object().localPosition = {-2.5f, -5, 0};
        ground->rock = "rock";
        ground->size = {5, 10};
        ground->tileSize = 1;
        // Ten mask pixels a unit, the left half cut away.
        auto& mask = ground->SetMaskSize(50, 100);
        const std::vector<std::uint32_t> empty(std::size_t{25} * 100, GroundMask::Empty);
        // Clears columns 0 to 24, which puts the cut at world x = 0.
        mask.Write(0, 0, 25, 100, empty);
    }
    // Red alone will do as brightness, since the rock is grey.
    float Brightness(const Pixels& image, Vec2 world) const {
        return image.At(scene.PixelOf(world).x, scene.PixelOf(world).y).r;
    }
};

TEST_F(GroundView, ShowsRockWhereTheMaskIsSolidWithADarkRimAtTheCut) {
    const Pixels image = scene.renderer->Capture();
    ExpectColor(image, scene.PixelOf({-1.5f, 0}), Background);
    ExpectColor(image, scene.PixelOf({1.5f, 0}), Rock);
    // Half a mask pixel inside the rock. The lower bound keeps the rim from being mixed with the
    // darker background.
    const float rim = Brightness(image, {0.05f, 0});
    EXPECT_LT(rim, Rock.r * 0.85f);
    EXPECT_GT(rim, Rock.r * ground->rimShade * 0.9f);
}

TEST_F(GroundView, FollowsADiagonalCutSmoothlyWhenSeenClose) {
    auto& mask = ground->mask();
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const Vec3 at = ground->PixelCenter({x, y});
            mask.SetPixel(x, y, at.x >= at.y ? GroundMask::SolidWhite : GroundMask::Empty);
        }
    // The view is now half a unit high, so a unit takes 320 screen pixels and a tenth of one takes
    // 32.
    scene.camera->orthographicSize = 0.25f; // 32 screen pixels a mask pixel
    const Pixels image = scene.renderer->Capture();
    // Where each row turns from background to rock. Nearest sampling would jump a mask pixel at a time.
    const float threshold = (Background.r + Rock.r * ground->rimShade) / 2;
    std::vector<int> edges;
    // Over these 70 rows a smooth diagonal moves left by about a pixel a row, so neighbours differ
    // little and the ends by more than 50. Steps of a mask pixel would jump by 32.
    for (int y = 45; y < 115; ++y) {
        int x = 0;
        while (x < image.width && image.At(x, y).r < threshold)
            ++x;
        edges.push_back(x);
    }
    int steepest = 0;
    for (std::size_t i = 1; i < edges.size(); ++i)
        steepest = std::max(steepest, std::abs(edges[i] - edges[i - 1]));
    EXPECT_LE(steepest, 4);
    EXPECT_GT(edges.front() - edges.back(), 50);
}

TEST_F(GroundView, ShowsACutMadeAfterItWasFirstDrawn) {
    // Takes up the rows written by SetUp. Without this the changed range checked below would still
    // include them.
    scene.renderer->Capture();
    const glm::ivec2 hole = ground->PixelAt({1.5f, 2, 0});
    // Mask rows count from the top: (1.5 + 2.5) * 10 = 40 and (5 - 2) * 10 = 30.
    EXPECT_EQ(hole, glm::ivec2(40, 30));
    EXPECT_TRUE(ground->mask().Solid(hole.x, hole.y));
    const std::vector<std::uint32_t> empty(std::size_t{5} * 5, GroundMask::Empty);
    ground->mask().Write(hole.x - 2, hole.y - 2, 5, 5, empty);
    // The range is half open: five rows around 30 are 28 to 32, so it ends at 33.
    EXPECT_EQ(ground->mask().changed().from, hole.y - 2);
    EXPECT_EQ(ground->mask().changed().to, hole.y + 3);
    const Pixels image = scene.renderer->Capture();
    EXPECT_TRUE(ground->mask().changed().empty());
    ExpectColor(image, scene.PixelOf({1.5f, 2}), Background);
    ExpectColor(image, scene.PixelOf({1.5f, 3}), Rock);
}

} // namespace
} // namespace pf
