#pragma once
#include "platform/render/Drawn.h"
#include "platform/render/GroundMask.h"

#include <memory>
#include <string>

namespace pf {

/// Rock that can be cut: a rectangle of `size` world units, its lower left at the object's origin, filled
/// with a tiling picture where its mask is solid. Changing the mask's pixels costs one upload of the
/// changed rows at the next drawing.
class MaskedGround : public DrawnComponent {
public:
    std::string rock;        ///< The tiling picture.
    float tileSize = 2;      ///< World units between repeats of the rock.
    Vec2 size{10, 10};       ///< World units.
    Color color;             ///< Tints the rock.
    float edgePixels = 1.5f; ///< Screen pixels over which a cut edge fades out.
    float rimWidth = 0.12f;  ///< World units of darker rock inside a cut edge.
    float rimShade = 0.55f;  ///< What the rim's colour is multiplied by.

    /// Replaces the mask with one of `width`x`height` pixels over `size`, every one `fill`.
    GroundMask& SetMaskSize(int width, int height, std::uint32_t fill = GroundMask::SolidWhite);
    GroundMask& mask() { return *mask_; }
    const GroundMask& mask() const { return *mask_; }
    /// The mask pixel under a world point (it may lie outside the mask).
    glm::ivec2 PixelAt(Vec3 world) const;
    /// The world point at the centre of a mask pixel.
    Vec3 PixelCenter(glm::ivec2 pixel) const;

    void OnEnable() override;
    void OnDisable() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    Vec2 PixelSize() const { return size / Vec2(mask_->width(), mask_->height()); }
    void UpdateLook(const Affine& placement);

    std::unique_ptr<GroundMask> mask_ = std::make_unique<GroundMask>(1, 1);
};

} // namespace pf
