#pragma once
#include "platform/render/Draw.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

class Log;

/// The game's pictures: SVG files under assets/art, rasterised at the screen's density on first use and
/// packed into atlas pages. Works without a display; pages reach the GPU when first drawn.
class Art {
public:
    explicit Art(std::filesystem::path artFolder, float pixelsPerArtUnit = 1.0f);
    ~Art();

    /// The sprite named by its path under the art folder without ".svg" ("ui/button"), or null and one
    /// logged line when the file is missing or broken.
    const Sprite* Get(const std::string& name);
    /// Whether the picture is there, without loading it; one that failed to load is not.
    bool Exists(const std::string& name) const;
    /// Rasterises everything under a folder of the art now (the loading screen does this).
    void Preload(const std::string& folder);
    /// Registers a picture made in code (masks, generated rock), `rgba` straight, row 0 at the top.
    const Sprite* Add(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba,
                      float pixelsPerUnit = 100);

    /// The sprite of one white pixel block, for flat colour (trails, panels).
    const Sprite& White();

    /// A picture placed into a page whose pixels are on the GPU alone, waiting to be copied there.
    struct Block {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    struct Page {
        int width = 0, height = 0;
        /// The pixels until the GPU has them; then empty, and later pictures wait in `blocks`, so that
        /// each page is held once and not twice.
        std::vector<std::uint8_t> rgba;
        std::vector<Block> blocks;
        bool dirty = true;              ///< Pixels changed since the last upload.
        int dirtyFrom = 0, dirtyTo = 0; ///< The rows [from, to) that changed.
        void Touch(int fromRow, int toRow);
        /// The GPU has every pixel: the page's own copy and the blocks go.
        void Uploaded();
    };
    /// Where a picture went in the pages.
    struct Placed {
        std::uint32_t page;
        Vec2 uvMin, uvMax;
    };
    /// Copies `width`x`height` straight RGBA pixels (`pitch` bytes a row) into a page, with padding and
    /// edge extrusion so that filtering does not bleed. With `page`, only into that page (a font keeps its
    /// glyphs on one); otherwise into the first shared page with room. Empty when it does not fit.
    std::optional<Placed> Place(int width, int height, const std::uint8_t* rgba, std::size_t pitch,
                                std::optional<std::uint32_t> page = {});
    /// A new empty page `size` pixels square that Place fills only when asked for it by index.
    std::uint32_t ReservePage(int size = PageSize);
    static constexpr int PageSize = 2048;
    static constexpr int Padding = 2;

    /// Where missing or broken pictures are reported; none by default.
    void SetLog(Log* log);
    const std::vector<Page>& pages() const { return pages_; }
    std::vector<Page>& pages() { return pages_; }
    float density() const { return pixelsPerArtUnit_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path folder_;
    float pixelsPerArtUnit_;
    std::vector<Page> pages_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
};

} // namespace pf
