/*
 * Reports what the interface shows and where, mostly in screen rectangles. PaintedGraphics walks
 * the canvases in paint order and records each visible graphic with its opacity, clip and owning
 * control, which PaintedGraphic::Paints and GlyphRects then refine to points and glyphs. The
 * control and label queries share ForEachShown, which visits the interface system's own canvases
 * instead. IsCovered relies on that system's hit test at the point ScreenCenter gives.
 */
#include "platform/ui/UiQuery.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"

namespace pf {

namespace {

const PointerHandler* ControlHandler(const Object& object) {
    // The first enabled handler in component order wins; a disabled one is passed over, so an
    // object with no other counts as no control.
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

/// The object of the control an object is part of, short of its canvas: a scroll view, which clips the
/// widgets it holds, is none of theirs.
Object* WidgetControl(Object& object) {
    // The nearest control upwards wins, starting with the object itself: a label inside a button
    // inside a scroll view belongs to the button. The loop ends at a canvas before looking at that
    // object's components.
    for (Object* o = &object; o && !o->Get<Canvas>(); o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<const PointerHandler*>(c.get()) && !dynamic_cast<const RectMask*>(c.get()) &&
                c->enabled())
                return o;
    return nullptr;
}

/// The canvases in the order the screen paints them; the interface's own order when nothing paints.
std::vector<const Canvas*> CanvasesAsPainted(const World& world) {
    std::vector<const Canvas*> canvases;
    if (const Renderer* renderer = Renderer::Of(world)) {
        for (const Overlay* overlay : renderer->OverlaysInDrawOrder())
            if (auto* canvas = dynamic_cast<const Canvas*>(overlay)) canvases.push_back(canvas);
    } else if (const UiSystem* ui = UiSystem::Of(world)) {
        for (const Canvas* canvas : ui->Canvases())
            canvases.push_back(canvas);
    }
    return canvases;
}

float Opacity(const Graphic& graphic, float alpha) {
    // The factors multiply: a colour at 0.5, a tint at 0.5 and a node at 0.8 give 0.2. An empty
    // label counts as invisible whatever its colour.
    if (auto* image = dynamic_cast<const Image*>(&graphic)) return image->color.a * image->tint.a * alpha;
    if (auto* label = dynamic_cast<const Label*>(&graphic))
        return label->text().empty() ? 0 : label->style().color.a * alpha;
    return alpha;
}

/// A picture that shuts from sight what it is painted over: mostly opaque, or a shade (a plain fill that
/// blocks touches) however dark.
bool Hides(const PaintedGraphic& painted) {
    constexpr float opaque = 0.6f, shade = 0.2f;
    auto* image = dynamic_cast<Image*>(painted.graphic);
    if (!image || painted.partOfControl || image->type == Image::Type::Filled) return false;
    // At an alpha of 0.3, a plain fill that blocks touches hides what is beneath it, but one with
    // a sprite does not.
    return painted.alpha >= opaque ||
           (image->sprite.empty() && painted.blocksTouches && painted.alpha >= shade);
}

} // namespace

std::vector<PaintedGraphic> PaintedGraphics(const World& world) {
    std::vector<PaintedGraphic> painted;
    int order = 0;
    for (const Canvas* canvas : CanvasesAsPainted(world))
        canvas->Walk([&](const UiNode& node) {
            // Counts objects, not graphics, and runs on from one canvas to the next: graphics on
            // the same object share a number, and objects that paint nothing leave gaps.
            ++order;
            for (auto& c : node.object->components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                if (!graphic || !graphic->enabled()) continue;
                PaintedGraphic p{node.object, graphic};
                Object* control = WidgetControl(*node.object);
                p.widget = control ? control : node.object;
                p.partOfControl = control != nullptr;
                p.order = order;
                Rect local = node.frame.rect();
                // A picture that keeps its shape may paint less than its rectangle, so the bounds
                // are narrowed before they are turned into screen space.
                if (auto* image = dynamic_cast<Image*>(graphic)) local = image->Painted(local);
                p.rect = canvas->CanvasToScreenRect(node.frame.CanvasBounds(local));
                p.canvas = canvas, p.frame = node.frame, p.local = local;
                if (node.clip) p.clip = canvas->CanvasToScreenRect(*node.clip);
                p.alpha = Opacity(*graphic, node.alpha);
                p.blocksTouches = graphic->raycastTarget && node.touchable;
                // Must follow the lines above, since Hides reads the alpha, the touch flag and
                // partOfControl from the entry.
                p.hides = Hides(p);
                if (p.alpha > 0) painted.push_back(p);
            }
        });
    return painted;
}

bool PaintedGraphic::Paints(Vec2 screen) const {
    // The screen rectangle and the clip rule out most points cheaply before the exact test in the
    // graphic's own space. An entry without a canvas is judged by these two alone.
    if (!rect.Contains(screen) || (clip && !clip->Contains(screen))) return false;
    // A turned graphic's screen rectangle holds the corners that its turn leaves bare.
    Vec2 at;
    return !canvas || (frame.CanvasToLocal(canvas->ScreenToCanvasLocal(screen), at) && local.Contains(at));
}

std::vector<Rect> GlyphRects(const PaintedGraphic& text) {
    auto* label = dynamic_cast<Label*>(text.graphic);
    const Canvas* canvas = Canvas::Above(*text.object);
    if (!label || !canvas) return {};
    const RectFrame frame = RectFrame::Of(*text.object);
    // Glyphs are placed from the rectangle's lower left corner, but the frame's origin is its
    // pivot, so each glyph is shifted by this corner.
    const Vec2 corner = frame.rect().min();
    std::vector<Rect> glyphs;
    for (const TextLayout::Glyph& glyph : label->Layout().glyphs)
        if (!glyph.outline)
            glyphs.push_back(canvas->CanvasToScreenRect(
                frame.CanvasBounds(Rect::FromMinMax(corner + glyph.min, corner + glyph.max))));
    return glyphs;
}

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
        // Each match overwrites the one before, so among controls of the same name the last one
        // visited is returned.
        if (object.name == name && ControlHandler(object)) found = &object;
    });
    return found;
}

bool IsCovered(const World& world, const Object& control) {
    const UiSystem* ui = UiSystem::Of(world);
    if (!ui) return true;
    // Only the centre is tested, so a control overlapped at its edges still counts as uncovered.
    // The hit must resolve to this very object; a hit on nothing counts as covered.
    Object* top = ui->HitTest(ScreenCenter(control));
    return !top || UiSystem::ControlOf(top) == nullptr || &UiSystem::ControlOf(top)->object() != &control;
}

Vec2 ScreenCenter(const Object& control) {
    const Canvas* canvas = Canvas::Above(control);
    if (!canvas) return Vec2(0);
    RectFrame frame = RectFrame::Of(control);
    // Uses the middle of the rectangle, not the pivot: a 100 by 40 element with its pivot at (0,
    // 0) is measured at (50, 20) in its own space.
    return canvas->CanvasToScreen(Vec2(frame.placement.Apply(Vec3(frame.rect().center(), 0))));
}

} // namespace pf
