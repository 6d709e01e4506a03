#pragma once
#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace pf {

class Art;

/// A font's glyphs, rasterised when first asked for into a page of Art that holds only them.
class GlyphAtlas {
public:
    GlyphAtlas(Art& art, const std::filesystem::path& ttf);
    ~GlyphAtlas();
    bool ok() const;

    /// Pixel metrics of the font at `px` pixels to the em.
    struct Metrics {
        int ascent, height, lineSkip;
    };
    Metrics FaceMetrics(int px);
    int Kerning(char32_t previous, char32_t next, int px);

    /// A glyph's ink in the page; `offset` runs from the pen on the baseline to the ink's top left, y up.
    struct Glyph {
        Vec2 uvMin{0}, uvMax{0};
        Vec2 offset{0}, size{0}; ///< Pixels; a blank glyph has no size.
        int advance = 0;
    };
    /// The glyph at `px` pixels to the em, with an outline `outline` pixels wide when that is not 0.
    /// Null when the page is full: start another with NewPage and lay out again.
    const Glyph* Get(char32_t cp, int px, int outline);
    std::uint32_t page();
    void NewPage();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pf
