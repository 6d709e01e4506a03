/*
 * Turns touches into pointer calls on controls. OnInput takes them in order: a new finger is
 * landed, a known one is retaken, dragged or lifted, and `fingers_` carries its owner from frame
 * to frame. Hit tests collect their targets afresh from the shown canvases, so a test made after a
 * handler ran sees what that handler changed. Canvases are held as plain pointers, so one must be
 * removed before it is destroyed.
 */
#include "platform/ui/UiSystem.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace pf {

namespace {

PointerHandler* HandlerOf(Component* control) { return dynamic_cast<PointerHandler*>(control); }

// A control with no canvas above it counts as hidden, and so does one whose stage is suspended,
// even while the component itself is active and enabled.
bool Shown(const Component& control) {
    const Canvas* canvas = Canvas::Above(control.object());
    return control.isActiveAndEnabled() && !control.stage().suspended() && canvas && canvas->Shown();
}

bool IsRaycastTarget(const Object& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](auto& c) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        return graphic && graphic->enabled() && graphic->raycastTarget;
    });
}

/// The first enabled handler at or above `from` that takes drags, short of the canvas.
Component* DragTakerAbove(Object* from) {
    // The walk ends at the object that holds the canvas without looking at its components, so a
    // handler sitting on the canvas object is not found here, though ControlOf would find it. A
    // null `from` gives null.
    for (Object* o = from; o && !o->Get<Canvas>(); o = o->parent())
        for (auto& c : o->components())
            if (auto* handler = HandlerOf(c.get()); handler && c->enabled() && handler->TakesDrags())
                return c.get();
    return nullptr;
}

} // namespace

// Walk's order within a canvas and the order of Canvases together make the list run from bottom to
// top, which HitTest relies on.
std::vector<UiSystem::TouchTarget> UiSystem::TouchTargets() const {
    std::vector<TouchTarget> targets;
    for (const Canvas* canvas : Canvases())
        canvas->Walk([&](const UiNode& node) {
            if (node.touchable && IsRaycastTarget(*node.object)) targets.push_back({canvas, node});
        });
    return targets;
}

Object* UiSystem::HitTest(const std::vector<TouchTarget>& targets, Vec2 screen) {
    // Searched from the back, so the top-most target wins. The point is converted anew for each
    // target because targets may lie on different canvases.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->node.Holds(it->canvas->ScreenToCanvasLocal(screen))) return it->node.object;
    return nullptr;
}

Component* UiSystem::ControlOf(Object* target) {
    for (Object* o = target; o; o = o->parent()) {
        for (auto& c : o->components())
            if (HandlerOf(c.get()) && c->enabled()) return c.get();
        // The canvas check comes after the component search, so handlers on the canvas object
        // itself still count.
        if (o->Get<Canvas>()) break;
    }
    return nullptr;
}

Component* UiSystem::OwnerOf(int finger) const {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [finger](const Finger& f) { return f.id == finger; });
    return it == fingers_.end() ? nullptr : it->owner.get();
}

std::vector<Canvas*> UiSystem::Canvases() const {
    // As they are drawn: stage after stage, and over them all the stages without a camera (the loading
    // screen, the pop-ups), so that a touch goes to what the player sees on top.
    auto stageIndex = [this](const Canvas* c) {
        const auto& stages = world_->stages();
        auto it = std::find_if(stages.begin(), stages.end(), [c](auto& s) { return s.get() == &c->stage(); });
        const auto index = it - stages.begin();
        // Adding the stage count lifts a stage without a camera over those with one: of three
        // stages, a camera-less one at index 1 sorts as 4, above a camera stage at index 2.
        return Camera::Of(c->stage()) ? index : index + static_cast<std::ptrdiff_t>(stages.size());
    };
    std::vector<Canvas*> shown;
    std::copy_if(canvases_.begin(), canvases_.end(), std::back_inserter(shown),
                 [](Canvas* c) { return c->Shown(); });
    // The sort must be stable: canvases of one stage compare equal and keep the order in which
    // they were added.
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const Canvas* a, const Canvas* b) { return stageIndex(a) < stageIndex(b); });
    return shown;
}

