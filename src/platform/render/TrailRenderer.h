#pragma once
#include "platform/render/Drawn.h"

#include <string>
#include <vector>

namespace pf {

/// A ribbon left behind by its object as it moves: each point fades and narrows over `time` seconds
/// of its stage.
class TrailRenderer : public DrawnComponent {
public:
    float time = 0.5f;
    float startWidth = 0.2f; ///< At the object, in world units.
    float endWidth = 0;      ///< Where the points are oldest.
    Color startColor;
    Color endColor = Color::Hex(0xffffff, 0);
    bool emitting = true;            ///< False lets the ribbon run out without adding to it.
    float minVertexDistance = 0.05f; ///< World units the object moves before a new point is kept.
    std::string sprite;              ///< Stretched along the ribbon; flat colour when empty.
    Material material = Material::Sprite;

    /// Drops every point, as after a jump.
    void Clear() { points_.clear(); }
    std::size_t pointCount() const { return points_.size(); }

    void OnEnable() override;
    void LateUpdate() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    /// The points to draw, oldest first, with the object's drawn position at the head.
    void GatherRibbon();
    void DropOld(double now);

    std::vector<Point> points_;
    std::vector<Point> ribbon_; ///< Kept to spare allocations.
};

} // namespace pf
