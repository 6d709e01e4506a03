// The card that tells of a found gem, the same in both loops.
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/panels/Panels.h"
#include "session/coins/PlayOnShow.h"

namespace delvari {
namespace {

constexpr pf::Vec2 summarySize{210, 86};
constexpr float summaryShift = summarySize.x + 14; ///< From its rest beyond the right edge into view.
constexpr float summarySlide = 0.3f, summaryHold = 1.8f;

/// It rests just beyond the right edge, slides in when shown and back exactly to its rest.
void AnimateSummary(pf::Object& summary) {
    pf::AnimationClip clip;
    clip.Add("", pf::Property::PositionX,
             {{0, -1},
              {summarySlide, -summaryShift, pf::Ease::OutBack},
              {summarySlide + summaryHold, -summaryShift},
              {2 * summarySlide + summaryHold, 0, pf::Ease::InQuad}});
    summary.Add<pf::Animator>().AddState("show", std::move(clip));
    summary.Add<PlayOnShow>();
}

} // namespace

GemSummary BuildGemSummary(pf::Object& canvas, float top) {
    const theme::Place place{{1, 1}, {1, 1}, {0, 1}, {0, top}, summarySize};
    auto& panel = theme::Frame(canvas, "GemSummary", "ui/panel_dark", place);
    panel.raycastTarget = false;
    auto& summary = panel.object();
    GemSummary made{&summary};
    made.title = &theme::Text(summary, "Title", "", theme::Row(1, -19, 28, 10), 22, theme::cream);
    made.rarity =
        &theme::Text(summary, "Rarity", "", theme::Row(1, -44, 22, 10), 16, theme::teal, pf::HAlign::Left);
    made.size =
        &theme::Text(summary, "Size", "", theme::Row(1, -44, 22, 10), 16, theme::lilac, pf::HAlign::Right);
    made.value = &theme::Text(summary, "Value", "", theme::Row(1, -68, 26, 10), 22, theme::gold);
    AnimateSummary(summary);
    summary.SetActive(false);
    return made;
}

} // namespace delvari
