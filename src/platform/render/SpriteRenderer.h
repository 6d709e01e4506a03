#pragma once
#include "platform/render/Drawn.h"

#include <string>

namespace pf {

/// Draws a picture of the art at its object, in the world.
class SpriteRenderer : public DrawnComponent {
public:
    std::string sprite;              ///< The picture by name ("gems/ruby"); or
    const Sprite* picture = nullptr; ///< one given directly, which wins.
    Color color;
    Vec2 size{0};     ///< In world units; 0 takes the picture's own size over its pixels per unit.
    Vec2 pivot{0.5f}; ///< The point of the picture on the object's origin, 0..1 from its lower left.
    bool flipX = false;
    bool flipY = false;
    bool sliced = false; ///< Stretches by the picture's nine-slice borders instead of scaling it whole.
    Material material = Material::Sprite; ///< Sprite, or Additive for light.

    /// The picture drawn, loaded on first use; null when there is none.
    const Sprite* Resolved() const;
    /// The size drawn, in world units before the object's scale.
    Vec2 DrawnSize() const;

    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    mutable const Sprite* resolved_ = nullptr;
    mutable std::string resolvedName_;
};

} // namespace pf
