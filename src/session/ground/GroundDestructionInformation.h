#pragma once
#include "platform/core/Math.h"
#include "session/ground/BrkDestructible.h"

#include <vector>

namespace delvari {

/// The saved mask of one ground chunk, in the order the save keeps its fields.
struct GroundDestructionInformation {
    std::vector<BrkPixel> AlphaData; ///< AlphaWidth x AlphaHeight pixels, row by row from the bottom row.
    pf::Vec2 AlphaOffset{0};
    pf::Vec2 AlphaScale{0};
    int AlphaWidth = 0;
    int AlphaHeight = 0;
};

} // namespace delvari
