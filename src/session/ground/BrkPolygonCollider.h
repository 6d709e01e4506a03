#pragma once
#include "platform/physics/Polygons.h"
#include "session/ground/BrkCollider.h"

namespace delvari {

/// Traces the mask as solid convex shapes: each cell's squares are merged along rows, then the rows
/// upwards, into shapes of up to eight points.
class BrkPolygonCollider : public BrkCollider {
public:
    float straighten = 0.01f; ///< Pixels a point may stray from a straight line and still be dropped.

protected:
    void TraceCell(const BrkSquares& mask, const BrkRect& squares, Cell& cell) override;

private:
    /// The row's shapes, squares joined left to right where a solid side runs between them.
    void TraceRow(const BrkSquares& mask, int y, int x0, int x1);
    /// Adds the row's shapes to the cell's, joining each to the one below it where that stays convex.
    void JoinRowToShapes(float rowY);

    std::vector<pf::Path> shapes_;  ///< The cell's shapes so far.
    std::vector<pf::Path> row_;     ///< The current row's shapes.
    std::vector<std::size_t> open_; ///< Shapes whose top edge the next row may continue.
};

} // namespace delvari
