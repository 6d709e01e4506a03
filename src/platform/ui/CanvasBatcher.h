#pragma once
#include "platform/render/Draw.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace pf {

/// Gathers a canvas's graphics in hierarchy order and hands them on regrouped, so that pictures and texts
/// that take turns in the hierarchy still share batches. A graphic moves ahead of others only past those it
/// does not overlap, so the picture comes out as drawn in order.
class CanvasBatcher {
public:
    void Begin();
    /// Where the next graphic draws.
    DrawList& scratch() { return scratch_; }
    /// Ends the graphic drawn since the last call; `clip` is the canvas rectangle it is clipped to.
    void EndGraphic(const std::optional<Rect>& clip);
    void Flush(DrawList& out);

private:
    struct Piece {
        std::uint32_t texture;
        Material material;
        std::uint32_t firstIndex, indexCount;
    };
    struct Item {
        std::size_t firstPiece, pieceCount;
        std::uint32_t firstVertex, vertexCount;
        int clip; ///< Into clips_, or -1.
        Rect bounds;
        int depth = 0;
    };

    int ClipIndex(const std::optional<Rect>& clip);
    void Deepen();
    bool SameKey(const Item& a, const Item& b) const;
    void Emit(DrawList& out, const Item& item);

    DrawList scratch_;
    std::vector<Piece> pieces_;
    std::vector<Item> items_;
    std::vector<Rect> clips_;
    std::vector<std::size_t> order_;
    std::vector<std::uint16_t> indices_;
    std::size_t indexMark_ = 0, vertexMark_ = 0;
};

} // namespace pf
