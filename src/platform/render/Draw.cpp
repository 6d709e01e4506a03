/*
 * Collects quads and meshes into shared vertex and index lists, cut into batches of consecutive
 * indices with the same texture, material, clip and mask. Quad and NineSlice get their vertices
 * from Quads and fill them with PlaceQuad, while Add copies a ready mesh. Both ways end in Extend,
 * which must run after the indices are appended because it counts back from the end of the list.
 */
#include "platform/render/Draw.h"

#include <algorithm>
#include <array>

namespace pf {

namespace {

/// Clamped first, so never negative: adding a half rounds it, without a call for each channel of each vertex.
std::uint32_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint32_t>(Clamp01(channel) * 255.0f + 0.5f);
}

constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

// Red takes the lowest byte and alpha the highest, so opaque red is 0xff0000ff; in little-endian
// memory the bytes lie in the order r, g, b, a.
std::uint32_t PackColor(Color c) {
    return ToByte(c.r) | ToByte(c.g) << 8 | ToByte(c.b) << 16 | ToByte(c.a) << 24;
}

void PlaceQuad(Vertex* four, const Affine& placement, Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax,
               std::uint32_t rgba) {
    // Corners go around the rectangle from `min`, the order QuadIndices relies on to split it into
    // two triangles along the diagonal from `min` to `max`.
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const Vec2 uvs[4] = {uvAtMin, {uvAtMax.x, uvAtMin.y}, uvAtMax, {uvAtMin.x, uvAtMax.y}};
    for (int i = 0; i < 4; ++i) {
        Vec3 p = placement.Apply({corners[i].x, corners[i].y, 0});
        four[i] = Vertex{{p.x, p.y}, uvs[i], rgba};
    }
}

void DrawList::Extend(std::uint32_t texture, Material material, std::uint32_t indexCount) {
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    // The mask counts for Ground alone, so a change of mask doesn't split batches of other
    // materials.
    const std::uint32_t mask = material == Material::Ground ? mask_ : 0;
    if (!batches_.empty()) {
        // Only the last batch may grow. Joining an earlier one would change the drawing order, and
        // its indices would no longer be consecutive.
        Batch& last = batches_.back();
        if (last.texture == texture && last.material == material && last.clip == clip &&
            last.maskTexture == mask) {
            last.indexCount += indexCount;
            return;
        }
    }
    const auto first = static_cast<std::uint32_t>(indices_.size()) - indexCount;
    batches_.push_back({texture, material, first, indexCount, clip, mask});
}

void DrawList::Add(std::uint32_t texture, Material material, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices) {
    if (indices.empty()) return;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // A mesh counts its vertices from 0, so they are shifted past those already listed: with 8
    // there, index 2 becomes 10.
    for (std::uint16_t i : indices)
        indices_.push_back(base + i);
    Extend(texture, material, static_cast<std::uint32_t>(indices.size()));
}

// The vertices come back for the caller to fill in. The span points into `vertices_`, so it must
// be used before anything more is added, as growth may move them.
std::span<Vertex> DrawList::Quads(std::uint32_t texture, Material material, std::size_t count) {
    if (count == 0) return {};
    const std::size_t base = vertices_.size();
    vertices_.resize(base + 4 * count);
    for (std::size_t q = 0; q < count; ++q)
        for (std::uint16_t i : QuadIndices)
            indices_.push_back(static_cast<std::uint32_t>(base + 4 * q + i));
    Extend(texture, material, static_cast<std::uint32_t>(6 * count));
    return {vertices_.data() + base, 4 * count};
}

void DrawList::Quad(const Sprite& sprite, const Affine& placement, Vec2 min, Vec2 max, Color color,
                    Material material) {
    auto four = Quads(sprite.atlas, material, 1);
    // The v coordinates are swapped because the picture's top row has the smaller v, while the
    // rectangle's `min` is its lower edge.
    PlaceQuad(four.data(), placement, min, max, {sprite.uvMin.x, sprite.uvMax.y},
              {sprite.uvMax.x, sprite.uvMin.y}, PackColor(color));
}

void DrawList::NineSlice(const Sprite& sprite, const Affine& placement, Vec2 min, Vec2 max, Color color,
                         float unitsPerArt) {
    // Borders keep their size; when the rectangle is smaller than both together they shrink alike.
    Vec2 low = Vec2(sprite.border.x, sprite.border.y) * unitsPerArt;
    Vec2 high = Vec2(sprite.border.z, sprite.border.w) * unitsPerArt;
    const Vec2 extent = max - min;
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        // Borders of 10 and 30 in an extent of 20 are halved to 5 and 15, so they meet without
        // overlapping. The second test keeps the division from meeting zero.
        if (both > extent[axis] && both > 0) {
            low[axis] *= extent[axis] / both;
            high[axis] *= extent[axis] / both;
        }
    }
    const Vec2 uvSpan = sprite.uvMax - sprite.uvMin;
    const Vec2 size = glm::max(sprite.size, Vec2(1e-6f));
    // Texture borders come from the unshrunk sizes, so a squeezed border still shows its whole
    // part of the picture.
    const Vec2 uvLow = Vec2(sprite.border.x, sprite.border.y) / size * uvSpan;
    const Vec2 uvHigh = Vec2(sprite.border.z, sprite.border.w) / size * uvSpan;
    // Rows go up the rectangle and down the texture.
    const float xs[4] = {min.x, min.x + low.x, max.x - high.x, max.x};
    const float ys[4] = {min.y, min.y + low.y, max.y - high.y, max.y};
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + uvLow.x, sprite.uvMax.x - uvHigh.x, sprite.uvMax.x};
    const float vs[4] = {sprite.uvMax.y, sprite.uvMax.y - uvLow.y, sprite.uvMin.y + uvHigh.y, sprite.uvMin.y};
    const std::uint32_t rgba = PackColor(color);
    auto quads = Quads(sprite.atlas, Material::Sprite, 9);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t col = 0; col < 3; ++col)
            PlaceQuad(&quads[4 * (3 * row + col)], placement, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                      {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, rgba);
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
    if (!clipStack_.empty()) {
        const Clip& outer = clips_[static_cast<std::size_t>(clipStack_.back())];
        min = glm::max(min, outer.min);
        // The inner clip is cut to the outer one. If they don't meet, as with 0 to 10 and 12 to
        // 20, the maximum is raised to the minimum and gives an empty 12 to 12 instead of a
        // reversed rectangle.
        max = glm::max(glm::min(max, outer.max), min);
    }
    clipStack_.push_back(static_cast<int>(clips_.size()));
    clips_.push_back({min, max});
}

void DrawList::PopClip() {
    // The rectangle stays in `clips_`, since batches already made refer to it by index; only Clear
    // removes it.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    clipStack_.clear();
    mask_ = 0;
}

} // namespace pf
