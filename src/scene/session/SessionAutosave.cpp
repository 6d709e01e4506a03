// The autosave's indicator: a small pill under the checkpoint distance, a softly pulsing clock and one
// word. It takes no touches, so that play goes on under it.
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionDivePanels.h"
#include "scene/session/SessionScene.h"
#include "session/coins/PlayOnShow.h"
#include "session/dive/SessionHandler.h"

namespace delvari {
namespace {

constexpr pf::Vec2 pillSize{92, 28};
constexpr pf::Vec2 iconSize{18, 18};
constexpr float margin = 10;
constexpr float textSize = 13;
constexpr float pulseSeconds = 1.2f, faintest = 0.35f;

void Pulse(pf::Object& pill) {
    pf::AnimationClip clip;
    clip.Add("Icon", pf::Property::Alpha,
             {{0, 1.0f, pf::Ease::InOutQuad},
              {pulseSeconds / 2, faintest, pf::Ease::InOutQuad},
              {pulseSeconds, 1.0f}});
    clip.loop = true;
    pill.Add<pf::Animator>().AddState("show", std::move(clip));
    pill.Add<PlayOnShow>();
}

} // namespace

void BuildAutosaveIndicator(SessionScene& scene) {
    // At the left of the strip above the menu bar, clear of the cards that come with a found gem.
    auto& frame = theme::Frame(*scene.canvas, "AutosaveIndicator", "ui/panel_dark",
                               {{0, 0}, {0, 0}, {0, 0.5f}, {margin, thumbStripMiddle}, pillSize});
    frame.raycastTarget = false;
    auto& pill = frame.object();
    auto& icon =
        theme::Picture(pill, "Icon", "icons/clock", theme::At({0, 0.5f}, {17, 0}, iconSize), theme::gold);
    icon.raycastTarget = false;
    theme::Text(pill, "Text", "Saving...", {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-34, 0}}, textSize,
                theme::cream, pf::HAlign::Left);
    Pulse(pill);
    pill.SetActive(false);
    scene.session->autosavingScreenPanel_async = &pill;
}

} // namespace delvari
