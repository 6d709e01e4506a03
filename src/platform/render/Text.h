#pragma once
#include "platform/render/Draw.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pf {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 24; ///< Font size in the units of the space it is drawn in.
    Color color = Color::Hex(0xffffff);
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;       ///< Wrap at word boundaries to the box width.
    float outlineWidth = 0; ///< In the same units as size; 0 for none.
    Color outlineColor = Color::Hex(0x000000);
    float lineSpacing = 1.0f;
    /// Above 0: a text that would not fit its box at `size` is set smaller, down to this size at the least.
    float minSize = 0;
};

/// Laid-out glyphs, ready to be drawn many times. Build it when the text, style or box changes.
struct TextLayout {
    struct Glyph {
        Vec2 min, max; ///< In box space, origin at the box's lower left, y up.
        Vec2 uvMin, uvMax;
        bool outline; ///< Drawn behind the fills.
    };
    std::vector<Glyph> glyphs;
    Vec2 size{0}; ///< Preferred size: the widest line and the height of all lines.
    std::uint32_t atlas = 0;
    int lines = 0;          ///< The lines it was laid out on, wrapped ones included.
    bool brokeWord = false; ///< A word wider than the box was broken inside.
};

/// The game's font, rasterised into a glyph atlas page of Art on demand.
class Font {
public:
    Font(class Art& art, const std::filesystem::path& ttf);
    ~Font();
    bool ok() const;
    /// Lays out `text` (UTF-8, '\n' breaks) in a box of `boxSize` (width 0: no wrapping).
    TextLayout Layout(const std::string& text, const TextStyle& style, Vec2 boxSize);
    /// Appends the layout's quads, placed so that the box's lower left sits at `placement`'s origin.
    static void Draw(DrawList& list, const TextLayout& layout, const Affine& placement, Color fill,
                     Color outline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pf
