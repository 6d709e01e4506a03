#pragma once
#include "platform/core/Math.h"
#include "session/ground/BrkDestructible.h"

#include <array>

namespace delvari {

/// Marching squares over a mask. A square joins four neighbouring pixel centres, its lower left at pixel
/// (x, y); its solid part is traced in trace space, where pixel (x, y)'s centre is (x, y) × `unit`, so that
/// edges placed between two alpha values keep their precision. Pixels outside the mask are empty.
class BrkSquares {
public:
    static constexpr float unit = 255;

    /// One convex solid part of a square, counter-clockwise. `crossing[i]` marks a point on a cut edge;
    /// two crossings in a row bound a stretch of outline.
    struct Piece {
        std::array<pf::Vec2, 6> points;
        std::array<bool, 6> crossing;
        int count = 0;
    };

    explicit BrkSquares(const BrkDestructible& mask) : mask_(mask) {}

    int Alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= mask_.alphaWidth || y >= mask_.alphaHeight) return 0;
        return mask_.alphaData[mask_.Index(x, y)].a;
    }
    bool Solid(int x, int y) const { return Alpha(x, y) >= BrkDestructible::solidAlpha; }
    /// The four-bit case: bit 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    int Case(int x, int y) const {
        return Solid(x, y) | Solid(x + 1, y) << 1 | Solid(x + 1, y + 1) << 2 | Solid(x, y + 1) << 3;
    }
    /// The solid parts of a square: none, one, or two where two opposite corners stand apart.
    int Pieces(int x, int y, std::array<Piece, 2>& out) const;
    /// Whether every pixel of the block, taken one pixel further up and right, is solid (or all empty).
    bool Uniform(int x0, int y0, int x1, int y1, bool solid) const;

private:
    pf::Vec2 Crossing(int ax, int ay, int bx, int by) const;
    bool Apart(int x, int y, int corners) const;
    const BrkDestructible& mask_;
};

} // namespace delvari
