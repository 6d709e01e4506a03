#pragma once
#include "platform/physics/Polygons.h"
#include "session/ground/BrkCollider.h"

namespace delvari {

/// Traces the mask's outline as chains of edges, one edge collider a chain.
class BrkEdgeCollider : public BrkCollider {
public:
    float edgeRadius = 0;   ///< Kept for the scene; the engine's edges are thin.
    float optimize = 0.01f; ///< Pixels a point may stray from a straight line and still be dropped.

protected:
    void TraceCell(const BrkSquares& mask, const BrkRect& squares, Cell& cell) override;

private:
    struct Segment {
        pf::Vec2 from, to;
        bool used = false;
    };
    void CollectSegments(const BrkSquares& mask, const BrkRect& squares);
    /// The next chain of unused segments joined end to start; empty when all are used.
    pf::Path NextChain();
    Segment* Unused(bool (*fits)(const Segment&, const pf::Path&), const pf::Path& chain);

    std::vector<Segment> segments_;
};

} // namespace delvari
