#pragma once
#include "platform/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// A control on screen as a player sees it: its object's name, its rectangle in pixels from the screen's
/// top left, and whether it answers.
struct ShownControl {
    Object* object = nullptr;
    std::string name;
    Rect rect;
    bool interactable = true;
};

struct ShownLabel {
    Object* object = nullptr;
    std::string name;
    Rect rect;
    std::string text;
};

/// The controls (buttons, sliders, sticks, scroll views and other pointer handlers) of running canvases,
/// in drawing order.
std::vector<ShownControl> ShownControls(const World& world);
std::vector<ShownLabel> ShownLabels(const World& world);
/// The last drawn (top-most) shown control of that name, or null.
Object* FindShownControl(const World& world, std::string_view name);
/// Whether a tap at the control's centre would miss it: another raycast target lies above its centre, or
/// nothing there takes touches at all (it is clipped away or has no target of its own).
bool IsCovered(const World& world, const Object& control);
/// The control's centre in pixels from the screen's top left.
Vec2 ScreenCenter(const Object& control);

} // namespace pf
