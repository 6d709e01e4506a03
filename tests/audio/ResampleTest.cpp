/*
 * Runs a table of small 16-bit clips through Resample and compares every output sample exactly.
 */
#include "platform/audio/Resample.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

TEST(Resample, FramesMoveAtThePitchAndBlendBetweenNeighbours) {
    struct Case {
        const char* what;
        // Samples are interleaved: with 2 channels, six values make three frames.
        std::vector<std::int16_t> in;
        int channels;
        float pitch;
        std::vector<std::int16_t> out;
    };
    // Pitch is the step through the input: at 0.5, three frames are read at 0, 0.5, 1, 1.5 and 2,
    // giving five. The full-scale midpoint sums to 65532, beyond 16 bits, before halving to 32766.
    const Case cases[] = {
        {"unchanged", {1, 2, 3, 4}, 1, 1.0f, {1, 2, 3, 4}},
        {"an octave up keeps every other frame", {0, 10, 20, 30, 40}, 1, 2.0f, {0, 20, 40}},
        {"an octave down adds the midpoints", {0, 100, -100}, 1, 0.5f, {0, 50, 100, 0, -100}},
        {"stereo channels stay apart",
         {0, 1000, 100, 2000, 200, 3000},
         2,
         0.5f,
         {0, 1000, 50, 1500, 100, 2000, 150, 2500, 200, 3000}},
        {"full scale does not wrap", {32767, 32765}, 1, 0.5f, {32767, 32766, 32765}},
        {"a single frame stays", {7, 8}, 2, 1.5f, {7, 8}},
        {"nothing gives nothing", {}, 1, 1.5f, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resample(c.in, c.channels, c.pitch), c.out) << c.what;
}

} // namespace
