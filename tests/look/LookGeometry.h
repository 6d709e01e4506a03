#pragma once
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

/// Rectangles of the screen, in pixels from its top left, and the tree of objects, as the look check needs
/// them.
namespace delvari::testing {

using pf::Rect;
using pf::Vec2;

/// An object's names from its canvas down, as a developer finds it in the scene.
inline std::string PathOf(const pf::Object& object) {
    std::string path = object.name;
    for (const pf::Object* o = &object; !o->Get<pf::Canvas>() && o->parent();) {
        o = o->parent();
        path = o->name + "/" + path;
    }
    return path;
}

inline bool IsBelow(const pf::Object& object, const pf::Object& above) {
    for (const pf::Object* o = object.parent(); o; o = o->parent())
        if (o == &above) return true;
    return false;
}

/// The deepest object that all of them are, or lie below.
inline const pf::Object& CommonAncestor(const std::vector<const pf::Object*>& objects) {
    const pf::Object* common = objects.front();
    for (const pf::Object* o : objects)
        while (common->parent() && o != common && !IsBelow(*o, *common))
            common = common->parent();
    return *common;
}

inline std::string Where(const Rect& r) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", r.x, r.y, r.w, r.h);
}

inline std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect::FromMinMax(lo, hi);
}

inline Rect Bounds(const std::vector<Rect>& rects) {
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Rect& r : rects)
        lo = glm::min(lo, r.min()), hi = glm::max(hi, r.max());
    return Rect::FromMinMax(lo, hi);
}

inline bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

inline bool InAny(const std::vector<Rect>& rects, Vec2 p) {
    return std::any_of(rects.begin(), rects.end(), [p](const Rect& r) { return r.Contains(p); });
}

struct Edge {
    const char* side;
    float pixels;
};
/// The edge of the view a rectangle runs furthest past, if it runs past one by more than half a pixel.
inline std::optional<Edge> PastEdge(const Rect& r, const Rect& view) {
    constexpr float unseen = 0.5f;
    const Edge edges[] = {{"left", view.x - r.x},
                          {"right", r.max().x - view.max().x},
                          {"top", view.y - r.y},
                          {"bottom", r.max().y - view.max().y}};
    const Edge* worst = std::max_element(std::begin(edges), std::end(edges),
                                         [](const Edge& a, const Edge& b) { return a.pixels < b.pixels; });
    if (worst->pixels <= unseen) return std::nullopt;
    return *worst;
}

/// The points of a sampled area, and the rectangle around them.
struct Spread {
    Vec2 lo{INFINITY}, hi{-INFINITY};
    int points = 0;
    void Add(Vec2 p, float cell) {
        lo = glm::min(lo, p - cell / 2), hi = glm::max(hi, p + cell / 2);
        ++points;
    }
    void Add(const Spread& other) {
        lo = glm::min(lo, other.lo), hi = glm::max(hi, other.hi);
        points += other.points;
    }
    Rect rect() const { return Rect::FromMinMax(lo, hi); }
};

/// Calls `visit` for the middle of every `cell`-wide square of a rectangle.
template <class Visit> void ForEachPoint(const Rect& r, float cell, Visit visit) {
    for (float y = r.y + cell / 2; y < r.max().y; y += cell)
        for (float x = r.x + cell / 2; x < r.max().x; x += cell)
            visit(Vec2(x, y));
}

} // namespace delvari::testing
