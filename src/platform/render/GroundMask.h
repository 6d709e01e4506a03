#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace pf {

/// The shape of rock that can be cut: RGBA8 pixels (packed like PackColor), row 0 at the top. A pixel
/// whose alpha is 128 or more is solid; its colour tints the rock there. Drawn by the Ground material,
/// which uploads only the rows changed since the last drawing, shaded with the rim.
class GroundMask {
public:
    static constexpr std::uint32_t SolidWhite = 0xffffffff;
    static constexpr std::uint32_t Empty = 0x00ffffff;
    static constexpr std::uint32_t SolidAlpha = 128;

    GroundMask(int width, int height, std::uint32_t fill = SolidWhite);
    GroundMask(const GroundMask&) = delete;
    GroundMask& operator=(const GroundMask&) = delete;

    std::uint32_t id() const { return id_; } ///< What DrawList::SetMask takes.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    std::uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    bool Solid(int x, int y) const { return Pixel(x, y) >> 24 >= SolidAlpha; }
    void SetPixel(int x, int y, std::uint32_t rgba);
    /// Writes a `width`x`height` block of pixels with its top left at (x, y); what falls outside is dropped.
    void Write(int x, int y, int width, int height, std::span<const std::uint32_t> rgba);
    void Fill(std::uint32_t rgba);

    // --- how the edges look
    float edgeBand = 0.2f;  ///< Half the alpha band over which an edge fades; the drawing narrows it.
    float rimWidth = 1.5f;  ///< In mask pixels.
    float rimShade = 0.55f; ///< What the rim's colour is multiplied by.

    /// The rows [from, to) changed since the last upload; empty when none did.
    struct Rows {
        int from = 0, to = 0;
        bool empty() const { return to <= from; }
    };
    Rows changed() const { return changed_; }
    void Uploaded() { changed_ = {}; }

    /// The rows that the drawn picture must take again: the changed ones and those within the rim's reach,
    /// or all of them when the look has changed since the last upload.
    Rows ShadedRowsDue() const;
    /// The pixels as drawn, rows [from, to) into `out`: a solid pixel's colour is darkened toward
    /// `rimShade` where the mask around it, `rimWidth` pixels away in eight ways, is partly empty. Doing
    /// this once a change spares the drawing eight looks into the mask for every pixel on screen.
    void Shade(Rows rows, std::vector<std::uint32_t>& out);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void Touch(int fromRow, int toRow);

    std::uint32_t id_;
    int width_, height_;
    float SolidAt(float x, float y) const;

    std::vector<std::uint32_t> pixels_;
    Rows changed_;
    float shadedBand_ = -1, shadedRim_ = -1, shadedShade_ = -1; ///< The look of the last upload.
};

} // namespace pf
