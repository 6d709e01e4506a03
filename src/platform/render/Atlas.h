#pragma once
#include <optional>
#include <vector>

namespace pf {

/// Fills a square page with rectangles in shelves: rows of pictures of about the same height.
class ShelfPacker {
public:
    explicit ShelfPacker(int size) : size_(size) {}
    struct Spot {
        int x, y;
    };
    /// The top left of a free `width`x`height` rectangle, or empty when the page has no room for it.
    std::optional<Spot> Insert(int width, int height);

private:
    struct Shelf {
        int y, height, used;
    };
    // A picture joins a shelf no taller than this times its height, so short ones do not waste tall rows.
    static constexpr float TallestFit = 1.4f;

    /// The lowest shelf with room, and with `snugOnly` no taller than `TallestFit` times `height`.
    Shelf* BestShelf(int width, int height, bool snugOnly);

    int size_;
    int top_ = 0;
    std::vector<Shelf> shelves_;
};

} // namespace pf
