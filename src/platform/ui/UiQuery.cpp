#include "platform/ui/UiQuery.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"

namespace pf {

namespace {

const PointerHandler* ControlHandler(const Object& object) {
    for (auto& c : object.components())
        if (auto* handler = dynamic_cast<const PointerHandler*>(c.get()); handler && c->enabled())
            return handler;
    return nullptr;
}

/// Calls `visit` for every shown object of the running canvases, with its rectangle on screen.
template <class Visit> void ForEachShown(const World& world, Visit visit) {
    const UiSystem* ui = UiSystem::Of(world);
    if (!ui) return;
    for (const Canvas* canvas : ui->Canvases())
        canvas->Walk([&](const UiNode& node) {
            visit(*node.object, canvas->CanvasToScreenRect(node.frame.CanvasBounds()));
        });
}

} // namespace

std::vector<ShownControl> ShownControls(const World& world) {
    std::vector<ShownControl> shown;
    ForEachShown(world, [&](Object& object, const Rect& rect) {
        if (const PointerHandler* handler = ControlHandler(object))
            shown.push_back({&object, object.name, rect, handler->Interactable()});
    });
    return shown;
}

std::vector<ShownLabel> ShownLabels(const World& world) {
    std::vector<ShownLabel> shown;
    ForEachShown(world, [&](Object& object, const Rect& rect) {
        for (Label* label : object.GetAll<Label>())
            if (label->enabled()) shown.push_back({&object, object.name, rect, label->text()});
    });
    return shown;
}

Object* FindShownControl(const World& world, std::string_view name) {
    Object* found = nullptr;
    ForEachShown(world, [&](Object& object, const Rect&) {
        if (object.name == name && ControlHandler(object)) found = &object;
    });
    return found;
}

bool IsCovered(const World& world, const Object& control) {
    const UiSystem* ui = UiSystem::Of(world);
    if (!ui) return true;
    Object* top = ui->HitTest(ScreenCenter(control));
    return !top || UiSystem::ControlOf(top) == nullptr || &UiSystem::ControlOf(top)->object() != &control;
}

Vec2 ScreenCenter(const Object& control) {
    const Canvas* canvas = Canvas::Above(control);
    if (!canvas) return Vec2(0);
    RectFrame frame = RectFrame::Of(control);
    return canvas->CanvasToScreen(Vec2(frame.placement.Apply(Vec3(frame.rect().center(), 0))));
}

} // namespace pf
