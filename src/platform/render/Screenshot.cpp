/*
 * Reads single pixels of a captured frame and saves a frame as PNG: Screenshot takes the pixels
 * from Capture, makes them opaque and hands them to SDL_image, logging any failure and returning
 * false.
 */
#include "platform/render/Renderer.h"
#include "platform/render/SdlHandles.h"

#include <SDL2/SDL_image.h>

namespace pf {

Color Pixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Hex(0x000000);
    // Four bytes a pixel, rows without padding: in an image 10 wide, (2, 1) starts at byte 48.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Renderer::Screenshot(const std::filesystem::path& png, Stats* stats) {
    Pixels image = Capture(stats);
    if (image.rgba.empty()) {
        world_->log.Error("No screenshot: nothing to draw into");
        return false;
    }
    // The window's alpha is whatever blending left there; a picture of the screen is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    // The surface borrows the pixels without copying them, so `image` must outlive it.
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), png.string().c_str()) != 0) {
        world_->log.Error("No screenshot written to {}: {}", png.string(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace pf
