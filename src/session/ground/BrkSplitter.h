#pragma once
#include "platform/core/Component.h"
#include "session/ground/BrkDestructible.h"

#include <vector>

namespace delvari {

/// Breaks off every solid part of its destructible that no longer reaches the top or the bottom rows.
class BrkSplitter : public pf::Component {
public:
    int feather = 3; ///< Pixels of soft edge a piece takes along.

    struct Island {
        int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
        int Count = 0;
        bool isGround = false;
        std::vector<int> Lines; ///< Indices into the search's lines.
        bool Empty() const { return Count == 0; }
    };
    struct Line {
        int Y, MinX, MaxX;
        int island = -1;
    };

    /// The islands of a mask, the merged ground island first (empty when nothing reaches an edge).
    static std::vector<Island> Search(const BrkDestructible& mask, std::vector<Line>& lines);
    void TrySplit();

    void Awake() override;

private:
    void Split(std::vector<Island>& islands, const std::vector<Line>& lines);
    pf::Ref<BrkDestructible> destructible_;
    std::vector<Line> lines_;
};

} // namespace delvari
