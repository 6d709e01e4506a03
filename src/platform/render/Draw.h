#pragma once
#include "platform/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pf {

/// A picture from the art, rasterised at the screen's density and packed into an atlas.
/// Its pixels reach the GPU on first drawing, so a game without a display can still measure it.
struct Sprite {
    std::string name;
    std::uint32_t atlas = 0;   ///< Which atlas page holds it (an index, not a GPU name).
    Vec2 uvMin{0}, uvMax{1};   ///< The picture's top left and bottom right in its page (v grows downwards).
    Vec2 size{0};              ///< In art units (the SVG's own width and height).
    Vec4 border{0};            ///< Nine-slice insets in art units: left, bottom, right, top.
    float pixelsPerUnit = 100; ///< Art units per world unit when drawn in the world.
};

/// How triangles are shaded. Batches break only where the material or the texture changes.
enum class Material : std::uint8_t {
    Sprite,   ///< Straight-alpha texture times vertex colour.
    Text,     ///< Glyph atlas: coverage in alpha.
    Additive, ///< Light, sparkles.
    Ground,   ///< Tiled rock masked by a ground mask texture (see GroundMask).
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t rgba; ///< Packed straight colour, red in the lowest byte.
    Vec2 uv2{0};        ///< Second coordinates: the mask for Ground, unused elsewhere.
};

std::uint32_t PackColor(Color c);

/// Fills four vertices (lower left, lower right, upper right, upper left) of the rectangle `min`..`max`
/// placed by `placement`; `uvAtMin` and `uvAtMax` are the texture coordinates of its two corners.
void PlaceQuad(Vertex* four, const Affine& placement, Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax,
               std::uint32_t rgba);

/// The frame's triangles in drawing order, for one camera or canvas at a time.
class DrawList {
public:
    /// Triangles textured by an atlas page (`texture` from Sprite::atlas or Font::atlas).
    void Add(std::uint32_t texture, Material material, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    /// Room for `count` quads of two triangles each, to be filled with PlaceQuad (four vertices a quad).
    /// The span is valid until the next addition.
    std::span<Vertex> Quads(std::uint32_t texture, Material material, std::size_t count);
    /// A sprite placed by `placement`, covering `rect` (min, max) in the placement's space.
    void Quad(const Sprite& sprite, const Affine& placement, Vec2 min, Vec2 max, Color color,
              Material material = Material::Sprite);
    /// A nine-slice sprite stretched over `rect`; `unitsPerArt` scales its borders.
    void NineSlice(const Sprite& sprite, const Affine& placement, Vec2 min, Vec2 max, Color color,
                   float unitsPerArt);
    /// Clips what follows to an axis-aligned rectangle of the current space (scroll views).
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    struct Batch {
        std::uint32_t texture;
        Material material;
        std::uint32_t firstIndex, indexCount;
        int clip;                      ///< Index into clips(), or -1.
        std::uint32_t maskTexture = 0; ///< The GroundMask of a Ground batch; 0 for the other materials.
    };
    struct Clip {
        Vec2 min, max;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Clip>& clips() const { return clips_; }
    void Clear();
    /// The mask texture of the Ground batches that follow (a GroundMask's id).
    void SetMask(std::uint32_t mask) { mask_ = mask; }

private:
    void Extend(std::uint32_t texture, Material material, std::uint32_t indexCount);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Clip> clips_;
    std::vector<int> clipStack_;
    std::uint32_t mask_ = 0;
};

/// Something a camera draws: sprites, trails, particles, ground. Registered while enabled.
class Drawable {
public:
    virtual ~Drawable() = default;
    /// Sorting: lower layers first, then lower orders, then creation.
    virtual int SortLayer() const { return 0; }
    virtual int SortOrder() const { return 0; }
    virtual void Draw(DrawList& list) = 0;
    /// The stage whose camera draws it.
    virtual const class Stage* DrawStage() const = 0;
    /// False skips it this frame (hidden, suspended, off screen).
    virtual bool Visible() const = 0;
};

/// Something drawn over a camera's picture in screen-fitted canvas units (an interface canvas).
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual const class Stage* DrawStage() const = 0;
    virtual bool Visible() const = 0;
    /// The canvas's size in its own units; drawing maps it onto the view.
    virtual Vec2 CanvasSize() const = 0;
    virtual void Draw(DrawList& list) = 0;
};

} // namespace pf
