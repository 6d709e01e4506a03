#include "session/ground/BrkSquares.h"

#include <algorithm>

namespace delvari {
namespace {

// The solver rejects slivers: a cut edge keeps this far from a pixel centre.
constexpr float nearestCrossing = 0.1f, farthestCrossing = 0.9f;

constexpr int cornerX[4] = {0, 1, 1, 0}, cornerY[4] = {0, 0, 1, 1};

} // namespace

pf::Vec2 BrkSquares::Crossing(int ax, int ay, int bx, int by) const {
    // Always measured from the lower or left pixel, so that both squares of an edge agree exactly.
    if (bx < ax || by < ay) std::swap(ax, bx), std::swap(ay, by);
    const float a = static_cast<float>(Alpha(ax, ay)), b = static_cast<float>(Alpha(bx, by));
    const float t =
        std::clamp((BrkDestructible::solidAlpha - a) / (b - a), nearestCrossing, farthestCrossing);
    return pf::Vec2(ax + t * (bx - ax), ay + t * (by - ay)) * unit;
}

int BrkSquares::Pieces(int x, int y, std::array<Piece, 2>& out) const {
    const int corners = Case(x, y);
    if (corners == 0) return 0;
    const auto corner = [&](int i) { return glm::ivec2(x + cornerX[i], y + cornerY[i]); };
    const auto edge = [&](int i) {
        const glm::ivec2 a = corner(i), b = corner((i + 1) % 4);
        return Crossing(a.x, a.y, b.x, b.y);
    };
    if (Apart(x, y, corners)) {
        // Each solid corner keeps a triangle of its own.
        int made = 0;
        for (int i = 0; i < 4; ++i)
            if (corners >> i & 1) {
                Piece& piece = out[made++];
                piece.points = {pf::Vec2(corner(i)) * unit, edge(i), edge((i + 3) % 4)};
                piece.crossing = {false, true, true};
                piece.count = 3;
            }
        return made;
    }
    Piece& piece = out[0];
    piece.count = 0;
    for (int i = 0; i < 4; ++i) {
        const bool solid = corners >> i & 1, next = corners >> ((i + 1) % 4) & 1;
        if (solid) {
            piece.points[piece.count] = pf::Vec2(corner(i)) * unit;
            piece.crossing[piece.count++] = false;
        }
        if (solid != next) {
            piece.points[piece.count] = edge(i);
            piece.crossing[piece.count++] = true;
        }
    }
    return 1;
}

bool BrkSquares::Apart(int x, int y, int corners) const {
    // Two opposite corners alone stand apart unless the square's middle is solid.
    if (corners != 0b0101 && corners != 0b1010) return false;
    const int sum = Alpha(x, y) + Alpha(x + 1, y) + Alpha(x + 1, y + 1) + Alpha(x, y + 1);
    return sum < 4 * BrkDestructible::solidAlpha;
}

bool BrkSquares::Uniform(int x0, int y0, int x1, int y1, bool solid) const {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Solid(x, y) != solid) return false;
    return true;
}

} // namespace delvari
