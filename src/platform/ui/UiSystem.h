#pragma once
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace pf {

/// Hands the frame's touches to the interface. Add it after Input, so that it sees this frame's touches.
/// A new finger goes to the control of the top-most raycast target under it, and stays with that control
/// until it lifts, even when the control is hidden meanwhile; a target with no control (a panel) keeps the
/// finger from what lies under it. Only canvases of running stages take part.
class UiSystem : public System {
public:
    explicit UiSystem(World& world) : world_(&world) {}

    /// Canvas units a finger travels before a control that takes no drags hands it on.
    float dragThreshold = 10;
    /// Played on every click of a button; the game sets it.
    std::function<void()> clickSound;

    /// A raycast target that touches reach, as the hit test meets it.
    struct TouchTarget {
        const Canvas* canvas;
        UiNode node;
    };
    /// The raycast targets that touches reach, bottom-most first: a touch goes to the last that holds it.
    std::vector<TouchTarget> TouchTargets() const;
    static Object* HitTest(const std::vector<TouchTarget>& targets, Vec2 screen);
    /// The top-most raycast target under a screen point, or null.
    Object* HitTest(Vec2 screen) const { return HitTest(TouchTargets(), screen); }
    /// The control a target belongs to: the first enabled pointer handler on it or above it in its canvas.
    static Component* ControlOf(Object* target);
    /// The control that owns a finger now, or null (none, gone, or a panel took it).
    Component* OwnerOf(int finger) const;
    /// Running canvases in drawing order: by stage, the stages without a camera last, then in the order
    /// they were enabled.
    std::vector<Canvas*> Canvases() const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void OnInput(World& world) override;
    void OnSceneUnloaded(World&) override { fingers_.clear(); }
    static UiSystem* Of(const World& world) { return world.system<UiSystem>(); }

private:
    struct Finger {
        int id;
        Ref<Component> owner;
        Vec2 last;
        Vec2 start;
        bool ownerShown = true; ///< Whether its control was shown at the last input.
    };

    void Land(const Touch& touch);
    void RetakeReshown(Finger& finger);
    void Drag(Finger& finger, const Touch& touch);
    void Lift(Finger& finger, const Touch& touch);
    void HandOnIfDragging(Finger& finger, const Touch& touch);
    Finger* Find(int id);

    World* world_;
    std::vector<Canvas*> canvases_;
    std::vector<Finger> fingers_;
};

} // namespace pf
