/*
 * Checks the way from a UTF-8 string to placed glyphs: decoding, breaking into lines, layout in a
 * box, and drawing. Decoding and line breaking are tested by themselves and need no font. The
 * FontTest cases lay text out with a real font file, are skipped when it cannot be loaded, and
 * compare sizes and positions between layouts more often than with fixed numbers. In layouts y
 * runs upwards, and a box side of 0 means no limit.
 */
#include "platform/render/Text.h"
#include "platform/render/Art.h"
#include "platform/render/TextLines.h"
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

const char* const FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

TEST(DecodeUtf8, ReadsMultibyteAndReplacesMalformedSequences) {
    struct Case {
        const char* text;
        std::u32string decoded;
    };
    // A broken sequence yields one replacement character for all its bytes, as the last two cases
    // show. After a byte that cannot lead, decoding resumes at the next one, so the z survives.
    const Case cases[] = {
        {"ab", U"ab"},
        {"\xe2\x80\xa6\xe2\x80\x93", U"\u2026\u2013"}, // … –
        {"\xf0\x9f\x92\x8e", U"\U0001F48E"},           // four bytes
        {"a\xffz", U"a\ufffdz"},                       // cannot lead
        {"\xe2\x80", U"\ufffd"},                       // cut short
        {"\xc0\xaf", U"\ufffd"},                       // overlong
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.text), c.decoded) << c.text;
}

struct LinesCase {
    const char32_t* text;
    // 0 stands for no limit, so the text then breaks at its own newlines alone.
    int maxWidth;
    std::vector<std::u32string> lines;
};

// At width 3 "three" fits on no line and is cut into "thr" and "ee". Spaces at a break do not
// start the next line, and an empty text still makes one empty line.
TEST(BreakLines, WrapsAtTheLastFittingSpaceAndInsideOnlyTooLongWords) {
    // Every code point is 1 wide, so widths are counts.
    const LinesCase cases[] = {
        {U"one two three", 0, {U"one two three"}},
        {U"one two three", 7, {U"one two", U"three"}},
        {U"one two three", 8, {U"one two", U"three"}},
        {U"one two three", 3, {U"one", U"two", U"thr", U"ee"}},
        {U"a\n\nb", 0, {U"a", U"", U"b"}},
        {U"ab   cd", 3, {U"ab", U"cd"}},
        {U"", 5, {U""}},
    };
    for (const auto& c : cases) {
        const std::u32string text = c.text;
        // One advance for each code point, newlines included, so both share an index.
        const std::vector<int> advances(text.size(), 1);
        const auto lines = BreakLines(text, advances, c.maxWidth);
        std::vector<std::u32string> got;
        for (const auto& line : lines) {
            // Lines are half-open ranges into the text and may keep spaces at their end, while
            // their width leaves those out. The spaces are therefore stripped before width and
            // text are compared.
            std::u32string body = text.substr(line.begin, line.end - line.begin);
            while (!body.empty() && body.back() == U' ')
                body.pop_back();
            EXPECT_EQ(line.width, static_cast<int>(body.size()));
            got.push_back(body);
        }
        EXPECT_EQ(got, c.lines) << c.maxWidth;
    }
}

class FontTest : public ::testing::Test {
protected:
    // Density 2 rasterises glyphs at twice their layout size. The folder does not matter, as no
    // picture is loaded from it. The font places its glyphs on this art's pages, so the art is
    // declared first.
    Art art{".", 2.0f};
    Font font{art, FontFile};
    TextStyle style;

    void SetUp() override {
        if (!font.ok()) GTEST_SKIP() << "no font at " << FontFile;
        style.size = 20;
    }
    float Left(const TextLayout& layout) const {
        float left = 1e9f;
        for (auto& g : layout.glyphs)
            left = std::min(left, g.min.x);
        return left;
    }
    // Counts lines by the height between the lowest and the highest glyph bottom. Bottoms 50 apart
    // at a step of 25 make 2 + 1 = 3 lines; rounding absorbs letters that reach below the
    // baseline, up to half a step.
    static int Lines(const TextLayout& layout, float lineStep) {
        float low = 1e9f, high = -1e9f;
        for (auto& g : layout.glyphs)
            low = std::min(low, g.min.y), high = std::max(high, g.min.y);
        return static_cast<int>(std::lround((high - low) / lineStep)) + 1;
    }
};

