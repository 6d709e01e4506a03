#include "session/tutorial/TutorialShade.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace delvari {
namespace {

constexpr float fingertipDepth = 0.3f; ///< Of a target's height, how far into it the hand points.

/// The canvas rectangle that holds every shown target; false when none shows.
bool Bounds(const std::vector<pf::Ref<pf::Object>>& targets, pf::Vec2& min, pf::Vec2& max) {
    bool any = false;
    for (const auto& target : targets) {
        if (!target || !target->activeInHierarchy()) continue;
        const pf::Rect r = pf::RectFrame::Of(*target).CanvasBounds();
        min = any ? glm::min(min, r.min()) : r.min();
        max = any ? glm::max(max, r.max()) : r.max();
        any = true;
    }
    return any;
}

/// Pulls the opening `lo`..`hi` back off the targets' shown neighbours (the other children of their
/// parents), so that its margin lights none of theirs: a neighbour beside the targets stops it at its
/// near edge.
void KeepOffNeighbours(const std::vector<pf::Ref<pf::Object>>& targets, pf::Vec2 min, pf::Vec2 max,
                       pf::Vec2& lo, pf::Vec2& hi) {
    auto isTarget = [&](const pf::Object* o) {
        for (const auto& t : targets)
            if (t.get() == o) return true;
        return false;
    };
    for (const auto& target : targets) {
        if (!target || !target->parent()) continue;
        for (const pf::Object* other : target->parent()->children()) {
            if (isTarget(other) || !other->activeInHierarchy() || !other->Get<pf::RectTransform>()) continue;
            const pf::Rect r = pf::RectFrame::Of(*other).CanvasBounds();
            for (int axis = 0; axis < 2; ++axis) {
                const int across = 1 - axis;
                if (r.max()[across] <= lo[across] || r.min()[across] >= hi[across]) continue;
                if (r.max()[axis] <= min[axis]) lo[axis] = std::max(lo[axis], r.max()[axis]);
                if (r.min()[axis] >= max[axis]) hi[axis] = std::min(hi[axis], r.min()[axis]);
            }
        }
    }
}

} // namespace

void TutorialShade::Place(std::size_t piece, pf::Vec2 min, pf::Vec2 max) {
    if (piece >= pieces.size() || !pieces[piece]) return;
    auto& rect = *pieces[piece];
    rect.anchorMin = rect.anchorMax = pf::Vec2(0);
    rect.anchoredPosition = min + rect.pivot * (max - min);
    rect.sizeDelta = glm::max(max - min, pf::Vec2(0));
}

bool TutorialShade::Around(pf::Vec2& min, pf::Vec2& max, pf::Vec2& lo, pf::Vec2& hi) const {
    if (!Bounds(targets, min, max)) return false;
    lo = min - pf::Vec2(margin), hi = max + pf::Vec2(margin);
    if (kind == Kind::Focus) KeepOffNeighbours(targets, min, max, lo, hi);
    return true;
}

bool TutorialShade::ShadedAlready(pf::Vec2 lo, pf::Vec2 hi) const {
    if (!object().parent()) return false;
    for (const pf::Object* sibling : object().parent()->children()) {
        const auto* other = sibling->Get<TutorialShade>();
        pf::Vec2 min, max, open, shut;
        if (!other || other == this || other->kind != Kind::Focus || !sibling->activeInHierarchy() ||
            !other->Around(min, max, open, shut))
            continue;
        const bool apart = hi.x <= open.x || lo.x >= shut.x || hi.y <= open.y || lo.y >= shut.y;
        if (apart) return true;
    }
    return false;
}

void TutorialShade::LateUpdate() {
    auto* own = object().Get<pf::RectTransform>();
    pf::Vec2 min, max, lo, hi;
    if (!own || !Around(min, max, lo, hi)) return;
    const pf::Rect whole = own->CanvasRect();
    if (kind == Kind::Cover && ShadedAlready(min, max)) hi = lo; // nothing more to darken
    min -= whole.min();
    max -= whole.min();
    lo -= whole.min();
    hi -= whole.min();
    if (kind == Kind::Cover) return Place(0, lo, hi);
    if (kind == Kind::Point) {
        const float bob = bobHeight * (0.5f + 0.5f * std::sin(static_cast<float>(time().time) * bobSpeed));
        const pf::Vec2 size = pieces.empty() || !pieces[0] ? pf::Vec2(0) : pieces[0]->Size();
        // The fingertip rests on the target's upper part, so that it points at that and not at what lies
        // just above it.
        const float onTarget = (max.y - min.y) * fingertipDepth;
        const pf::Vec2 foot((min.x + max.x) / 2 - size.x / 2, max.y - onTarget + bob);
        return Place(0, foot, foot + size);
    }
    const pf::Vec2 top(whole.w, whole.h);
    Place(0, {0, 0}, {lo.x, top.y});
    Place(1, {hi.x, 0}, top);
    Place(2, {lo.x, 0}, {hi.x, lo.y});
    Place(3, {lo.x, hi.y}, {hi.x, top.y});
}

} // namespace delvari
