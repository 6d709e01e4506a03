#include "platform/render/Atlas.h"

namespace pf {

ShelfPacker::Shelf* ShelfPacker::BestShelf(int width, int height, bool snugOnly) {
    Shelf* best = nullptr;
    for (auto& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + width <= size_;
        const bool snug = shelf.height <= static_cast<int>(height * TallestFit) + 1;
        if (fits && (snug || !snugOnly) && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best;
}

std::optional<ShelfPacker::Spot> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > size_ || height > size_) return std::nullopt;
    Shelf* shelf = BestShelf(width, height, true);
    // Without room for a new shelf, the end of a taller one does: a page is not given up half empty.
    if (!shelf && top_ + height > size_) shelf = BestShelf(width, height, false);
    if (!shelf) {
        if (top_ + height > size_) return std::nullopt;
        shelves_.push_back({top_, height, 0});
        top_ += height;
        shelf = &shelves_.back();
    }
    Spot spot{shelf->used, shelf->y};
    shelf->used += width;
    return spot;
}

} // namespace pf
