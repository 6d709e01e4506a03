/*
 * Turns SVG files and pixels made in code into sprites that point into atlas pages. Get looks a
 * name up in the sprite map and, on a miss, has Load read the file, rasterise it at the art's
 * density and pass the pixels to Place. Add brings its own pixels to the same Place and the same
 * map, so a picture made in code is found by name without a file.
 */
#include "platform/render/Art.h"

#include "platform/render/ArtImpl.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SvgHeader.h"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <sstream>

namespace pf {

namespace {

constexpr int WhiteSide = 4;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

Art::Art(std::filesystem::path artFolder, float pixelsPerArtUnit)
    : impl_(std::make_unique<Impl>()), folder_(std::move(artFolder)), pixelsPerArtUnit_(pixelsPerArtUnit) {}

Art::~Art() = default;

void Art::SetLog(Log* log) { impl_->log = log; }

std::unique_ptr<Sprite> Art::Impl::Load(Art& art, const std::string& name) const {
    const auto path = art.folder() / (name + ".svg");
    auto text = ReadFile(path);
    if (!text) {
        Report(fmt::format("No picture named {} ({} is missing)", name, path.string()));
        return nullptr;
    }
    auto header = ReadSvgHeader(*text);
    // At density 2, a picture of 10.4x0.2 becomes 20.8x0.4, rounds to 21x0 and is raised to 21x1,
    // so a thin picture still has a pixel to show. The sprite itself keeps the unrounded size from
    // the header.
    const Vec2 pixels = header ? glm::max(glm::round(header->size * art.density()), Vec2(1)) : Vec2(0);
    sdl::Surface surface;
    if (header) {
        // This reads straight from `text` without copying it, so `text` has to outlive the
        // rasterising.
        SDL_RWops* source = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        surface = sdl::ToRgba(sdl::Surface(
            IMG_LoadSizedSVG_RW(source, static_cast<int>(pixels.x), static_cast<int>(pixels.y))));
        // The loader leaves its source open, so it is closed here whether or not a surface came
        // back.
        SDL_RWclose(source);
    }
    if (!surface) {
        Report(fmt::format("The picture {} is broken: {}", name,
                           header ? SDL_GetError() : "no size in its svg root"));
        return nullptr;
    }
    auto placed = art.Place(surface->w, surface->h, static_cast<const std::uint8_t*>(surface->pixels),
                            static_cast<std::size_t>(surface->pitch));
    if (!placed) {
        Report(fmt::format("The picture {} is too large for an atlas page", name));
        return nullptr;
    }
    return std::make_unique<Sprite>(Sprite{name, placed->page, placed->uvMin, placed->uvMax, header->size,
                                           header->slice, header->pixelsPerUnit});
}

const Sprite* Art::Get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    // A failure is remembered too, so that it is reported once.
    auto& sprite = sprites_[name];
    sprite = impl_->Load(*this, name);
    return sprite.get();
}

bool Art::Exists(const std::string& name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second != nullptr;
    std::error_code error;
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(folder_ / (name + ".svg"), error);
}

void Art::Preload(const std::string& folder) {
    std::error_code error;
    // A missing folder sets `error` before the first pass, so nothing is loaded; a failure midway
    // ends the walk quietly.
    for (auto it = std::filesystem::recursive_directory_iterator(folder_ / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".svg") continue;
        // Names must match the keys Get uses: ui/button.svg under the art folder becomes
        // "ui/button", with forward slashes on every platform.
        Get(it->path().lexically_relative(folder_).replace_extension().generic_string());
    }
}

const Sprite* Art::Add(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba,
                       float pixelsPerUnit) {
    // The signs are checked first, because a negative side would turn huge in the unsigned
    // product. A 4x4 picture needs exactly 64 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * height * BytesPerPixel) {
        impl_->Report(
            fmt::format("The picture {} has {} bytes for {}x{} pixels", name, rgba.size(), width, height));
        return nullptr;
    }
    auto placed = Place(width, height, rgba.data(), static_cast<std::size_t>(width) * BytesPerPixel);
    if (!placed) {
        impl_->Report(fmt::format("The picture {} is too large for an atlas page", name));
        return nullptr;
    }
    // Replacing keeps the Sprite where it is, so that those who hold it see the new picture.
    auto& sprite = sprites_[name];
    // The new pixels get a new spot; the old ones keep theirs, as the packer has no way to free
    // room.
    if (!sprite) sprite = std::make_unique<Sprite>();
    *sprite =
        Sprite{name, placed->page, placed->uvMin, placed->uvMax, Vec2(width, height), Vec4(0), pixelsPerUnit};
    return sprite.get();
}

const Sprite& Art::White() {
    if (!impl_->white) {
        std::vector<std::uint8_t> white(BytesPerPixel * WhiteSide * WhiteSide, 0xff);
        impl_->white = Add("<white>", WhiteSide, WhiteSide, white, WhiteSide);
    }
    return *impl_->white;
}

} // namespace pf
