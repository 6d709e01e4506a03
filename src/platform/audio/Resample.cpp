/*
 * Steps through the old frames `pitch` at a time and blends the two neighbours of each position,
 * channel by channel.
 */
#include "platform/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace pf {

std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, float pitch) {
    const std::size_t width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    if (frames == 0 || pitch <= 0) return {};
    // Counts the steps that stay within the last frame: 5 frames at pitch 1.5 give floor(4 / 1.5)
    // + 1 = 3, read at 0, 1.5 and 3. The empty case has returned above, so `frames - 1` cannot
    // wrap.
    const auto kept = static_cast<std::size_t>(std::floor(double(frames - 1) / pitch)) + 1;
    std::vector<std::int16_t> out(kept * width);
    for (std::size_t i = 0; i < kept; ++i) {
        const double at = double(i) * pitch;
        const auto before = std::min(static_cast<std::size_t>(at), frames - 1);
        // On the last frame both neighbours are the same, which keeps the read inside the samples.
        const auto after = std::min(before + 1, frames - 1);
        const double t = at - double(before);
        for (std::size_t c = 0; c < width; ++c) {
            const double a = samples[before * width + c], b = samples[after * width + c];
            out[i * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

} // namespace pf
