// The saving indicators. The autosave's is a small pill above the menu bar, a softly pulsing clock and
// one word; it takes no touches, so that play goes on under it. The settings' save button
// shows the same clock on a card over a shade, which holds every touch while the game is written.
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionDivePanels.h"
#include "scene/session/SessionScene.h"
#include "session/dive/SessionHandler.h"

namespace delvari {
namespace {

constexpr pf::Vec2 pillSize{92, 28}, cardSize{252, 64};
constexpr pf::Vec2 iconSize{18, 18};
constexpr float margin = 10;
constexpr float textSize = 13, cardTextSize = 17;
constexpr float pulseSeconds = 1.2f, faintest = 0.35f;

/// The clock at `icon` under `holder` fades and returns while the holder shows.
void Pulse(pf::Object& holder, const std::string& icon) {
    pf::AnimationClip clip;
    clip.Add(icon, pf::Property::Alpha,
             {{0, 1.0f, pf::Ease::InOutQuad},
              {pulseSeconds / 2, faintest, pf::Ease::InOutQuad},
              {pulseSeconds, 1.0f}});
    clip.loop = true;
    theme::AnimateOnShow(holder, std::move(clip));
}

} // namespace

void BuildAutosaveIndicator(SessionScene& scene) {
    // At the left of the strip above the menu bar, clear of the cards that come with a found gem.
    auto& frame = theme::Frame(*scene.canvas, "AutosaveIndicator", "ui/panel_dark",
                               {{0, 0}, {0, 0}, {0, 0.5f}, {margin, thumbStripMiddle}, pillSize});
    frame.raycastTarget = false;
    auto& pill = frame.object();
    auto& icon =
        theme::Picture(pill, "Icon", "icons/clock", theme::At({0, 0.5f}, {8, 0}, iconSize), theme::gold);
    icon.raycastTarget = false;
    theme::Text(pill, "Text", "Saving...", {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-34, 0}}, textSize,
                theme::cream, pf::HAlign::Left);
    Pulse(pill, "Icon");
    pill.SetActive(false);
    scene.session->autosavingScreenPanel_async = &pill;
}

void BuildManualSaveIndicator(SessionScene& scene) {
    auto& shade = theme::Picture(*scene.canvas, "ManualSavePanel", "", theme::Fill(), theme::shade).object();
    auto& card = theme::Frame(shade, "Card", "ui/panel_dark", theme::At({0.5f, 0.5f}, {0, 0}, cardSize));
    theme::Picture(card.object(), "Icon", "icons/clock", theme::At({0, 0.5f}, {20, 0}, 1.8f * iconSize),
                   theme::gold);
    theme::Text(card.object(), "Text", "Saving progress...", {{0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-66, 0}},
                cardTextSize, theme::cream, pf::HAlign::Left);
    Pulse(shade, "Card/Icon");
    shade.SetActive(false);
    scene.session->autosavingScreenPanel = &shade;
}

} // namespace delvari
