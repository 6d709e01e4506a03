#include "session/tutorial/TutorialShade.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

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

} // namespace

void TutorialShade::Place(std::size_t piece, pf::Vec2 min, pf::Vec2 max) {
    if (piece >= pieces.size() || !pieces[piece]) return;
    auto& rect = *pieces[piece];
    rect.anchorMin = rect.anchorMax = pf::Vec2(0);
    rect.anchoredPosition = min + rect.pivot * (max - min);
    rect.sizeDelta = glm::max(max - min, pf::Vec2(0));
}

void TutorialShade::LateUpdate() {
    auto* own = object().Get<pf::RectTransform>();
    pf::Vec2 min, max;
    if (!own || !Bounds(targets, min, max)) return;
    const pf::Rect whole = own->CanvasRect();
    min -= whole.min();
    max -= whole.min();
    const pf::Vec2 m(margin);
    if (kind == Kind::Cover) return Place(0, min - m, max + m);
    if (kind == Kind::Point) {
        const float bob = bobHeight * (0.5f + 0.5f * std::sin(static_cast<float>(time().time) * bobSpeed));
        const pf::Vec2 size = pieces.empty() || !pieces[0] ? pf::Vec2(0) : pieces[0]->Size();
        // The fingertip rests on the target's upper part, so that it points at that and not at what lies
        // just above it.
        const float onTarget = (max.y - min.y) * fingertipDepth;
        const pf::Vec2 foot((min.x + max.x) / 2 - size.x / 2, max.y - onTarget + bob);
        return Place(0, foot, foot + size);
    }
    const pf::Vec2 lo = min - m, hi = max + m, top(whole.w, whole.h);
    Place(0, {0, 0}, {lo.x, top.y});
    Place(1, {hi.x, 0}, top);
    Place(2, {lo.x, 0}, {hi.x, lo.y});
    Place(3, {lo.x, hi.y}, {hi.x, top.y});
}

} // namespace delvari
