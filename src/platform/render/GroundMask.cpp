#include "platform/render/GroundMask.h"

#include <algorithm>
#include <atomic>

namespace pf {

namespace {

std::uint32_t NextId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

} // namespace

GroundMask::GroundMask(int width, int height, std::uint32_t fill)
    : id_(NextId()), width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {
    Touch(0, height_);
}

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
    if (rgba.size() < static_cast<std::size_t>(std::max(0, width)) * std::max(0, height)) return;
    const int left = std::max(x, 0), right = std::min(x + width, width_);
    const int top = std::max(y, 0), bottom = std::min(y + height, height_);
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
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

} // namespace pf
