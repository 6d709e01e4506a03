#pragma once
#include "platform/render/Draw.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <optional>

namespace pf {

class Camera;

/// Clips what its object's children draw, and where they take touches, to its rectangle.
class RectMask : public Component {};

/// Fades a panel as a whole: its alpha multiplies everything drawn at and below its object.
class Fade : public Component {
public:
    float alpha = 1;
    bool blocksTouches = true; ///< False lets touches through to what lies under the faded part.
};

/// One shown object met while walking a canvas in drawing order.
struct UiNode {
    Object* object = nullptr;
    RectFrame frame;
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip; ///< In canvas units; nothing outside it is drawn or touched.

    /// Whether a canvas point lies on this object's rectangle and inside the clip.
    bool Holds(Vec2 canvasPoint) const;
};

/// The root of an interface: draws its subtree over its stage's picture, in hierarchy order (depth first,
/// siblings in order), in canvas units from the lower left, y up. The canvas keeps `referenceSize` fully in
/// the view and grows along the axis the view has room to spare on. It joins the renderer and the interface
/// system that are there when it is enabled.
class Canvas : public Component, public Overlay {
public:
    Vec2 referenceSize{360, 780};

    /// The canvas an object is drawn by: its own, or the nearest one above it.
    static Canvas* Above(const Object& object);

    float PixelsPerUnit() const;
    Vec2 ScreenToCanvasLocal(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    /// A canvas rectangle as pixels from the screen's top left.
    Rect CanvasToScreenRect(const Rect& canvasRect) const;
    Vec2 WorldToCanvasLocal(Vec3 world, const Camera& camera) const;
    RectFrame RootFrame() const { return {CanvasSize(), Vec2(0), Affine{}}; }

    /// Active, enabled and in a running stage.
    bool Shown() const;
    /// Calls `visit` for every active object of the canvas in drawing order, the canvas first.
    void Walk(const std::function<void(const UiNode&)>& visit) const;

    const Stage* DrawStage() const override { return &stage(); }
    bool Visible() const override { return Shown(); }
    Vec2 CanvasSize() const override;
    void Draw(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void WalkFrom(const UiNode& node, const std::function<void(const UiNode&)>& visit) const;

    CanvasBatcher batcher_;
};

} // namespace pf
