/*
 * Records where an object has been and draws that path as a strip of quads whose width and colour
 * change with age. LateUpdate drops the points past their time and adds one when the object has
 * moved far enough. Draw copies them to ribbon_, adds the current head and builds one quad between
 * each two neighbours. points_ stays in order of birth, which both dropping and drawing rely on.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace pf {

namespace {

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Vec2 Flat(Vec3 p) { return {p.x, p.y}; }

} // namespace

void TrailRenderer::OnEnable() {
    DrawnComponent::OnEnable();
    // Otherwise the ribbon would join the place where the object was disabled to the one where it
    // returns.
    points_.clear();
}

void TrailRenderer::DropOld(double now) {
    // The first young point ends the search, since all behind it are younger. With none, the whole
    // list is erased.
    auto young =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
    points_.erase(points_.begin(), young);
}

void TrailRenderer::LateUpdate() {
    const double now = stage().time;
    DropOld(now);
    // Tested after dropping, so that a ribbon no longer fed still runs out.
    if (!emitting) return;
    const Vec2 at = Flat(object().position());
    if (points_.empty() || glm::distance(points_.back().position, at) >= minVertexDistance)
        points_.push_back({at, now});
}

bool TrailRenderer::Visible() const { return DrawnComponent::Visible() && !points_.empty(); }

void TrailRenderer::GatherRibbon() {
    ribbon_.assign(points_.begin(), points_.end());
    if (ribbon_.empty()) return;
    const Point head{Flat(object().DrawAffine().t), stage().time};
    // The object can be short of minVertexDistance from its last kept point, and the head closes
    // that gap for this drawing only. The small threshold avoids a segment of no length.
    if (emitting && glm::distance(ribbon_.back().position, head.position) > 1e-4f) ribbon_.push_back(head);
}

void TrailRenderer::Draw(DrawList& list) {
    if (!renderer()) return;
    GatherRibbon();
    if (ribbon_.size() < 2) return;
    const Sprite* picture = sprite.empty() ? nullptr : renderer()->art().Get(sprite);
    const Sprite& texture = picture ? *picture : renderer()->art().White();
    const double now = stage().time;
    const std::size_t segments = ribbon_.size() - 1;
    auto quads = list.Quads(texture.atlas, material, segments);
    // Each point's two edge vertices: the ribbon's width across the way it runs there.
    const auto edges = [&](std::size_t i, Vertex* right, Vertex* left) {
        const Point& p = ribbon_[i];
        // The direction runs from the previous point to the next, so two quads that meet at a
        // point share the same edge. The first and last points stand in for their missing
        // neighbour.
        const Vec2 along = ribbon_[std::min(i + 1, segments)].position - ribbon_[i > 0 ? i - 1 : 0].position;
        const float length = glm::length(along);
        // A quarter turn to the left: (1, 0) gives (0, 1). Neighbours in the same place would
        // divide by zero, so up is taken.
        const Vec2 across = length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0, 1);
        const float age = time > 0 ? Clamp01(static_cast<float>((now - p.born) / time)) : 1.0f;
        const float half = Lerp(startWidth, endWidth, age) / 2;
        const std::uint32_t rgba = PackColor(Mix(startColor, endColor, age));
        const float u = Lerp(texture.uvMin.x, texture.uvMax.x, static_cast<float>(i) / segments);
        *right = Vertex{p.position - across * half, {u, texture.uvMax.y}, rgba};
        *left = Vertex{p.position + across * half, {u, texture.uvMin.y}, rgba};
    };
    for (std::size_t s = 0; s < segments; ++s) {
        Vertex* four = &quads[4 * s];
        // The corners go round the quad: right and left of the older point are 0 and 3, of the
        // newer one 1 and 2.
        edges(s, &four[0], &four[3]);
        edges(s + 1, &four[1], &four[2]);
    }
}

} // namespace pf
