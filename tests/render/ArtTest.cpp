/*
 * Checks how pictures become sprites on atlas pages, from reading an SVG's size, through packing
 * rectangles, to the pixels that end up on a page. Art takes a folder and a density, rasterises a
 * picture when it is first asked for by name, and hands out a Sprite whose page index and uv
 * rectangle point into pages(). PixelAt follows that path backwards, from a sprite and a uv to the
 * stored bytes. The art tests read fixture pictures from the art folder beside the source, so
 * their expected sizes and colours depend on those files.
 */
#include "platform/render/Art.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/SvgHeader.h"

#include <gtest/gtest.h>

#include <random>

namespace pf {
namespace {

// Built from the source path, so the pictures are found whatever directory the tests are started
// in.
const std::filesystem::path TestArt = std::filesystem::path(__FILE__).parent_path() / "art";

struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Scales the uv by the page size, truncates to a pixel and reads its four bytes. A uv of exactly 1
// would fall past the last column or row, and one on a pixel border may truncate either way, so
// callers mostly aim at texel centres.
Rgba PixelAt(const Art& art, const Sprite& s, Vec2 uv) {
    const auto& page = art.pages()[s.atlas];
    const int x = static_cast<int>(uv.x * page.width), y = static_cast<int>(uv.y * page.height);
    const std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(SvgHeader, ReadsSizeFromTheRootOrItsViewBox) {
    struct Case {
        const char* text;
        std::optional<Vec2> size;
        Vec4 slice{0};
    };
    // A width or height in percent gives way to the viewBox, as 100% with "0,0,10,20" gives 10 by
    // 20. stroke-width must not be taken for width, and a tag that merely begins with svg is no
    // root.
    const Case cases[] = {
        {R"(<svg width="64" height="32">)", Vec2(64, 32)},
        {R"(<?xml version="1.0"?><svg xmlns="x" width='12px' height='8px' stroke-width="3">)", Vec2(12, 8)},
        {R"(<svg viewBox="0 0 48 24">)", Vec2(48, 24)},
        {R"(<svg width="100%" height="100%" viewBox="0,0,10,20">)", Vec2(10, 20)},
        {R"(<svg width="30" height="40" data-slice="1 2 3 4">)", Vec2(30, 40), Vec4(1, 2, 3, 4)},
        {R"(<svgfoo width="1" height="1">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {"no picture here", std::nullopt},
    };
    for (const auto& c : cases) {
        auto header = ReadSvgHeader(c.text);
        // Has to stop the test on a mismatch, since the lines below dereference both values.
        ASSERT_EQ(header.has_value(), c.size.has_value()) << c.text;
        if (!header) continue;
        EXPECT_EQ(header->size, *c.size) << c.text;
        // Cases without a data-slice expect zero, so a slice made up from other attributes would
        // show here.
        EXPECT_EQ(header->slice, c.slice) << c.text;
    }
}

TEST(ShelfPacker, PlacesRectanglesApartAndInsideUntilFull) {
    ShelfPacker packer(256);
    std::mt19937 random(7);
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        // Sides run from 4 to 43, so a box covers about 550 pixels on average and 400 of them
        // about 220,000. The page has 65,536, so some must be refused.
        const int w = 4 + static_cast<int>(random() % 40), h = 4 + static_cast<int>(random() % 40);
        auto spot = packer.Insert(w, h);
        if (!spot) {
            ++refused;
            continue;
        }
        EXPECT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + w <= 256 && spot->y + h <= 256);
        // Two boxes overlap when their spans cross on both axes. The comparisons are strict, so
        // boxes that share an edge pass.
        for (const Box& o : placed)
            EXPECT_FALSE(spot->x < o.x + o.w && o.x < spot->x + w && spot->y < o.y + o.h &&
                         o.y < spot->y + h);
        placed.push_back({spot->x, spot->y, w, h});
    }
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(packer.Insert(257, 1));
}

TEST(ShelfPacker, ShortPicturesFillTheRestOfATallShelfOnceThePageHasNoHeightLeft) {
    ShelfPacker packer(256);
    // 240 and 16 use up all 256 rows, so no new shelf can open. Beside the tall box 156 columns
    // remain, which take seven boxes of 20 and leave 16, too few for an eighth.
    ASSERT_TRUE(packer.Insert(100, 240));
    ASSERT_TRUE(packer.Insert(50, 16)) << "a snug shelf of its own below";
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(packer.Insert(20, 20)) << i << ": beside the tall one";
    EXPECT_FALSE(packer.Insert(20, 20)) << "and then the page is full";
}

TEST(Art, LoadsAnSvgAtItsSizeTimesTheDensityWithItsSlices) {
    Art art(TestArt, 2.0f);
    const Sprite* probe = art.Get("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->size, Vec2(20, 10));
    EXPECT_EQ(probe->border, Vec4(2, 3, 4, 1));
    // Compares addresses: a second Get must hand back the same sprite, not a second copy.
    EXPECT_EQ(art.Get("probe"), probe);
    const Vec2 pixels = (probe->uvMax - probe->uvMin) * static_cast<float>(Art::PageSize);
    EXPECT_NEAR(pixels.x, 40, 1e-3);
    EXPECT_NEAR(pixels.y, 20, 1e-3);
    // One pixel of the page in uv. Half of it inwards from a corner is the centre of the picture's
    // outermost pixel.
    const Vec2 texel(1.0f / Art::PageSize);
    EXPECT_EQ(PixelAt(art, *probe, probe->uvMin + texel * 0.5f), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(art, *probe, probe->uvMax - texel * 0.5f), (Rgba{0, 0, 255, 255}));
    // The padding repeats the edge, so filtering at the edge does not pull in a neighbour.
    EXPECT_EQ(PixelAt(art, *probe, probe->uvMin - texel * 1.5f), (Rgba{255, 0, 0, 255}));
    // One and a half texels out is the centre of the second pixel beyond the edge, so the padding
    // must be at least two pixels wide.
    EXPECT_EQ(PixelAt(art, *probe, probe->uvMax + texel * 1.5f), (Rgba{0, 0, 255, 255}));
}

TEST(Art, ReportsAMissingOrBrokenPictureOnceAndGivesNothing) {
    Log log;
    log.sink = [](const Log::Line&) {};
    Art art(TestArt, 1.0f);
    art.SetLog(&log);
    // Get runs twice for a name but one line is expected, so a failure has to be remembered. Take
    // must also empty the log, or the second name would find two lines.
    for (const char* name : {"nowhere", "sizeless", "garbage"}) {
        EXPECT_EQ(art.Get(name), nullptr) << name;
        EXPECT_EQ(art.Get(name), nullptr) << name;
        auto lines = log.Take();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].text.find(name), std::string::npos);
    }
    EXPECT_FALSE(art.Exists("nowhere"));
    EXPECT_TRUE(art.Exists("probe"));
}

TEST(Art, PreloadRasterisesAFolderAndAddKeepsTheSpriteWhenReplaced) {
    Log log;
    log.sink = [](const Log::Line&) {};
    // The root is one folder higher here, so the sprite names carry the folder, as in "art/probe".
    Art art(TestArt.parent_path(), 1.0f);
    art.SetLog(&log);
    art.Preload("art");
    EXPECT_FALSE(art.pages().empty());
    EXPECT_TRUE(art.Exists("art/probe"));

    const Sprite* made = art.Add("made", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 50);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->size, Vec2(2, 1));
    EXPECT_EQ(made->pixelsPerUnit, 50);
    // Adding under a name in use changes the sprite in place. Code that holds the old pointer sees
    // the new picture, which is why the pixel is read through made.
    const Sprite* again = art.Add("made", 1, 1, {9, 9, 9, 9});
    EXPECT_EQ(again, made);
    EXPECT_EQ(PixelAt(art, *made, made->uvMin), (Rgba{9, 9, 9, 9}));
    // Four pixels need 16 bytes; three bytes are refused with null.
    EXPECT_EQ(art.Add("short", 2, 2, {1, 2, 3}), nullptr);
}

TEST(Art, PlaceKeepsAReservedPageForThoseWhoAskForIt) {
    Art art(TestArt, 1.0f);
    const std::uint32_t own = art.ReservePage();
    const std::vector<std::uint8_t> pixel{1, 2, 3, 4};
    auto shared = art.Place(1, 1, pixel.data(), 4);
    // The same pixel placed twice: without a page it must stay off the reserved one, and with the
    // page named it must land there.
    auto kept = art.Place(1, 1, pixel.data(), 4, own);
    ASSERT_TRUE(shared && kept);
    EXPECT_NE(shared->page, own);
    EXPECT_EQ(kept->page, own);
    EXPECT_FALSE(art.Place(Art::PageSize, 1, pixel.data(), 4)); // no room for the padding
}

} // namespace
} // namespace pf
