/*
 * Simplifies outlines and merges them along shared edges. Join finds the edge in both, splices the
 * points and runs Straighten on the result, while EdgeOnRow supplies a flat edge to join along.
 * Points are matched by exact equality, so shared corners must be computed alike.
 */
#include "session/ground/BrkOutline.h"

#include <optional>

namespace delvari::outline {
namespace {

float Deviation(pf::Vec2 before, pf::Vec2 p, pf::Vec2 after) {
    const pf::Vec2 line = after - before;
    const float length = glm::length(line);
    // With both neighbours on one spot there is no line to measure from.
    if (length <= 0) return glm::distance(p, before);
    return std::abs(line.x * (p.y - before.y) - line.y * (p.x - before.x)) / length;
}

std::optional<std::size_t> FindEdge(const pf::Path& path, pf::Vec2 a, pf::Vec2 b) {
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == a && path[(i + 1) % path.size()] == b) return i;
    return std::nullopt;
}

} // namespace

void Straighten(pf::Path& path, float tolerance, bool closed) {
    // Stops at two points, so a closed outline can come back too small for a polygon and callers
    // must check.
    for (std::size_t i = closed ? 0 : 1; path.size() >= 3 && i + (closed ? 0 : 1) < path.size();) {
        const std::size_t n = path.size();
        if (Deviation(path[(i + n - 1) % n], path[i], path[(i + 1) % n]) < tolerance) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
            if (i > (closed ? 0u : 1u)) --i; // the neighbour before may have become straight
        } else {
            ++i;
        }
    }
}

bool Join(pf::Path& into, const pf::Path& from, pf::Vec2 a, pf::Vec2 b, float tolerance,
          std::size_t maxPoints) {
    const auto i = FindEdge(into, a, b), j = FindEdge(from, b, a);
    if (!i || !j) return false;
    pf::Path joined;
    joined.reserve(into.size() + from.size());
    // Two unit squares side by side give 4 + 2 = 6 points; the two on the shared edge are then
    // straight and go, leaving 4.
    for (std::size_t k = 1; k <= into.size(); ++k) // from b round to a
        joined.push_back(into[(*i + k) % into.size()]);
    for (std::size_t k = 2; k < from.size(); ++k) // strictly after a, strictly before b
        joined.push_back(from[(*j + k) % from.size()]);
    Straighten(joined, tolerance, true);
    if (joined.size() > maxPoints || !pf::polygon::IsConvex(joined)) return false;
    // Replaced only after every check, so a refused join leaves it as it was.
    into = std::move(joined);
    return true;
}

bool EdgeOnRow(const pf::Path& path, float y, bool bottom, pf::Vec2& from, pf::Vec2& to) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const pf::Vec2 p = path[i], q = path[(i + 1) % path.size()];
        if (p.y == y && q.y == y && (bottom ? p.x < q.x : p.x > q.x)) {
            from = p;
            to = q;
            return true;
        }
    }
    return false;
}

} // namespace delvari::outline
