/*
 * Walks an interface's object tree, passing frame, alpha, touchability and clip from parent to
 * child, and converts between screen pixels and canvas units. `Draw` uses the walk to collect the
 * graphics in the batcher, which hands them on regrouped at the end. The conversions all rest on
 * `PixelsPerUnit`, so they agree with each other as long as the view and `referenceSize` stay the
 * same.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace pf {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    // Holding the upper corner at or beyond the lower one gives rectangles that do not meet an
    // empty result, not a negative size: 0..10 and 20..30 become 20..20.
    Vec2 lo = glm::max(clip->min(), r.min()), hi = glm::max(lo, glm::min(clip->max(), r.max()));
    return Rect::FromMinMax(lo, hi);
}

} // namespace

bool UiNode::Holds(Vec2 canvasPoint) const {
    return (!clip || clip->Contains(canvasPoint)) && frame.Holds(canvasPoint);
}

Canvas* Canvas::Above(const Object& object) { return object.GetInParent<Canvas>(); }

float Canvas::PixelsPerUnit() const {
    const Screen& s = world().screen;
    // With the default reference size, a view of 1080 by 2400 gives min(3, 3.08) = 3, so the
    // canvas measures 360 by 800.
    float fit = std::min(s.viewWidth / referenceSize.x, s.viewHeight / referenceSize.y);
    // A view without size falls back to 1, because callers divide by this.
    return fit > 0 ? fit : 1;
}

Vec2 Canvas::CanvasSize() const {
    const Screen& s = world().screen;
    return Vec2(s.viewWidth, s.viewHeight) / PixelsPerUnit();
}

Vec2 Canvas::ScreenToCanvasLocal(Vec2 screen) const {
    const Screen& s = world().screen;
    // Screen y runs down and canvas y runs up. At scale 3 in a view 2400 high that starts at 0,
    // screen y 2100 becomes canvas y 100.
    return Vec2(screen.x - s.viewX, s.viewY + s.viewHeight - screen.y) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    const Screen& s = world().screen;
    float scale = PixelsPerUnit();
    return {s.viewX + p.x * scale, s.viewY + s.viewHeight - p.y * scale};
}

Rect Canvas::CanvasToScreenRect(const Rect& r) const {
    Vec2 topLeft = CanvasToScreen({r.x, r.max().y});
    float scale = PixelsPerUnit();
    return {topLeft.x, topLeft.y, r.w * scale, r.h * scale};
}

Vec2 Canvas::WorldToCanvasLocal(Vec3 world, const Camera& camera) const {
    return ScreenToCanvasLocal(camera.WorldToScreen(world));
}

bool Canvas::Shown() const { return isActiveAndEnabled() && !stage().suspended() && !object().destroying(); }

void Canvas::Walk(const std::function<void(const UiNode&)>& visit) const {
    if (!Shown()) return;
    UiNode root{&object(), RootFrame()};
    if (auto* fade = object().Get<Fade>(); fade && fade->isActiveAndEnabled()) {
        root.alpha = fade->alpha;
        root.touchable = fade->blocksTouches;
    }
    WalkFrom(root, visit);
}

void Canvas::WalkFrom(const UiNode& node, const std::function<void(const UiNode&)>& visit) const {
    visit(node);
    std::optional<Rect> clip = node.clip;
    if (auto* mask = node.object->Get<RectMask>(); mask && mask->enabled())
        clip = Intersect(clip, node.frame.CanvasBounds());
    for (Object* child : node.object->children()) {
        // A nested canvas is skipped with all below it: it registers and draws by itself, and
        // would otherwise be drawn twice.
        if (!child->activeInHierarchy() || child->Get<Canvas>()) continue;
        UiNode next{child, node.frame.Child(*child), node.alpha, node.touchable, clip};
        if (auto* fade = child->Get<Fade>(); fade && fade->enabled()) {
            // Fades multiply on the way down, so 0.5 inside 0.5 shows at 0.25. Once a fade lets
            // touches through, no fade below it can block them again.
            next.alpha *= fade->alpha;
            next.touchable = next.touchable && fade->blocksTouches;
        }
        WalkFrom(next, visit);
    }
}

void Canvas::Draw(DrawList& list) {
    batcher_.Begin();
    Walk([&](const UiNode& node) {
        for (auto& component : node.object->components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled()) {
                graphic->DrawIn(batcher_.scratch(), node);
                // Ended once per graphic, even for several on one object, so that each has its own
                // bounds to be sorted by.
                batcher_.EndGraphic(node.clip);
            }
    });
    batcher_.Flush(list);
}

void Canvas::OnEnable() {
    if (auto* renderer = Renderer::Of(world())) renderer->Register(*this);
    if (auto* events = UiSystem::Of(world())) events->Add(*this);
}

void Canvas::OnDisable() {
    if (auto* renderer = Renderer::Of(world())) renderer->Unregister(*this);
    if (auto* events = UiSystem::Of(world())) events->Remove(*this);
}

} // namespace pf
