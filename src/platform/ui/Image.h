#pragma once
#include "platform/ui/Graphic.h"

#include <string>

namespace pf {

struct Sprite;

/// A picture on its object's rectangle: stretched, nine-sliced, or partly filled (a gauge, a cooldown).
class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : std::uint8_t {
        Radial360,  ///< Clockwise from the top.
        Horizontal, ///< From the left.
    };

    std::string sprite; ///< A name in the art; empty for a flat rectangle of `color`.
    Color color;
    Color tint; ///< Set by the control the picture belongs to: pressed and disabled shades.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false; ///< Simple and filled pictures keep their shape, centred in the rectangle.
    float sliceScale = 1;        ///< Canvas units per art unit for a sliced picture's borders.

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    /// The picture drawn, or null when it is missing or nothing can draw.
    const Sprite* Resolve();
    /// The part of `rect`, in the image's own space, that the picture paints: all of it, or the picture's
    /// shape fitted inside when it keeps its shape.
    Rect Painted(const Rect& rect);

    void DrawIn(DrawList& list, const UiNode& node) override;

private:
    Rect Fitted(const Rect& rect, const Sprite& picture) const;
    void DrawFilled(DrawList& list, const Sprite& picture, const Affine& placement, const Rect& rect,
                    Color color) const;

    float fillAmount_ = 1;
    const Sprite* resolved_ = nullptr;
    std::string resolvedName_;
    bool tried_ = false;
};

} // namespace pf
