/*
 * Builds a round alpha mask from the distance of each pixel centre to the middle.
 */
#include "session/ground/BrkShape.h"

#include <algorithm>
#include <cmath>

namespace delvari {

BrkShape BrkShape::Disc(int size, float softness) {
    BrkShape shape{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size)};
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            // Alpha stays full up to radius 1 - softness: with softness 0.2, r = 0.9 gives about
            // half.
            const float a = std::clamp((1 - r) / softness, 0.0f, 1.0f);
            shape.alpha[static_cast<std::size_t>(y) * size + x] =
                static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return shape;
}

} // namespace delvari
