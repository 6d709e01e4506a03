/*
 * Turns a string into positioned glyph quads and writes those quads into a draw list. Layout
 * decodes the text and hands it to TryLayout, which measures the glyphs, breaks lines, aligns the
 * block and has PlaceLine add the quads. Placing is done in atlas pixels, and only the finished
 * corners are scaled to the caller's units. A glyph that cannot be had fails the whole try, so
 * that Layout can start again on a new page and a layout needs only one atlas.
 */
#include "platform/render/Text.h"

#include "platform/render/Art.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLines.h"
#include "platform/render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

/// The sizes of a layout in pixels of the glyph atlas, and what one pixel is in the caller's units.
struct Scale {
    int px;      ///< Pixels to the em.
    int outline; ///< Outline width in pixels.
    float unit;  ///< Caller's units a pixel.
    // The em is rounded to whole pixels first and the unit derived from the result, so the text
    // keeps its asked size. Size 24 at density 1.3 is 31.2, so px is 31 and a pixel is 24/31
    // units. An outline above 0 gets at least one pixel and cannot round away.
    Scale(const TextStyle& style, float density) {
        px = std::max(1, static_cast<int>(std::lround(style.size * density)));
        unit = style.size / static_cast<float>(px);
        outline = style.outlineWidth > 0
                      ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unit)))
                      : 0;
    }
};

// The line's width leaves the outline out, so the left and right cases step in by it, while
// centring has it evenly on both sides. The floor keeps the pen on a whole pixel: a box of 101 and
// a line of 40 give 30.
float AlignedX(HAlign align, float boxWidth, float lineWidth, float outline) {
    switch (align) {
    case HAlign::Left:
        return outline;
    case HAlign::Center:
        return std::floor((boxWidth - lineWidth) / 2);
    case HAlign::Right:
        return boxWidth - outline - lineWidth;
    }
    return 0;
}

/// The top of the block of lines, outline included, from the box's bottom.
float AlignedTop(VAlign align, float boxHeight, float blockHeight) {
    switch (align) {
    case VAlign::Top:
        return boxHeight;
    case VAlign::Middle:
        // A box of 100 and a block of 41 put the top at 70, which leaves 30 above and 29 below.
        return std::floor((boxHeight + blockHeight) / 2);
    case VAlign::Bottom:
        return blockHeight;
    }
    return boxHeight;
}

} // namespace

// Holds a plain pointer to the Art, which must therefore outlive the Font.
struct Font::Impl {
    Art* art;
    GlyphAtlas glyphs;
    Impl(Art& a, const std::filesystem::path& ttf) : art(&a), glyphs(a, ttf) {}

    std::optional<TextLayout> TryLayout(const std::u32string& text, const TextStyle& style, Vec2 boxSize);
    bool PlaceLine(TextLayout& layout, const std::u32string& text, const TextLine& line, Vec2 pen,
                   const Scale& scale, bool outline);
};

Font::Font(Art& art, const std::filesystem::path& ttf) : impl_(std::make_unique<Impl>(art, ttf)) {}

// Defined here because the unique_ptr can delete Impl only where its definition is known.
Font::~Font() = default;

bool Font::ok() const { return impl_->glyphs.ok(); }

// Adds one line's quads with the pen starting on the baseline. On false the layout is left half
// filled, and the caller must drop it.
bool Font::Impl::PlaceLine(TextLayout& layout, const std::u32string& text, const TextLine& line, Vec2 pen,
                           const Scale& scale, bool outline) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (i > line.begin) pen.x += static_cast<float>(glyphs.Kerning(text[i - 1], text[i], scale.px));
        const GlyphAtlas::Glyph* glyph = glyphs.Get(text[i], scale.px, outline ? scale.outline : 0);
        if (!glyph) return false;
        // A glyph of no width adds no quad but still moves the pen.
        if (glyph->size.x > 0) {
            const Vec2 topLeft = pen + glyph->offset;
            // y grows upwards, so the lower corner lies the glyph's height below its top left.
            layout.glyphs.push_back({Vec2(topLeft.x, topLeft.y - glyph->size.y) * scale.unit,
                                     Vec2(topLeft.x + glyph->size.x, topLeft.y) * scale.unit, glyph->uvMin,
                                     glyph->uvMax, outline});
        }
        pen.x += static_cast<float>(glyph->advance);
    }
    return true;
}

