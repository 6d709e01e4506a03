/*
 * Paints the world's running stages into the display and keeps the lists of what can be drawn.
 * Draw goes through the stages in order; for each, the visible items write into one shared
 * DrawList, which Flush hands to the device with the transform for that camera or canvas. Without
 * a device the same path runs and only counts batches. Registered items are held by plain pointer,
 * so they must be unregistered before they are destroyed.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/GlDevice.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace pf {

namespace {

template <class T> struct Entry {
    T* item;
    std::uint64_t order; ///< Registration.
};

const Color Bars = Color::Hex(0x000000);

/// Takes the rectangle `min`..`max` of a space onto clip space: scale, then offset.
Vec4 Fit(Vec2 min, Vec2 max) {
    // For 0..10 the scale is 0.2 and the offset -1, so 0 lands on -1 and 10 on 1. The lower limit
    // on the extent avoids a division by zero for an empty rectangle.
    const Vec2 scale = 2.0f / glm::max(max - min, Vec2(1e-6f));
    const Vec2 offset = -(min + max) * 0.5f * scale;
    return {scale.x, scale.y, offset.x, offset.y};
}

} // namespace

std::vector<const Stage*> StagesInDrawOrder(const World& world) {
    std::vector<const Stage*> order;
    // Two passes, so that stages with a camera come first while each group keeps the world's own
    // order. Suspended stages are left out.
    for (bool withCamera : {true, false})
        for (auto& stage : world.stages())
            if (!stage->suspended() && (Camera::Of(*stage) != nullptr) == withCamera)
                order.push_back(stage.get());
    return order;
}

struct Renderer::Impl {
    std::vector<Entry<Drawable>> drawables;
    std::vector<Entry<Overlay>> overlays;
    std::uint64_t nextOrder = 0;
    std::vector<Entry<Drawable>> sorted; ///< This stage's visible drawables, kept to spare allocations.
    GlDevice::Masks masks;
    DrawList list;
    Display* display = nullptr;
    std::unique_ptr<GlDevice> device;
    std::string error;
    GraphicsFacts graphics;

    // Dereferences `display`, so call it only while a device exists.
    GlDevice::Rect Window() const { return {0, 0, display->width(), display->height()}; }
    GlDevice::Rect View(const Screen& screen) const;
    int Flush(Art& art, GlDevice::Rect view, Vec4 transform);
    int DrawWorld(Art& art, const Stage& stage, const Camera& camera, GlDevice::Rect view);
    int DrawOverlays(Art& art, const Stage& stage, GlDevice::Rect view);
};

Renderer::Renderer(World& world, Art& art, Font& font)
    : impl_(std::make_unique<Impl>()), world_(&world), art_(&art), font_(&font) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Renderer::~Renderer() = default;

void Renderer::SetDisplay(Display* display) {
    // The old device goes first, while its display and context still exist. If the new one reports
    // an error it is dropped again, and drawing falls back to counting.
    impl_->device.reset();
    impl_->display = display;
    impl_->error.clear();
    if (!display) return;
    impl_->device = std::make_unique<GlDevice>();
    impl_->graphics = GlDevice::Facts();
    if (impl_->device->error().empty()) return;
    impl_->error = impl_->device->error();
    world_->log.Error(impl_->error);
    impl_->device.reset();
}

const std::string& Renderer::error() const { return impl_->error; }

const GraphicsFacts& Renderer::graphics() const { return impl_->graphics; }

GlDevice::Rect Renderer::Impl::View(const Screen& screen) const {
    // The screen counts window pixels from the top; a high-density drawable may have more of them.
    const float scale =
        display && screen.width > 0 ? static_cast<float>(display->width()) / screen.width : 1.0f;
    const auto px = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    // The y coordinate is turned to count from the bottom. In a screen 600 high, a view at 20 from
    // the top and 500 high starts at 80, or at 160 on a drawable with twice the pixels.
    return {px(screen.viewX), px(screen.height - screen.viewY - screen.viewHeight), px(screen.viewWidth),
            px(screen.viewHeight)};
}

int Renderer::Impl::Flush(Art& art, GlDevice::Rect view, Vec4 transform) {
    if (!device) return static_cast<int>(list.batches().size());
    // Drawing may have rasterised pictures or glyphs just now.
    device->SyncPages(art.pages());
    return device->Flush(list, view, transform, masks);
}

int Renderer::Impl::DrawWorld(Art& art, const Stage& stage, const Camera& camera, GlDevice::Rect view) {
    sorted.clear();
    for (auto& entry : drawables)
        if (entry.item->DrawStage() == &stage && entry.item->Visible()) sorted.push_back(entry);
    // std::sort does not keep equal elements in order, so the registration number settles ties;
    // without it, items on the same layer and order could swap places between frames.
    std::sort(sorted.begin(), sorted.end(), [](const Entry<Drawable>& a, const Entry<Drawable>& b) {
        return std::tuple(a.item->SortLayer(), a.item->SortOrder(), a.order) <
               std::tuple(b.item->SortLayer(), b.item->SortOrder(), b.order);
    });
    list.Clear();
    for (auto& entry : sorted)
        entry.item->Draw(list);
    const auto shown = camera.DrawnView();
    return Flush(art, view, Fit(shown.min, shown.max));
}

int Renderer::Impl::DrawOverlays(Art& art, const Stage& stage, GlDevice::Rect view) {
    // Overlays on canvases of one size share a list, so their batches can merge.
    int calls = 0;
    Vec2 canvas{-1};
    list.Clear();
    for (auto& entry : overlays) {
        Overlay& overlay = *entry.item;
        if (overlay.DrawStage() != &stage || !overlay.Visible()) continue;
        // The list is flushed whenever the canvas size changes, because one flush has one
        // transform. Overlays stay in registration order, so sizes A, A, B, A take three flushes,
        // not two: grouping both runs of A would change what lies on top.
        if (overlay.CanvasSize() != canvas && !list.batches().empty()) {
            calls += Flush(art, view, Fit(Vec2(0), canvas));
            list.Clear();
        }
        canvas = overlay.CanvasSize();
        overlay.Draw(list);
    }
    // The last run has no following overlay to trigger its flush.
    if (!list.batches().empty()) calls += Flush(art, view, Fit(Vec2(0), canvas));
    return calls;
}

Renderer::Stats Renderer::Draw() {
    const auto start = std::chrono::steady_clock::now();
    Stats stats;
    const Screen& screen = world_->screen;
    // The whole window is cleared first, so what lies outside the view shows as bars.
    if (impl_->device) impl_->device->Clear(impl_->Window(), Bars);
    const auto view = impl_->View(screen);
    for (const Stage* stage : StagesInDrawOrder(*world_)) {
        if (const Camera* camera = Camera::Of(*stage)) {
            if (impl_->device) impl_->device->Clear(view, camera->background);
            stats.drawCalls += impl_->DrawWorld(*art_, *stage, *camera, view);
        }
        stats.drawCalls += impl_->DrawOverlays(*art_, *stage, view);
    }
    stats.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

std::vector<Overlay*> Renderer::OverlaysInDrawOrder() const {
    std::vector<Overlay*> drawn;
    // Applies the same stage order and visibility test as Draw and DrawOverlays; change them
    // together, or this list no longer matches what is painted.
    for (const Stage* stage : StagesInDrawOrder(*world_))
        for (auto& entry : impl_->overlays)
            if (entry.item->DrawStage() == stage && entry.item->Visible()) drawn.push_back(entry.item);
    return drawn;
}

void Renderer::Register(Drawable& d) {
    auto& all = impl_->drawables;
    // Registering twice has no effect and keeps the first place in the order. Unregistering and
    // registering again takes a new number, which moves the item behind its equals.
    if (std::none_of(all.begin(), all.end(), [&](auto& e) { return e.item == &d; }))
        all.push_back({&d, impl_->nextOrder++});
}

void Renderer::Unregister(Drawable& d) {
    std::erase_if(impl_->drawables, [&](auto& e) { return e.item == &d; });
}

void Renderer::Register(Overlay& o) {
    auto& all = impl_->overlays;
    if (std::none_of(all.begin(), all.end(), [&](auto& e) { return e.item == &o; }))
        all.push_back({&o, impl_->nextOrder++});
}

void Renderer::Unregister(Overlay& o) {
    std::erase_if(impl_->overlays, [&](auto& e) { return e.item == &o; });
}

void Renderer::Register(GroundMask& mask) { impl_->masks[mask.id()] = &mask; }

void Renderer::Unregister(GroundMask& mask) {
    impl_->masks.erase(mask.id());
    // The device is told as well, since it is keyed by the same id apart from `masks`.
    if (impl_->device) impl_->device->ForgetMask(mask.id());
}

void Renderer::Finish() {
    if (impl_->device) impl_->device->Finish();
}

Pixels Renderer::Capture(Stats* stats) {
    // The statistics are filled in even without a device, when the returned pixels are empty.
    const Stats drawn = Draw();
    if (stats) *stats = drawn;
    if (!impl_->device) return {};
    const int width = impl_->display->width(), height = impl_->display->height();
    return Pixels{width, height, impl_->device->Read(width, height)};
}

} // namespace pf
