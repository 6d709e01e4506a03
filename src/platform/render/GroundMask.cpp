/*
 * Holds an editable pixel mask and computes the darkened copy of it that gets drawn. Edits widen a
 * single span of changed rows; ShadedRowsDue turns that span into the rows to recompute, Shade
 * fills them in, and Uploaded empties the span. Ask ShadedRowsDue before calling Shade: Shade
 * records the current look, after which a change of look no longer shows.
 */
#include "platform/render/GroundMask.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace pf {

namespace {

std::uint32_t NextId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

// Needs `low` below `high`, since their difference is the divisor.
float Smoothstep(float low, float high, float x) {
    const float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

GroundMask::GroundMask(int width, int height, std::uint32_t fill)
    : id_(NextId()), width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {
    Touch(0, height_);
}

// Keeps one span that covers every edit, so touching rows 2 and 90 makes 2..91 due. The second
// empty() already sees the new `from`; it still answers as the first did because an emptied span
// has `to` at 0 and rows are never negative.
void GroundMask::Touch(int fromRow, int toRow) {
    changed_.from = changed_.empty() ? fromRow : std::min(changed_.from, fromRow);
    changed_.to = changed_.empty() ? toRow : std::max(changed_.to, toRow);
}

void GroundMask::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = rgba;
    Touch(y, y + 1);
}

void GroundMask::Write(int x, int y, int width, int height, std::span<const std::uint32_t> rgba) {
    // A span too short for the block writes nothing at all, rather than part of it.
    if (rgba.size() < static_cast<std::size_t>(std::max(0, width)) * std::max(0, height)) return;
    const int left = std::max(x, 0), right = std::min(x + width, width_);
    const int top = std::max(y, 0), bottom = std::min(y + height, height_);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        // `source` skips what was clipped, but steps by the unclipped `width`. With x = -2 and
        // width 5, columns 0..3 are written from the third value of each source row.
        const auto source = rgba.begin() + static_cast<std::ptrdiff_t>(row - y) * width + (left - x);
        std::copy(source, source + (right - left),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, row)));
    }
    Touch(top, bottom);
}

void GroundMask::Fill(std::uint32_t rgba) {
    std::fill(pixels_.begin(), pixels_.end(), rgba);
    Touch(0, height_);
}

GroundMask::Rows GroundMask::ShadedRowsDue() const {
    if (shadedBand_ != edgeBand || shadedRim_ != rimWidth || shadedShade_ != rimShade) return {0, height_};
    if (changed_.empty()) return {};
    // An edit also alters the rim of its neighbours. With a rim of 1.5 the reach is 3, so a change
    // to row 10 makes rows 7..14 due.
    const int reach = static_cast<int>(std::ceil(rimWidth)) + 1;
    return {std::max(0, changed_.from - reach), std::min(height_, changed_.to + reach)};
}

// Coverage at a point in pixel units, filtered bilinearly between pixel centres and sharpened as the
// drawing sharpens it; outside the mask the nearest edge pixel holds.
float GroundMask::SolidAt(float x, float y) const {
    x = std::clamp(x, 0.0f, static_cast<float>(width_ - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto alpha = [this](int px, int py) { return static_cast<float>(Pixel(px, py) >> 24) / 255; };
    const float top = alpha(x0, y0) + (alpha(x1, y0) - alpha(x0, y0)) * fx;
    const float bottom = alpha(x0, y1) + (alpha(x1, y1) - alpha(x0, y1)) * fx;
    return Smoothstep(0.5f - edgeBand, 0.5f + edgeBand, top + (bottom - top) * fy);
}

void GroundMask::Shade(Rows rows, std::vector<std::uint32_t>& out) {
    shadedBand_ = edgeBand;
    shadedRim_ = rimWidth;
    shadedShade_ = rimShade;
    out.resize(static_cast<std::size_t>(std::max(0, rows.to - rows.from)) * width_);
    const float r = rimWidth, d = rimWidth * 0.7071f;
    const float ways[8][2] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {-d, -d}, {d, -d}, {-d, d}};
    std::size_t i = 0;
    for (int y = rows.from; y < rows.to; ++y)
        for (int x = 0; x < width_; ++x, ++i) {
            const std::uint32_t pixel = Pixel(x, y);
            // Fully transparent pixels keep their colour and skip the eight samples.
            if ((pixel >> 24) == 0) {
                out[i] = pixel;
                continue;
            }
            float around = 0;
            for (const auto& way : ways)
                around += SolidAt(static_cast<float>(x) + way[0], static_cast<float>(y) + way[1]);
            // All eight samples solid leave the colour as it is; a mean of 0.55 or less gives the
            // full `rimShade`. With three of eight empty the mean is 0.625 and the shade about
            // 0.58.
            const float shade = rimShade + (1 - rimShade) * Smoothstep(0.55f, 1.0f, around / 8);
            std::uint32_t shaded = pixel & 0xff000000u;
            for (int channel = 0; channel < 3; ++channel) {
                const float c = static_cast<float>((pixel >> (8 * channel)) & 0xffu) * shade;
                shaded |= static_cast<std::uint32_t>(std::lround(c)) << (8 * channel);
            }
            out[i] = shaded;
        }
}

} // namespace pf