std::optional<TextLayout> Font::Impl::TryLayout(const std::u32string& text, const TextStyle& style,
                                                Vec2 boxSize) {
    const Scale scale(style, art->density());
    const auto metrics = glyphs.FaceMetrics(scale.px);
    // One entry for each code point, newlines included, because BreakLines uses the same indices
    // for the text and its advances.
    std::vector<int> advances(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const GlyphAtlas::Glyph* glyph = glyphs.Get(text[i], scale.px, 0);
        if (!glyph) return std::nullopt;
        advances[i] = glyph->advance + (i > 0 ? glyphs.Kerning(text[i - 1], text[i], scale.px) : 0);
    }
    const float outline = static_cast<float>(scale.outline);
    int wrapWidth = 0; // none
    if (style.wrap && boxSize.x > 0)
        wrapWidth = std::max(1, static_cast<int>(boxSize.x / scale.unit - 2 * outline));
    const auto lines = BreakLines(text, advances, wrapWidth);

    // Everything below is in atlas pixels, snapped to whole ones so glyphs land on the pixel grid.
    const float lineStep = std::round(static_cast<float>(metrics.lineSkip) * style.lineSpacing);
    int widest = 0;
    for (auto& line : lines)
        widest = std::max(widest, line.width);
    // Three lines are two steps plus one line's height. BreakLines returns at least one line, so
    // the subtraction cannot go below zero.
    const Vec2 block(static_cast<float>(widest) + 2 * outline,
                     lineStep * static_cast<float>(lines.size() - 1) + static_cast<float>(metrics.height) +
                         2 * outline);
    // A side of 0 takes the block's own measure, and aligning along it then leaves no spare room
    // to share out.
    const Vec2 box(boxSize.x > 0 ? std::round(boxSize.x / scale.unit) : block.x,
                   boxSize.y > 0 ? std::round(boxSize.y / scale.unit) : block.y);
    // From the top of the block down past the outline and the ascent.
    const float firstBaseline =
        AlignedTop(style.vAlign, box.y, block.y) - outline - static_cast<float>(metrics.ascent);

    TextLayout layout;
    layout.atlas = glyphs.page();
    layout.size = block * scale.unit;
    layout.lines = static_cast<int>(lines.size());
    // A wrap at a space ends the line on that space and a hard break ends it on the newline. An
    // end on any other code point, short of the text's end, means the cut fell inside a word.
    layout.brokeWord = std::any_of(lines.begin(), lines.end(), [&text](const TextLine& line) {
        return line.end < text.size() && text[line.end] != U' ' && text[line.end] != U'\n';
    });
    // Outlines first, so that every fill lies over every outline.
    for (bool outlinePass : {true, false}) {
        if (outlinePass && scale.outline == 0) continue;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Vec2 pen(AlignedX(style.hAlign, box.x, static_cast<float>(lines[i].width), outline),
                           firstBaseline - lineStep * static_cast<float>(i));
            if (!PlaceLine(layout, text, lines[i], pen, scale, outlinePass)) return std::nullopt;
        }
    }
    return layout;
}

TextLayout Font::Layout(const std::string& text, const TextStyle& style, Vec2 boxSize) {
    const std::u32string decoded = DecodeUtf8(text);
    if (auto layout = impl_->TryLayout(decoded, style, boxSize)) return *layout;
    // The glyph page is full: the text goes on a fresh one, where it fits unless it is huge.
    impl_->glyphs.NewPage();
    if (auto layout = impl_->TryLayout(decoded, style, boxSize)) return *layout;
    // When the fresh page fails too, the result has no glyphs and no size, and Draw places nothing
    // for it.
    return TextLayout{{}, Vec2(0), impl_->glyphs.page()};
}

// The colours come in here and are not part of the layout, so a change of colour needs no new
// layout.
void Font::Draw(DrawList& list, const TextLayout& layout, const Affine& placement, Color fill,
                Color outline) {
    auto quads = list.Quads(layout.atlas, Material::Text, layout.glyphs.size());
    const std::uint32_t fillRgba = PackColor(fill), outlineRgba = PackColor(outline);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const auto& g = layout.glyphs[i];
        // The v ends are swapped: the quad's min corner is the glyph's bottom, which takes
        // uvMax.y.
        PlaceQuad(&quads[4 * i], placement, g.min, g.max, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y},
                  g.outline ? outlineRgba : fillRgba);
    }
}

} // namespace pf
