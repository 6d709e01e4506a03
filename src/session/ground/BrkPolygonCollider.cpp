/*
 * Covers the solid part of a cell with polygons, held as paths of one collider. A mixed cell is
 * traced upward row by row: TraceRow merges squares from left to right into row_, then
 * JoinRowToShapes merges those into shapes_ where they continue a shape below. open_ holds the
 * shapes whose top lies on the next row's line, so the rows must come in order.
 */
#include "session/ground/BrkPolygonCollider.h"

#include "platform/physics/Colliders.h"
#include "session/ground/BrkOutline.h"

namespace delvari {
namespace {

constexpr float unit = BrkSquares::unit;
constexpr float smallestArea = 1e-4f; ///< World units squared; the solver rejects smaller shapes.

pf::Path Rectangle(pf::Vec2 low, pf::Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

pf::Path ToPath(const BrkSquares::Piece& piece) {
    return {piece.points.begin(), piece.points.begin() + piece.count};
}

/// Whether the square's right side is solid from corner to corner, so the next square continues it.
bool OpenToTheRight(const BrkSquares& mask, int x, int y) {
    return mask.Solid(x + 1, y) && mask.Solid(x + 1, y + 1);
}

// Expects a horizontal side first; a rectangle starting one corner later fails, and the caller
// falls back on Join.
bool IsRectangle(const pf::Path& s) {
    return s.size() == 4 && s[0].y == s[1].y && s[1].x == s[2].x && s[2].y == s[3].y && s[3].x == s[0].x;
}

/// Stacks a rectangle on one of the same width: the lower one grows up to the upper one's top.
bool Stack(pf::Path& below, const pf::Path& above) {
    if (!IsRectangle(below) || !IsRectangle(above) || below[2] != above[1] || below[3] != above[0])
        return false;
    below[2].y = below[3].y = above[2].y;
    return true;
}

} // namespace

void BrkPolygonCollider::TraceCell(const BrkSquares& mask, const BrkRect& squares, Cell& cell) {
    shapes_.clear();
    open_.clear();
    if (mask.Uniform(squares.MinX, squares.MinY, squares.MaxX, squares.MaxY, true)) {
        shapes_.push_back(Rectangle(pf::Vec2(squares.MinX, squares.MinY) * unit,
                                    pf::Vec2(squares.MaxX, squares.MaxY) * unit));
    } else if (!mask.Uniform(squares.MinX, squares.MinY, squares.MaxX, squares.MaxY, false)) {
        for (int y = squares.MinY; y < squares.MaxY; ++y) {
            TraceRow(mask, y, squares.MinX, squares.MaxX);
            JoinRowToShapes(static_cast<float>(y) * unit);
        }
        const float minArea = TraceArea(smallestArea);
        // The area is signed, so this test relies on outlines running counter-clockwise.
        std::erase_if(shapes_, [minArea](const pf::Path& s) { return pf::polygon::SignedArea(s) < minArea; });
    }
    // A cell that already has a collider goes on even with no shapes, so that its old paths are
    // replaced by none.
    if (shapes_.empty() && cell.colliders.empty()) return;
    ColliderOf<pf::PolygonCollider>(cell, 0).SetPaths(shapes_);
}

void BrkPolygonCollider::TraceRow(const BrkSquares& mask, int y, int x0, int x1) {
    row_.clear();
    std::array<BrkSquares::Piece, 2> pieces;
    bool continues = false, touches = false;
    std::array<int, 4> previous{};
    for (int x = x0; x < x1; ++x) {
        const std::array<int, 4> alphas{mask.Alpha(x, y), mask.Alpha(x + 1, y), mask.Alpha(x + 1, y + 1),
                                        mask.Alpha(x, y + 1)};
        const pf::Vec2 low = pf::Vec2(x, y) * unit, high = pf::Vec2(x, y + 1) * unit;
        // Neighbouring squares share two corners, so equal alphas mean that nothing changes from
        // left to right. The solid band keeps its height, and moving its right side is enough.
        if (touches && alphas == previous) {
            // The same square again only carries the run's right side one square on.
            for (pf::Vec2& p : row_.back())
                if (p.x == low.x) p.x += unit;
            continue;
        }
        previous = alphas;
        const int count = mask.Pieces(x, y, pieces);
        // None or two separate pieces: neither leaves a single shape for the next square to join.
        if (count != 1) {
            for (int k = 0; k < count; ++k)
                row_.push_back(ToPath(pieces[k]));
            continues = touches = false;
            continue;
        }
        pf::Path shape = ToPath(pieces[0]);
        // The shared edge runs upward on the run's right side and downward on the new square's
        // left. When the join is refused, the square starts a new shape.
        if (!(continues &&
              outline::Join(row_.back(), shape, low, high, straighten * unit, pf::MaxPolygonPoints)))
            row_.push_back(std::move(shape));
        continues = OpenToTheRight(mask, x, y);
        touches = mask.Solid(x + 1, y) || mask.Solid(x + 1, y + 1);
    }
}

void BrkPolygonCollider::JoinRowToShapes(float rowY) {
    for (pf::Path& shape : row_) {
        // Done first so that a bottom made of several squares becomes one edge, which can match a
        // whole top edge below.
        outline::Straighten(shape, straighten * unit, true);
        if (shape.size() < 3) continue;
        // A shape continues the one below when its bottom edge is exactly that one's top edge.
        pf::Vec2 left, right;
        bool joined = false;
        // The top edge below runs the other way, hence right before left in the Join call.
        if (outline::EdgeOnRow(shape, rowY, true, left, right))
            for (std::size_t k = 0; k < open_.size() && !joined; ++k)
                joined =
                    Stack(shapes_[open_[k]], shape) || outline::Join(shapes_[open_[k]], shape, right, left,
                                                                     straighten * unit, pf::MaxPolygonPoints);
        if (!joined) shapes_.push_back(std::move(shape));
    }
    open_.clear();
    // Indices rather than pointers, because shapes_ may move its elements as it grows.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        pf::Vec2 right, left;
        // Compared exactly, so rowY + unit must equal the next row's y * unit to the last bit.
        if (outline::EdgeOnRow(shapes_[i], rowY + unit, false, right, left)) open_.push_back(i);
    }
}

} // namespace delvari
