#pragma once
// What Art keeps besides its pages and sprites; for its own sources.
#include "platform/core/Log.h"
#include "platform/render/Art.h"
#include "platform/render/Atlas.h"

namespace pf {

constexpr std::size_t BytesPerPixel = 4; ///< Straight RGBA, a byte a channel.

struct Art::Impl {
    Log* log = nullptr;
    std::vector<ShelfPacker> packers; ///< One a page.
    std::vector<bool> shared;         ///< Pages that Place fills without being told which.
    const Sprite* white = nullptr;

    void Report(const std::string& line) const {
        if (log) log->Error(line);
    }
    /// The picture under the art folder, rasterised and placed; null and one reported line on failure.
    std::unique_ptr<Sprite> Load(Art& art, const std::string& name) const;
};

} // namespace pf
