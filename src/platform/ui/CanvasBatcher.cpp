/*
 * Records each graphic as an item with its pieces, clip and bounds, then sorts the items so that
 * those with the same clip, texture and material come out side by side. The calls must run in
 * order: `Begin`, then for each graphic some drawing into `scratch()` and an `EndGraphic`, then
 * `Flush`. The two marks hold how much of the scratch list earlier graphics used; whatever lies
 * beyond them belongs to the graphic being ended.
 */
#include "platform/ui/CanvasBatcher.h"

#include <algorithm>
#include <tuple>

namespace pf {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that only share an edge do not overlap, so neighbouring tiles can stay at one
    // depth.
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

} // namespace

void CanvasBatcher::Begin() {
    scratch_.Clear();
    pieces_.clear();
    items_.clear();
    clips_.clear();
    indexMark_ = vertexMark_ = 0;
}

void CanvasBatcher::EndGraphic(const std::optional<Rect>& clip) {
    const auto& indices = scratch_.indices();
    const auto& vertices = scratch_.vertices();
    // A graphic without indices would make an item without pieces, yet `SameKey` and `Flush` read
    // an item's first piece unchecked.
    if (indices.size() == indexMark_) return;
    Item item{pieces_.size(),
              0,
              static_cast<std::uint32_t>(vertexMark_),
              static_cast<std::uint32_t>(vertices.size() - vertexMark_),
              ClipIndex(clip),
              {}};
    for (const DrawList::Batch& b : scratch_.batches()) {
        // A scratch batch may have begun in an earlier graphic, so only the part past the mark is
        // taken: a batch of indices 0 to 11 with the mark at 6 yields 6 to 11.
        std::uint32_t from = std::max<std::uint32_t>(b.firstIndex, static_cast<std::uint32_t>(indexMark_));
        std::uint32_t to = b.firstIndex + b.indexCount;
        if (to > from) pieces_.push_back({b.texture, b.material, from, to - from});
    }
    item.pieceCount = pieces_.size() - item.firstPiece;
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (std::size_t v = vertexMark_; v < vertices.size(); ++v) {
        lo = glm::min(lo, vertices[v].position);
        hi = glm::max(hi, vertices[v].position);
    }
    item.bounds = Rect::FromMinMax(lo, hi);
    items_.push_back(item);
    indexMark_ = indices.size();
    vertexMark_ = vertices.size();
}

int CanvasBatcher::ClipIndex(const std::optional<Rect>& clip) {
    if (!clip) return -1;
    // Equal clips share one index, so comparing indices is enough to compare clips.
    auto it = std::find(clips_.begin(), clips_.end(), *clip);
    if (it != clips_.end()) return static_cast<int>(it - clips_.begin());
    clips_.push_back(*clip);
    return static_cast<int>(clips_.size()) - 1;
}

bool CanvasBatcher::SameKey(const Item& a, const Item& b) const {
    const Piece& pa = pieces_[a.firstPiece];
    const Piece& pb = pieces_[b.firstPiece];
    // Only graphics of a single piece may share a depth while overlapping; one that changes
    // texture or material midway cannot be merged whole.
    return a.clip == b.clip && a.pieceCount == 1 && b.pieceCount == 1 && pa.texture == pb.texture &&
           pa.material == pb.material;
}

// Two rows that don't overlap, each an icon under a text, get depths 0, 1, 0, 1 and so sort into
// icons, then texts. Earlier items already have their final depth when a later one reads it. The
// work grows with the square of the number of graphics.
void CanvasBatcher::Deepen() {
    // A graphic lies deeper than every earlier one it overlaps, and strictly deeper unless they share a
    // batch; graphics of one depth overlap only within a batch, so sorting by depth keeps the picture.
    for (std::size_t i = 0; i < items_.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Overlap(items_[i].bounds, items_[j].bounds))
                items_[i].depth =
                    std::max(items_[i].depth, items_[j].depth + (SameKey(items_[i], items_[j]) ? 0 : 1));
}

void CanvasBatcher::Flush(DrawList& out) {
    // Picks up anything drawn since the last `EndGraphic`, unclipped.
    EndGraphic(std::nullopt);
    Deepen();
    order_.resize(items_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    auto key = [this](std::size_t i) {
        const Item& item = items_[i];
        const Piece& first = pieces_[item.firstPiece];
        // The index comes last to keep hierarchy order among equal keys: these may overlap, and
        // `std::sort` alone does not preserve order.
        return std::make_tuple(item.depth, item.clip, first.texture, first.material, i);
    };
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    int clip = -1;
    for (std::size_t i : order_) {
        const Item& item = items_[i];
        if (item.clip != clip) {
            // The old clip is popped before the next is pushed, so at most one of ours is ever on
            // the stack.
            if (clip >= 0) out.PopClip();
            if (item.clip >= 0) out.PushClip(clips_[item.clip].min(), clips_[item.clip].max());
            clip = item.clip;
        }
        Emit(out, item);
    }
    if (clip >= 0) out.PopClip();
}

void CanvasBatcher::Emit(DrawList& out, const Item& item) {
    // Every piece is sent with the graphic's whole vertex range, and its indices are shifted to
    // start there: scratch vertices 40 to 43 become 0 to 3.
    std::span<const Vertex> vertices(scratch_.vertices().data() + item.firstVertex, item.vertexCount);
    for (std::size_t p = item.firstPiece; p < item.firstPiece + item.pieceCount; ++p) {
        const Piece& piece = pieces_[p];
        indices_.clear();
        for (std::uint32_t k = 0; k < piece.indexCount; ++k)
            indices_.push_back(
                static_cast<std::uint16_t>(scratch_.indices()[piece.firstIndex + k] - item.firstVertex));
        out.Add(piece.texture, piece.material, vertices, indices_);
    }
}

} // namespace pf
