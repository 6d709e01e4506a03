/*
 * Packs pictures into atlas pages and records which rows changed since the last upload. Place gets
 * a spot from a page's packer and BlitExtruded copies the pixels there. `pages_`, `packers` and
 * `shared` are parallel lists under one index, so ReservePage extends all three together. Once
 * Uploaded has dropped a page's own pixels, later pictures gather in its blocks until it is called
 * again.
 */
#include "platform/render/ArtImpl.h"

#include <algorithm>
#include <cstring>

namespace pf {

namespace {

/// Copies the picture into the page, repeating its outermost pixels into the padding around it; into a
/// block of its own when the page's pixels are on the GPU alone.
void BlitExtruded(Art::Page& page, ShelfPacker::Spot spot, int width, int height, const std::uint8_t* rgba,
                  std::size_t pitch) {
    constexpr int pad = Art::Padding;
    const bool onGpu = page.rgba.empty();
    if (onGpu)
        page.blocks.push_back({spot.x, spot.y, width + 2 * pad, height + 2 * pad,
                               std::vector<std::uint8_t>(static_cast<std::size_t>(width + 2 * pad) *
                                                         (height + 2 * pad) * BytesPerPixel)});
    // With a padding of 2 and a height of 10, rows -2 and -1 repeat source row 0, and rows 10 and
    // 11 repeat row 9.
    for (int row = -pad; row < height + pad; ++row) {
        const std::uint8_t* source = rgba + static_cast<std::size_t>(std::clamp(row, 0, height - 1)) * pitch;
        // A block has rows as wide as the padded picture and starts at its own first row; a page
        // needs its full width as the stride and the spot as offset.
        std::uint8_t* target =
            onGpu ? page.blocks.back().rgba.data() +
                        static_cast<std::size_t>(row + pad) * (width + 2 * pad) * BytesPerPixel
                  : page.rgba.data() +
                        (static_cast<std::size_t>(spot.y + pad + row) * page.width + spot.x) * BytesPerPixel;
        for (int col = 0; col < pad; ++col)
            std::memcpy(target + col * BytesPerPixel, source, BytesPerPixel);
        std::memcpy(target + pad * BytesPerPixel, source, static_cast<std::size_t>(width) * BytesPerPixel);
        const std::uint8_t* last = source + static_cast<std::size_t>(width - 1) * BytesPerPixel;
        for (int col = 0; col < pad; ++col)
            std::memcpy(target + static_cast<std::size_t>(pad + width + col) * BytesPerPixel, last,
                        BytesPerPixel);
    }
    page.Touch(spot.y, spot.y + height + 2 * pad);
}

} // namespace

void Art::Page::Touch(int fromRow, int toRow) {
    // A clean page's range is stale and is replaced, not widened: touching rows 40 to 60 after an
    // upload gives 40 to 60, where a minimum with the old 0 would give 0 to 60.
    dirtyFrom = dirty ? std::min(dirtyFrom, fromRow) : fromRow;
    dirtyTo = dirty ? std::max(dirtyTo, toRow) : toRow;
    dirty = true;
}

void Art::Page::Uploaded() {
    dirty = false;
    dirtyFrom = dirtyTo = 0;
    // Swapping with a temporary gives the memory back, which clear() would not. The emptiness is
    // also what tells BlitExtruded to use blocks.
    std::vector<std::uint8_t>().swap(rgba);
    blocks.clear();
}

std::uint32_t Art::ReservePage(int size) {
    Page page{size, size,
              std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * BytesPerPixel, 0)};
    page.Touch(0, size);
    pages_.push_back(std::move(page));
    impl_->packers.emplace_back(size);
    impl_->shared.push_back(false);
    return static_cast<std::uint32_t>(pages_.size() - 1);
}

std::optional<Art::Placed> Art::Place(int width, int height, const std::uint8_t* rgba, std::size_t pitch,
                                      std::optional<std::uint32_t> page) {
    const int paddedWidth = width + 2 * Padding, paddedHeight = height + 2 * Padding;
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<ShelfPacker::Spot> spot;
    if (page) {
        // An index past the last page leaves the spot empty, and so does a full page: a caller who
        // names a page is never moved to another.
        if (*page < pages_.size()) spot = impl_->packers[*page].Insert(paddedWidth, paddedHeight);
    } else {
        for (std::uint32_t i = 0; i < pages_.size() && !spot; ++i)
            if (impl_->shared[i] && (spot = impl_->packers[i].Insert(paddedWidth, paddedHeight))) page = i;
        if (!spot) {
            page = ReservePage();
            // ReservePage makes pages that are filled by index alone; this flag opens the new one
            // to later pictures.
            impl_->shared[*page] = true;
            spot = impl_->packers[*page].Insert(paddedWidth, paddedHeight);
        }
    }
    if (!spot) return std::nullopt;
    BlitExtruded(pages_[*page], *spot, width, height, rgba, pitch);
    const auto size = static_cast<float>(pages_[*page].width);
    // The coordinates leave the padding out: 100 pixels placed at x 0 of a 2048 page run from
    // 2/2048 to 102/2048.
    const Vec2 topLeft = Vec2(spot->x + Padding, spot->y + Padding) / size;
    return Placed{*page, topLeft, topLeft + Vec2(width, height) / size};
}

} // namespace pf
