#pragma once
#include <cstdint>
#include <vector>

namespace delvari {

/// The alpha shape a stamp cuts with: row 0 at the bottom.
struct BrkShape {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;

    std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
    /// A disc whose edge softens over the outer `softness` of its radius.
    static BrkShape Disc(int size, float softness);
};

} // namespace delvari
