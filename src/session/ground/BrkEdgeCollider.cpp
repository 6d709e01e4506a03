/*
 * Turns the mask outline inside one cell into edge colliders. CollectSegments fills segments_ with
 * directed stretches of outline, NextChain links them end to start until all are used, and
 * TraceCell straightens each chain and gives it a collider of its own.
 */
#include "session/ground/BrkEdgeCollider.h"

#include "platform/physics/Colliders.h"
#include "session/ground/BrkOutline.h"

namespace delvari {

void BrkEdgeCollider::TraceCell(const BrkSquares& mask, const BrkRect& squares, Cell& cell) {
    CollectSegments(mask, squares);
    std::size_t chains = 0;
    for (pf::Path chain = NextChain(); !chain.empty(); chain = NextChain()) {
        const bool closed = chain.size() > 2 && chain.front() == chain.back();
        // The repeated end point would be its own neighbour when Straighten wraps round. It is
        // added again afterwards from the new front, since the old first point may have been
        // dropped.
        if (closed) chain.pop_back();
        outline::Straighten(chain, optimize * BrkSquares::unit, closed);
        if (closed) chain.push_back(chain.front());
        ColliderOf<pf::EdgeCollider>(cell, chains++).SetPoints(std::move(chain));
    }
    KeepColliders(cell, chains);
}

void BrkEdgeCollider::CollectSegments(const BrkSquares& mask, const BrkRect& squares) {
    segments_.clear();
    std::array<BrkSquares::Piece, 2> pieces;
    for (int y = squares.MinY; y < squares.MaxY; ++y)
        for (int x = squares.MinX; x < squares.MaxX; ++x)
            for (int k = 0, count = mask.Pieces(x, y, pieces); k < count; ++k) {
                // Two crossings in a row are a stretch of outline, with the solid side on its left.
                const auto& piece = pieces[k];
                for (int i = 0; i < piece.count; ++i) {
                    const int j = (i + 1) % piece.count;
                    if (piece.crossing[i] && piece.crossing[j])
                        segments_.push_back({piece.points[i], piece.points[j]});
                }
            }
}

// Ends are matched by exact equality, so neighbouring squares must yield identical coordinates for
// a shared crossing. The returned pointer stays valid because segments_ does not grow while chains
// are built.
BrkEdgeCollider::Segment* BrkEdgeCollider::Unused(bool (*fits)(const Segment&, const pf::Path&),
                                                  const pf::Path& chain) {
    for (auto& s : segments_)
        if (!s.used && fits(s, chain)) return &s;
    return nullptr;
}

pf::Path BrkEdgeCollider::NextChain() {
    Segment* first = Unused([](const Segment&, const pf::Path&) { return true; }, {});
    if (!first) return {};
    first->used = true;
    pf::Path chain{first->from, first->to};
    // Forward to its end or round to its start, then, if it stayed open, back to where it begins.
    while (Segment* next =
               Unused([](const Segment& s, const pf::Path& c) { return s.from == c.back(); }, chain)) {
        next->used = true;
        chain.push_back(next->to);
        if (chain.back() == chain.front()) return chain;
    }
    // The first segment may lie in the middle of an open outline, so what leads up to it is still
    // unused.
    while (Segment* before =
               Unused([](const Segment& s, const pf::Path& c) { return s.to == c.front(); }, chain)) {
        before->used = true;
        chain.insert(chain.begin(), before->from);
    }
    return chain;
}

} // namespace delvari