TEST_F(FontTest, PreferredSizeIsTheWidestLineByAllLines) {
    const auto one = font.Layout("Gems", style, {0, 0});
    const auto two = font.Layout("Gems\nGems", style, {0, 0});
    const auto longer = font.Layout("Gems and gold", style, {0, 0});
    EXPECT_GT(one.size.x, 0);
    // Equal lines have equal width, so a second one adds height alone.
    EXPECT_EQ(two.size.x, one.size.x);
    EXPECT_NEAR(two.size.y - one.size.y, 25, 1.0); // Quicksand's line skip is 1.25 em
    EXPECT_GT(longer.size.x, one.size.x * 2);
    EXPECT_EQ(longer.size.y, one.size.y);
    style.lineSpacing = 2;
    // Line spacing multiplies the step between lines: 2 * 25 = 50.
    EXPECT_NEAR(font.Layout("Gems\nGems", style, {0, 0}).size.y - one.size.y, 50, 1.0);
}

TEST_F(FontTest, WrapsToTheBoxWidth) {
    const std::string text = "Carry the gems home before the air runs out";
    const auto unwrapped = font.Layout(text, style, {0, 0});
    // A third of the full width needs at least three lines.
    const float width = unwrapped.size.x / 3;
    const auto wrapped = font.Layout(text, style, {width, 0});
    EXPECT_LE(wrapped.size.x, width);
    EXPECT_GE(Lines(wrapped, 25), 3);
    EXPECT_NEAR(wrapped.size.y, unwrapped.size.y + 25 * (Lines(wrapped, 25) - 1), 1.0);
    for (auto& g : wrapped.glyphs)
        EXPECT_LE(g.max.x, width + 1);
    EXPECT_EQ(wrapped.lines, Lines(wrapped, 25));
    EXPECT_EQ(unwrapped.lines, 1);
    EXPECT_FALSE(wrapped.brokeWord) << "every word fits the width";
    // A word wider than the box is broken inside; a line break of the text's own is no break of a word.
    EXPECT_TRUE(font.Layout("Carrying", style, {unwrapped.size.x / 12, 0}).brokeWord);
    const auto twoLines = font.Layout("Carry\nhome", style, {width, 0});
    EXPECT_EQ(twoLines.lines, 2);
    EXPECT_FALSE(twoLines.brokeWord);
    style.wrap = false;
    // With wrapping off the box width changes nothing about the size.
    EXPECT_EQ(font.Layout(text, style, {width, 0}).size, unwrapped.size);
}

TEST_F(FontTest, AlignsEachLineInTheBox) {
    const Vec2 box{300, 100};
    const float width = font.Layout("Ore", style, {0, 0}).size.x;
    struct Case {
        HAlign align;
        float left;
    };
    for (auto c : {Case{HAlign::Left, 0}, Case{HAlign::Center, (box.x - width) / 2},
                   Case{HAlign::Right, box.x - width}}) {
        style.hAlign = c.align;
        // The tolerance allows for the small gap between a line's start and the ink of its first
        // letter.
        EXPECT_NEAR(Left(font.Layout("Ore", style, box)), c.left, 2.0f) << static_cast<int>(c.align);
    }
    style.hAlign = HAlign::Left;
    float tops[3];
    for (VAlign v : {VAlign::Top, VAlign::Middle, VAlign::Bottom}) {
        style.vAlign = v;
        float top = -1e9f;
        for (auto& g : font.Layout("Ore", style, box).glyphs)
            top = std::max(top, g.max.y);
        // Stored by the value of the enum, so the checks below need Top, Middle and Bottom to be
        // 0, 1 and 2.
        tops[static_cast<int>(v)] = top;
    }
    // The box is much taller than the line, so the three alignments must give clearly falling
    // tops.
    EXPECT_GT(tops[0], tops[1]);
    EXPECT_GT(tops[1], tops[2]);
    EXPECT_LE(tops[0], box.y);
}

