#pragma once
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Canvas;
class Graphic;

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

/// A graphic as the screen paints it.
struct PaintedGraphic {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    /// The widget it belongs to: the control it is part of, or its own object when it is part of none. A
    /// scroll view holds widgets of its own and is not theirs.
    Object* widget = nullptr;
    bool partOfControl = false;
    int order = 0;            ///< Its place in the painting: a higher one lies on top.
    Rect rect;                ///< What it paints, as pixels from the screen's top left.
    std::optional<Rect> clip; ///< In pixels; nothing outside it shows or takes touches.
    float alpha = 1;          ///< Its opacity as painted.
    bool blocksTouches = false;
    /// It shuts from sight what lies under it: a picture that is no part of a control, either mostly opaque
    /// or a shade (a plain fill that blocks touches) however dark.
    bool hides = false;

    /// Whether it paints a screen point: on its rectangle as laid out, turned as it is, and inside its clip.
    bool Paints(Vec2 screen) const;

    const Canvas* canvas = nullptr;
    RectFrame frame; ///< Where it is laid out on its canvas.
    Rect local;      ///< What it paints in the frame's own space.
};

/// Every graphic of the running canvases that paints something, in the order the screen is painted.
std::vector<PaintedGraphic> PaintedGraphics(const World& world);
/// The boxes of a painted text's glyphs, as pixels from the screen's top left; none for a picture.
std::vector<Rect> GlyphRects(const PaintedGraphic& text);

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
