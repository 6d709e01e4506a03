#pragma once
#include "platform/render/Art.h"
#include "platform/render/Draw.h"
#include "platform/render/GroundMask.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

/// The OpenGL ES 2 side of drawing: programs, buffers, and the textures of atlas pages and ground masks.
/// Made, used and destroyed while its context is current.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    /// Empty when the programs built; else what went wrong.
    const std::string& error() const;
    /// What the driver of the current context says of itself.
    static GraphicsFacts Facts();

    struct Rect {
        int x, y, width, height; ///< Window pixels from the lower left, as GL counts them.
    };
    using Masks = std::unordered_map<std::uint32_t, GroundMask*>;

    void Clear(Rect area, Color color);
    /// Uploads the pages, or their changed rows, that changed since the last call.
    void SyncPages(std::vector<Art::Page>& pages);
    void ForgetMask(std::uint32_t id);
    /// Draws the list into `view`; `transform` takes its space to clip space (scale xy, then offset zw).
    /// Returns the draw calls made.
    int Flush(const DrawList& list, Rect view, Vec4 transform, const Masks& masks);
    /// Returns once everything asked of the GPU is drawn.
    void Finish();
    /// The window's pixels, straight RGBA with row 0 at the top.
    std::vector<std::uint8_t> Read(int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pf
