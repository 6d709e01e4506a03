#pragma once
#include "platform/render/Draw.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

/// The game's pictures: SVG files under assets/art, rasterised at the screen's density on first use and
/// packed into atlas pages. Works without a display; pages reach the GPU when first drawn.
class Art {
public:
    explicit Art(std::filesystem::path artFolder, float pixelsPerArtUnit = 1.0f);
    ~Art();

    /// The sprite named by its path under the art folder without ".svg" ("ui/button"), or null and one
    /// logged line when the file is missing or broken.
    const Sprite* Get(const std::string& name);
    /// Like Get, but a missing picture is an error the caller must report.
    bool Exists(const std::string& name) const;
    /// Rasterises everything under a folder of the art now (the loading screen does this).
    void Preload(const std::string& folder);
    /// Registers a picture made in code (masks, generated rock), `rgba` straight, row 0 at the top.
    const Sprite* Add(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba,
                      float pixelsPerUnit = 100);

    struct Page {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        bool dirty = true; ///< Pixels changed since the last upload.
    };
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
