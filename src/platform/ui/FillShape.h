#pragma once
#include "platform/render/Draw.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <span>

namespace pf {

/// The part of a rectangle a filled picture covers: an outline in fractions of the rectangle (0..1, y up),
/// drawn as a fan about its first point.
class FillShape {
public:
    /// From the left edge across `amount` of the width.
    static FillShape Horizontal(float amount);
    /// From the top, clockwise about the centre, over `amount` of a turn.
    static FillShape Radial(float amount);

    std::span<const Vec2> outline() const& { return {points_.data(), count_}; }
    std::span<const Vec2> outline() const&& = delete;
    /// The covered fraction of the rectangle.
    float Area() const;
    void Draw(DrawList& list, const Sprite& picture, const Affine& placement, const Rect& rect,
              std::uint32_t rgba) const;

private:
    void Push(Vec2 p) { points_[count_++] = p; }

    std::array<Vec2, 8> points_{};
    std::size_t count_ = 0;
};

} // namespace pf
