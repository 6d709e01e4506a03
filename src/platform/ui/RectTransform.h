#pragma once
#include "platform/core/Component.h"

namespace pf {

/// An axis-aligned rectangle: lower left corner and size. It holds points on its left and bottom edges,
/// not on its right and top ones, so two rectangles that touch never both hold a point.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An interface rectangle as laid out: its size, its pivot and what places it in its canvas.
struct RectFrame {
    Vec2 size{0};
    Vec2 pivot{0};
    Affine placement; ///< From the rectangle's space (origin at the pivot) to canvas space.

    Rect rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The smallest canvas rectangle that holds this one, or `local`, a rectangle in its space.
    Rect CanvasBounds() const { return CanvasBounds(rect()); }
    Rect CanvasBounds(const Rect& local) const;
    /// A canvas point in the rectangle's space; false when the rectangle is scaled to nothing.
    bool CanvasToLocal(Vec2 canvasPoint, Vec2& out) const;
    bool Holds(Vec2 canvasPoint) const {
        Vec2 local;
        return CanvasToLocal(canvasPoint, local) && rect().Contains(local);
    }
    /// The frame of a child object: an element's own, or this one moved by a plain object's placement.
    RectFrame Child(const Object& child) const;
    /// The frame of any object: laid out from its canvas down, or from nothing outside one.
    static RectFrame Of(const Object& object);
};

/// Where an interface element sits inside its parent's rectangle. Its size is the parent's size times the
/// span between its anchors plus `sizeDelta`; its pivot sits `anchoredPosition` away from the point between
/// the anchors that the pivot picks. The object's local position shifts it from there (panels slide in by
/// it); the object's rotation and scale turn and scale it about the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}; ///< Fractions of the parent's rectangle.
    Vec2 pivot{0.5f};                      ///< Fraction of this rectangle.
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};

    /// Spreads the element over its parent's rectangle, inset by `inset` on every side.
    void Stretch(float inset = 0);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets `sizeDelta` so that the size comes out as asked.
    void SetSize(Vec2 size);

    Vec2 Size() const;
    /// The rectangle in its own space, whose origin is the pivot.
    Rect rect() const;
    /// From this element's space to its canvas's space (canvas units from the lower left, y up).
    Affine CanvasAffine() const;
    /// The smallest canvas rectangle that holds this one.
    Rect CanvasRect() const;
    /// A screen point in pixels from the top left, in this element's space; false outside any canvas or
    /// when the element is scaled to nothing.
    bool ScreenToLocal(Vec2 screen, Vec2& out) const;
    /// Where the pivot sits in its parent's space, for a parent of that size and pivot.
    Affine LocalAffineIn(Vec2 parentSize, Vec2 parentPivot) const;
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

    RectFrame Frame() const { return RectFrame::Of(object()); }

private:
    RectFrame ParentFrame() const;
};

} // namespace pf