void UiSystem::Add(Canvas& canvas) {
    // A canvas listed twice would put its targets into the hit test twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::OnInput(World& world) {
    const Input* input = Input::Of(world);
    if (!input) return;
    for (const Touch& touch : input->touches()) {
        if (touch.phase == Touch::Phase::Began) {
            Land(touch);
            continue;
        }
        Finger* finger = Find(touch.id);
        if (!finger) continue;
        // Must come before Drag, so that a control that has come back gets its press before any
        // movement.
        RetakeReshown(*finger);
        if (touch.phase == Touch::Phase::Moved) Drag(*finger, touch);
        if (touch.phase == Touch::Phase::Ended) Lift(*finger, touch);
    }
    // Forgets fingers that lifted this frame as well as those whose touch is no longer in the
    // input at all.
    std::erase_if(fingers_, [input](const Finger& f) {
        return std::none_of(input->touches().begin(), input->touches().end(),
                            [&](const Touch& t) { return t.id == f.id && t.phase != Touch::Phase::Ended; });
    });
}

void UiSystem::Land(const Touch& touch) {
    // A platform may use an id again, so an old record with the same id gives way; otherwise Find
    // would return the stale one.
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == touch.id; });
    // A finger belongs to what it landed on, even if it moved on before the frame saw it.
    Component* control = ControlOf(HitTest(touch.start));
    // Recorded before the press is sent, so OwnerOf already answers while OnPointerDown runs. A
    // finger on a panel is recorded too, with a null owner.
    fingers_.push_back({touch.id, control, touch.start, touch.start});
    if (!control) return;
    HandlerOf(control)->OnPointerDown({touch.id, touch.start, Vec2(0)});
    // A touch that began at (100, 100) and is already at (130, 100) gives a press at the first
    // point, then a drag of (30, 0).
    if (touch.position != touch.start) Drag(fingers_.back(), touch);
}

void UiSystem::RetakeReshown(Finger& finger) {
    // A stick or a dial that was hidden under a resting finger takes it up again when it comes back, as
    // if the finger had just landed: its own state was let go when it was hidden.
    Component* control = finger.owner.get();
    const bool shown = control && Shown(*control);
    // Needs the change from hidden to shown, so a control in steady view isn't pressed again. Drag
    // leaves `last` alone while the control is hidden, so the press falls where the last delivered
    // movement ended, and the way covered since arrives with the next drag.
    if (shown && !finger.ownerShown && HandlerOf(control)->TakesDrags())
        HandlerOf(control)->OnPointerDown({finger.id, finger.last, Vec2(0)});
    finger.ownerShown = shown;
}

void UiSystem::Drag(Finger& finger, const Touch& touch) {
    Component* control = finger.owner.get();
    if (!control || !Shown(*control) || touch.position == finger.last) return;
    // May change the owner, which is why the owner is read again below. `last` is updated only
    // afterwards, so a new owner is pressed at the old point and then receives this movement as
    // its first drag.
    HandOnIfDragging(finger, touch);
    PointerEvent event{touch.id, touch.position, touch.position - finger.last};
    finger.last = touch.position;
    HandlerOf(finger.owner.get())->OnDrag(event);
}

void UiSystem::HandOnIfDragging(Finger& finger, const Touch& touch) {
    Component* control = finger.owner.get();
    const Canvas* canvas = Canvas::Above(control->object());
    // Straight distance from the landing point, in canvas units: at 3 pixels a unit, a threshold
    // of 10 is reached after 30 pixels. Small moves therefore add up, while a wobble on the spot
    // does not.
    float travelled = glm::length(touch.position - finger.start) / canvas->PixelsPerUnit();
    if (HandlerOf(control)->TakesDrags() || travelled < dragThreshold) return;
    Component* taker = DragTakerAbove(control->object().parent());
    if (!taker || !Shown(*taker)) return;
    // The old owner gets a release without a click, so a button under a finger that starts to
    // scroll comes up without firing.
    HandlerOf(control)->OnPointerUp({touch.id, finger.last, Vec2(0)});
    finger.owner = taker;
    HandlerOf(taker)->OnPointerDown({touch.id, finger.last, Vec2(0)});
}

void UiSystem::Lift(Finger& finger, const Touch& touch) {
    // The last stretch is delivered first; it may still hand the finger on, and then the release
    // goes to the new owner.
    Drag(finger, touch);
    Component* control = finger.owner.get();
    if (!control) return;
    PointerEvent event{touch.id, touch.position, Vec2(0)};
    HandlerOf(control)->OnPointerUp(event);
    // The release may have hidden or destroyed it; only a shown control can be hit.
    control = finger.owner.get();
    // A click needs the release to land on the control that owns the finger; sliding off a button
    // before lifting cancels it.
    if (control && ControlOf(HitTest(touch.position)) == control) HandlerOf(control)->OnPointerClick(event);
}

UiSystem::Finger* UiSystem::Find(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

} // namespace pf
