#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace pf {

/// Interleaved 16-bit frames played `pitch` times as fast, and so that much higher: each new frame lies
/// between two old ones and is drawn on the straight line between them. Pitch must be above zero.
std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, float pitch);

} // namespace pf
