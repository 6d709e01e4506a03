/*
 * Turns an outline into convex pieces in two stages. Clean first removes repeats and flat corners
 * and makes the outline counter-clockwise, an order that the later tests rely on for their signs.
 * ConvexPieces then sends a convex outline to Fans and any other to Triangles, and both keep only
 * pieces that pass Solid.
 */
#include "platform/physics/Polygons.h"

#include <algorithm>

namespace pf::polygon {
namespace {

// Corners flatter than this (the sine of the turn) are dropped as collinear.
constexpr float FlatTurn = 1e-4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a left turn at b, negative for a right turn; the size is twice the area of the
// triangle abc.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

bool Flat(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product equals both lengths times the sine of the turn, so scaling by the lengths
    // makes the test independent of edge size. A zero-length edge counts as flat.
    return std::abs(Turn(a, b, c)) <= FlatTurn * glm::length(b - a) * glm::length(c - b);
}

Path WithoutRepeats(std::span<const Vec2> path) {
    Path kept;
    for (Vec2 p : path)
        if (kept.empty() || glm::distance(kept.back(), p) >= MinPointSpacing) kept.push_back(p);
    // The path is closed, so an end point too near the first is a repeat as well.
    while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) < MinPointSpacing)
        kept.pop_back();
    return kept;
}

void DropFlatCorners(Path& path) {
    for (std::size_t i = 0; path.size() >= 3 && i < path.size();) {
        const std::size_t n = path.size();
        if (Flat(path[(i + n - 1) % n], path[i], path[(i + 1) % n])) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
            i = i > 0 ? i - 1 : 0; // the neighbours may have become flat
        } else {
            ++i;
        }
    }
}

// Expects a counter-clockwise triangle; points on its edges count as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

bool IsEar(const Path& points, const std::vector<std::size_t>& ring, std::size_t at) {
    const std::size_t m = ring.size();
    Vec2 a = points[ring[(at + m - 1) % m]], b = points[ring[at]], c = points[ring[(at + 1) % m]];
    // A reflex or straight corner cannot be cut off.
    if (Turn(a, b, c) <= 0) return false;
    for (std::size_t k = 0; k < m; ++k) {
        if (k == at || k == (at + 1) % m || k == (at + m - 1) % m) continue;
        Vec2 p = points[ring[k]];
        // An outline that touches itself has the same position in the ring twice; such a copy of a
        // corner must not block the ear.
        if (p != a && p != b && p != c && Inside(p, a, b, c)) return false;
    }
    return true;
}

// Ear clipping: cuts off one convex corner with no other point inside it at a time.
std::vector<Path> Triangles(const Path& ccw) {
    std::vector<std::size_t> ring(ccw.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    std::vector<Path> triangles;
    // Each round removes one index from the ring, so a simple outline of n points ends after n - 2
    // triangles.
    while (ring.size() >= 3) {
        const std::size_t m = ring.size();
        std::size_t at = 0;
        while (at < m && !IsEar(ccw, ring, at))
            ++at;
        if (at == m) break; // a self-crossing outline: keep what was cut
        triangles.push_back({ccw[ring[(at + m - 1) % m]], ccw[ring[at]], ccw[ring[(at + 1) % m]]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Slivers are removed only after the clipping, because their corners still have to leave the
    // ring for it to go on.
    std::erase_if(triangles, [](const Path& t) { return !Solid(t); });
    return triangles;
}

// A convex outline in pieces that share its first point, each within the solver's point limit.
std::vector<Path> Fans(const Path& ccw) {
    if (ccw.size() <= MaxPolygonPoints) return {ccw};
    std::vector<Path> pieces;
    for (std::size_t start = 1; start + 1 < ccw.size();) {
        // With 12 points and a limit of 8, the first piece is point 0 with 1 to 7, and the second
        // is point 0 with 7 to 11. Point 7 is in both, so no gap is left between them.
        std::size_t end = std::min(start + MaxPolygonPoints - 2, ccw.size() - 1);
        Path piece{ccw.front()};
        piece.insert(piece.end(), ccw.begin() + static_cast<std::ptrdiff_t>(start),
                     ccw.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        if (Solid(piece)) pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

} // namespace

float SignedArea(std::span<const Vec2> points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

bool IsConvex(std::span<const Vec2> ccw) {
    const std::size_t n = ccw.size();
    if (n < 3) return false;
    float turning = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 in = ccw[i] - ccw[(i + n - 1) % n], out = ccw[(i + 1) % n] - ccw[i];
        if (Cross(in, out) < 0) return false;
        // The signed angle of each corner is summed: one round gives 2 Pi, a five-pointed star 4
        // Pi.
        turning += std::atan2(Cross(in, out), glm::dot(in, out));
    }
    return std::abs(turning - 2 * Pi) < 1e-3f; // a star's points also all turn left, but twice round
}

Path Clean(std::span<const Vec2> path) {
    Path clean = WithoutRepeats(path);
    DropFlatCorners(clean);
    if (clean.size() < 3) return {};
    float area = SignedArea(clean);
    // The area is checked before its sign is used, so an outline with almost no area comes back
    // empty.
    if (std::abs(area) <= MinPolygonArea) return {};
    if (area < 0) std::reverse(clean.begin(), clean.end());
    return clean;
}

std::vector<Path> ConvexPieces(std::span<const Vec2> path) {
    Path clean = Clean(path);
    if (clean.empty()) return {};
    return IsConvex(clean) ? Fans(clean) : Triangles(clean);
}

bool Solid(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > MaxPolygonPoints) return false;
    // Every pair is compared, not just neighbours, since points far apart in the order can still
    // lie close together.
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (glm::distance(points[i], points[j]) < MinPointSpacing) return false;
    return std::abs(SignedArea(points)) > MinPolygonArea;
}

} // namespace pf::polygon
