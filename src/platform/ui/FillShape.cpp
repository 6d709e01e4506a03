#include "platform/ui/FillShape.h"

namespace pf {

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

/// Where a ray from the centre, `turn` of a turn clockwise from straight up, leaves the unit square.
Vec2 EdgeAt(float turn) {
    float angle = turn * 2 * Pi;
    Vec2 direction(std::sin(angle), std::cos(angle));
    return Centre + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

FillShape FillShape::Horizontal(float amount) {
    FillShape shape;
    float a = Clamp01(amount);
    if (a <= 0) return shape;
    for (Vec2 p : {Vec2(0, 0), Vec2(a, 0), Vec2(a, 1), Vec2(0, 1)})
        shape.Push(p);
    return shape;
}

FillShape FillShape::Radial(float amount) {
    // The corners sit an eighth of a turn either side of each edge's middle.
    constexpr std::array<Vec2, 4> corners{Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    FillShape shape;
    float a = Clamp01(amount);
    if (a <= 0) return shape;
    shape.Push(Centre);
    shape.Push(EdgeAt(0));
    for (std::size_t i = 0; i < corners.size(); ++i)
        if ((2 * static_cast<float>(i) + 1) / 8 < a) shape.Push(corners[i]);
    shape.Push(EdgeAt(a));
    return shape;
}

float FillShape::Area() const {
    float twice = 0;
    for (std::size_t i = 1; i + 1 < count_; ++i) {
        Vec2 u = points_[i] - points_[0], v = points_[i + 1] - points_[0];
        twice += std::abs(u.x * v.y - u.y * v.x);
    }
    return twice / 2;
}

void FillShape::Draw(DrawList& list, const Sprite& picture, const Affine& placement, const Rect& rect,
                     std::uint32_t rgba) const {
    if (count_ < 3) return;
    std::array<Vertex, 8> vertices{};
    for (std::size_t i = 0; i < count_; ++i) {
        Vec2 f = points_[i];
        Vec3 at = placement.Apply(Vec3(rect.min() + f * Vec2(rect.w, rect.h), 0));
        // Texture rows run downwards, so the rectangle's bottom is the picture's last row.
        Vec2 uv(Lerp(picture.uvMin.x, picture.uvMax.x, f.x), Lerp(picture.uvMax.y, picture.uvMin.y, f.y));
        vertices[i] = Vertex{Vec2(at), uv, rgba};
    }
    std::array<std::uint16_t, 18> indices{};
    std::size_t n = 0;
    for (std::size_t i = 1; i + 1 < count_; ++i)
        for (std::size_t corner : {std::size_t{0}, i, i + 1})
            indices[n++] = static_cast<std::uint16_t>(corner);
    list.Add(picture.atlas, Material::Sprite, {vertices.data(), count_}, {indices.data(), n});
}

} // namespace pf
