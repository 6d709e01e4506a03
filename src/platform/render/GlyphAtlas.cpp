#include "platform/render/GlyphAtlas.h"

#include "platform/render/Art.h"
#include "platform/render/SdlHandles.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>

namespace pf {

namespace {

/// The glyphs of every size the game shows take about a quarter of a page this big.
constexpr int GlyphPageSize = 1024;

std::uint64_t GlyphKey(char32_t cp, int px, int outline) {
    return static_cast<std::uint64_t>(cp) | static_cast<std::uint64_t>(px) << 21 |
           static_cast<std::uint64_t>(outline) << 40;
}

/// The smallest rectangle holding every pixel with some coverage.
SDL_Rect InkBounds(const SDL_Surface& s) {
    int left = s.w, top = s.h, right = -1, bottom = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

struct GlyphAtlas::Impl {
    Art* art;
    std::string bytes; ///< The font file, read once; both faces read from it.
    /// One face for fills and one for outlines, set to each size as it is asked for: resizing costs
    /// less than a microsecond, where a face a size would be opened, and kept, for every size that ever
    /// shows. Resizing also empties the face's own cache of rendered glyphs, which the page has copied.
    struct Sized {
        sdl::Font face;
        int px = 0, outline = 0;
    };
    Sized fill, stroked;
    std::unordered_map<int, Metrics> metrics;        ///< By size: layouts ask for them every time.
    std::unordered_map<std::uint64_t, Glyph> glyphs; ///< Those on the current page.
    std::optional<std::uint32_t> page;

    TTF_Font* Face(int px, int outline) {
        Sized& sized = outline > 0 ? stroked : fill;
        if (!sized.face) {
            if (bytes.empty()) return nullptr;
            sized.face.reset(
                TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px));
            if (!sized.face) return nullptr;
            sized.px = px;
        }
        if (sized.px != px && TTF_SetFontSize(sized.face.get(), px) == 0) sized.px = px;
        if (sized.outline != outline) TTF_SetFontOutline(sized.face.get(), sized.outline = outline);
        return sized.px == px ? sized.face.get() : nullptr;
    }
    std::optional<Glyph> Rasterise(char32_t cp, int px, int outline);
};

GlyphAtlas::GlyphAtlas(Art& art, const std::filesystem::path& ttf) : impl_(std::make_unique<Impl>()) {
    impl_->art = &art;
    if (!TTF_WasInit()) TTF_Init();
    std::ifstream in(ttf, std::ios::binary);
    impl_->bytes.assign(std::istreambuf_iterator<char>(in), {});
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::ok() const { return impl_->Face(16, 0) != nullptr; }

GlyphAtlas::Metrics GlyphAtlas::FaceMetrics(int px) {
    if (auto it = impl_->metrics.find(px); it != impl_->metrics.end()) return it->second;
    TTF_Font* face = impl_->Face(px, 0);
    if (!face) return {0, 0, 0};
    return impl_->metrics[px] = {TTF_FontAscent(face), TTF_FontHeight(face), TTF_FontLineSkip(face)};
}

int GlyphAtlas::Kerning(char32_t previous, char32_t next, int px) {
    TTF_Font* face = impl_->Face(px, 0);
    return face ? TTF_GetFontKerningSizeGlyphs32(face, previous, next) : 0;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Impl::Rasterise(char32_t cp, int px, int outline) {
    Glyph glyph;
    TTF_Font* fill = Face(px, 0);
    TTF_Font* face = Face(px, outline);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!fill || !face || TTF_GlyphMetrics32(fill, cp, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
        return glyph;
    auto surface =
        sdl::ToRgba(sdl::Surface(TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255})));
    if (!surface) return glyph;
    const SDL_Rect ink = InkBounds(*surface);
    if (ink.w == 0) return glyph;
    // A glyph reaching left of its pen is rendered shifted right; an outline widens it on every side.
    const Vec2 pen(std::max(0, -minX) + outline, TTF_FontAscent(fill) + outline);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) +
                         static_cast<std::ptrdiff_t>(ink.y) * surface->pitch +
                         4 * static_cast<std::ptrdiff_t>(ink.x);
    auto placed = art->Place(ink.w, ink.h, pixels, static_cast<std::size_t>(surface->pitch), page);
    if (!placed) return std::nullopt;
    glyph.uvMin = placed->uvMin;
    glyph.uvMax = placed->uvMax;
    glyph.offset = Vec2(ink.x - pen.x, pen.y - ink.y);
    glyph.size = Vec2(ink.w, ink.h);
    return glyph;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t cp, int px, int outline) {
    page();
    const auto key = GlyphKey(cp, px, outline);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return &it->second;
    auto glyph = impl_->Rasterise(cp, px, outline);
    if (!glyph) return nullptr;
    return &impl_->glyphs.emplace(key, *glyph).first->second;
}

std::uint32_t GlyphAtlas::page() {
    if (!impl_->page) impl_->page = impl_->art->ReservePage(GlyphPageSize);
    return *impl_->page;
}

void GlyphAtlas::NewPage() {
    impl_->glyphs.clear();
    impl_->page = impl_->art->ReservePage(GlyphPageSize);
}

} // namespace pf
