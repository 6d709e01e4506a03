// The card that tells of a found gem, the same in both loops.
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/panels/Panels.h"

namespace delvari {
namespace {

constexpr pf::Vec2 summarySize{210, 86};
constexpr float edgeGap = 4;   ///< Between its right edge and the screen's, at rest.
constexpr float popDrift = 10; ///< How far left of its rest it stands while shown.
constexpr float summaryPop = 0.3f, summaryHold = 1.8f, summaryShrink = 0.25f, popScale = 0.6f;

/// It rests just inside the right edge, pops up a little left of there when shown, then shrinks away back
/// exactly to its rest: whole on the screen all the while.
void AnimateSummary(pf::Object& summary) {
    // Offsets from its place, which its anchored position holds.
    constexpr float rest = 0, shown = rest - popDrift;
    constexpr float gone = summaryPop + summaryHold + summaryShrink;
    pf::AnimationClip clip;
    clip.Add("", pf::Property::PositionX,
             {{0, shown}, {summaryPop + summaryHold, shown}, {gone, rest, pf::Ease::InQuad}});
    clip.Add("", pf::Property::Scale,
             {{0, popScale, pf::Ease::OutBack},
              {summaryPop, 1},
              {summaryPop + summaryHold, 1, pf::Ease::InQuad},
              {gone, 0}});
    theme::AnimateOnShow(summary, std::move(clip));
}

} // namespace

GemSummary BuildGemSummary(pf::Object& canvas, float top) {
    const theme::Place place{{1, 1}, {1, 1}, {0, 1}, {-summarySize.x - edgeGap, top}, summarySize};
    auto& panel = theme::Frame(canvas, "GemSummary", "ui/panel_dark", place);
    panel.raycastTarget = false;
    auto& summary = panel.object();
    GemSummary made{&summary};
    made.title = &theme::Text(summary, "Title", "", theme::Row(1, -19, 28, 10), 22, theme::cream);
    made.rarity =
        &theme::Text(summary, "Rarity", "", theme::Row(1, -44, 22, 10), 16, theme::teal, pf::HAlign::Left);
    made.size = &theme::Text(summary, "Size", "", theme::Row(1, -44, 22, 10), 16, theme::lilacLight,
                             pf::HAlign::Right);
    made.value = &theme::Text(summary, "Value", "", theme::Row(1, -68, 26, 10), 22, theme::gold);
    AnimateSummary(summary);
    summary.SetActive(false);
    return made;
}

} // namespace delvari