TEST_F(FontTest, OutlineGlyphsComeFirstAndSurroundTheFills) {
    style.outlineWidth = 2;
    // Sets the size alone and leaves the rest at its defaults, so this layout has no outline
    // glyphs.
    const auto plain = font.Layout("Hi", TextStyle{style.size}, {0, 0});
    const auto outlined = font.Layout("Hi", style, {0, 0});
    ASSERT_EQ(outlined.glyphs.size(), 2 * plain.glyphs.size());
    const std::size_t fills = plain.glyphs.size();
    for (std::size_t i = 0; i < fills; ++i) {
        const auto& outline = outlined.glyphs[i];
        // The list holds all outlines and then all fills, so the fill of outline i is found a full
        // set later. Drawn in that order, no outline covers a neighbour's fill.
        const auto& fill = outlined.glyphs[fills + i];
        EXPECT_TRUE(outline.outline);
        EXPECT_FALSE(fill.outline);
        EXPECT_LT(outline.min.x, fill.min.x);
        EXPECT_LT(outline.min.y, fill.min.y);
        EXPECT_GT(outline.max.x, fill.max.x);
        EXPECT_GT(outline.max.y, fill.max.y);
    }
    // An outline of 2 on both sides adds 4 to the width.
    EXPECT_NEAR(outlined.size.x, plain.size.x + 4, 0.5);
}

TEST_F(FontTest, LaysOutTheSameTextAlikeAndDrawsEveryGlyph) {
    const std::string text = "Depth 12 m \xe2\x80\x93 air\xe2\x80\xa6";
    const auto a = font.Layout(text, style, {120, 60});
    const auto b = font.Layout(text, style, {120, 60});
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].min, b.glyphs[i].min);
        EXPECT_EQ(a.glyphs[i].uvMin, b.glyphs[i].uvMin);
    }
    // Five letters of Depth, two digits, the m, the dash, three letters of air and the ellipsis
    // make 13.
    EXPECT_EQ(a.glyphs.size(), 13u); // the spaces have no ink
    DrawList list;
    Font::Draw(list, a, Affine{}, Color::Hex(0xffffff), Color::Hex(0x000000));
    // All glyphs of a layout lie on one page, so they draw as a single batch with four vertices to
    // a glyph.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, a.atlas);
    EXPECT_EQ(list.batches()[0].material, Material::Text);
    EXPECT_EQ(list.vertices().size(), 4 * a.glyphs.size());
}

TEST_F(FontTest, EverySizeLaysOutAsOnItsOwnWhateverSizeCameBefore) {
    // Sizes and outlines taken in turn, with glyphs already on the page and new ones: each comes out as
    // it does from a font that has laid out nothing else.
    struct Case {
        float size, outline;
        const char* text;
    };
    // Size and outline change from one case to the next, and some pairs return later, so a setting
    // left over from the case before would give different positions.
    const Case cases[] = {{20, 0, "Gems"}, {40, 2, "Gems"}, {13, 0, "Air 95%"}, {20, 2, "Gems"},
                          {40, 0, "Ore"},  {13, 1, "Gems"}, {20, 0, "Gems"},    {40, 2, "Air"}};
    for (const auto& c : cases) {
        style.size = c.size;
        style.outlineWidth = c.outline;
        // A new font for each case, on the same art. Its glyphs may lie elsewhere on the pages, so
        // positions are compared and uvs are not.
        Font alone{art, FontFile};
        const auto expected = alone.Layout(c.text, style, {0, 0});
        const auto got = font.Layout(c.text, style, {0, 0});
        EXPECT_EQ(got.size, expected.size) << c.size << " " << c.outline;
        ASSERT_EQ(got.glyphs.size(), expected.glyphs.size()) << c.size << " " << c.outline;
        for (std::size_t i = 0; i < got.glyphs.size(); ++i) {
            EXPECT_EQ(got.glyphs[i].min, expected.glyphs[i].min) << c.size << " " << i;
            EXPECT_EQ(got.glyphs[i].max, expected.glyphs[i].max) << c.size << " " << i;
        }
    }
}

TEST_F(FontTest, StartsAFreshPageWhenItsPageIsFull) {
    style.size = 150; // 300-pixel glyphs: a handful fill a page
    const std::uint32_t first = font.Layout("A", style, {0, 0}).atlas;
    std::uint32_t last = first;
    // Adds a new letter in each round until the layout reports another page. Repeating the letter
    // takes no further room but checks that repeated glyphs are all placed.
    for (char letter = 'B'; letter <= 'Z' && last == first; ++letter) {
        const auto layout = font.Layout(std::string(3, letter) + "MW", style, {0, 0});
        // Also holds for the round in which the page changes: that layout must come out complete,
        // on the new page.
        EXPECT_EQ(layout.glyphs.size(), 5u) << letter;
        last = layout.atlas;
    }
    EXPECT_NE(last, first);
    EXPECT_EQ(font.Layout("A", style, {0, 0}).atlas, last); // laid out again on the page in use
}

} // namespace
} // namespace pf
