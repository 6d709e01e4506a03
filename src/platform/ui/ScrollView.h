#pragma once
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"

namespace pf {

/// A window onto a larger content that a finger drags along. It clips the content to its rectangle, keeps
/// the content covering it (a content smaller than the window sits at its top left), and lets a flung
/// content glide to a stop.
class ScrollView : public RectMask, public PointerHandler {
public:
    Ref<RectTransform> content; ///< Moved by its anchored position; a child (or deeper) of the view.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; ///< The share of its speed a gliding content keeps after a second.

    Vec2 velocity() const { return velocity_; }
    /// Puts the content's top left at the view's.
    void ScrollToStart();

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent&) override { dragging_ = false; }

private:
    /// A screen point in the space the content is anchored in.
    bool ToContentSpace(Vec2 screen, Vec2& out) const;
    void Move(Vec2 by);
    /// Moves the content back to cover the view; returns how far it moved.
    Vec2 KeepCovering(bool pinToStart);
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool dragging_ = false;
    Vec2 velocity_{0}; ///< Content-space units a second.
    Vec2 movedThisFrame_{0};
};

} // namespace pf
