#pragma once
// Owners of the C handles this folder uses; for its sources only, never for a public header.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace pf::sdl {

template <auto Free> struct Deleter {
    template <class T> void operator()(T* handle) const { Free(handle); }
};

using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Window = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using GlContext = std::unique_ptr<void, Deleter<SDL_GL_DeleteContext>>;
using Font = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;

/// The surface in straight RGBA byte order (red first), or null.
inline Surface ToRgba(Surface surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace pf::sdl
