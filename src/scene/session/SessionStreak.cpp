// The daily streak: its badge on the display, and the panel in which a flame and a scroll show the run.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/streak/DailyStreakTracker.h"

namespace delvari {
namespace {

constexpr pf::Vec2 badgeSize{62, 36}, badgeFlameSize{22, 28};
constexpr pf::Vec2 panelSize{240, 180}, scrollSize{220, 95}, flameSize{80, 100};
// badgeTop is measured downward from the top edge and negated where it is used, so the badge sits
// at y -164 from its anchor.
constexpr float badgeLeft = 66, badgeTop = 164, panelY = 160;
constexpr float badgeTextSize = 18, daysTextSize = 40, captionTextSize = 15;
// The flame and the scroll unroll, the flame flickers a while, then both roll away: the panel closes
// on that.
constexpr float scrollIn = 0.35f, flameFrom = 0.15f, flameIn = 0.55f;
// Keep these times ascending. The flame is gone at 2.6, just before the scroll starts to close at
// 2.65, and the whole clip ends at 2.95.
constexpr float flameOut = 2.3f, flameGone = 2.6f, scrollOut = 2.65f, scrollGone = 2.95f;
constexpr float flicker = 6;

// The tracks find their targets by the names "Scroll" and "Flame", which must match the children
// created in BuildPanel.
pf::AnimationClip UnrollAndRollAway() {
    pf::AnimationClip clip;
    clip.Add("Scroll", pf::Property::Scale,
             {{0, 0.0f, pf::Ease::OutBack},
              {scrollIn, 1.0f},
              {scrollOut, 1.0f, pf::Ease::InBack},
              {scrollGone, 0.0f}});
    // The second key holds the flame at zero until 0.15, so the scroll has a head start.
    clip.Add("Flame", pf::Property::Scale,
             {{0, 0.0f},
              {flameFrom, 0.0f, pf::Ease::OutBack},
              {flameIn, 1.0f},
              {flameOut, 1.0f, pf::Ease::InBack},
              {flameGone, 0.0f}});
    // The swing begins once the flame is full size and returns to 0 as it starts to shrink: 0 at
    // 0.55, -6 at 0.95, 6 at 1.4, -6 at 1.85, 0 at 2.3. The three literal times must stay between
    // flameIn and flameOut.
    clip.Add("Flame", pf::Property::Rotation,
             {{flameIn, 0.0f, pf::Ease::InOutSine},
              {0.95f, -flicker, pf::Ease::InOutSine},
              {1.4f, flicker, pf::Ease::InOutSine},
              {1.85f, -flicker, pf::Ease::InOutSine},
              {flameOut, 0.0f}});
    return clip;
}

/// The run on the display, under the bonuses and right of the shortcut column.
void BuildBadge(SessionScene& scene, DailyStreakTracker& streak) {
    // On the display, under every panel.
    auto& badge = theme::Frame(scene.hud ? *scene.hud : *scene.canvas, "StreakBadge", "ui/bubble",
                               theme::At({0, 1}, {badgeLeft, -badgeTop}, badgeSize), theme::deep);
    // The badge lies on the display all the time, so it must not catch taps meant for what is
    // beneath it.
    badge.raycastTarget = false;
    theme::Picture(badge.object(), "Flame", "missions/flame", theme::At({0, 0.5f}, {8, 0}, badgeFlameSize));
    streak.dailyStreakText = &theme::Text(
        badge.object(), "Days", "1", theme::At({1, 0.5f}, {-8, 0}, {28, 30}), badgeTextSize, theme::gold);
    streak.dailyStreak_indicator = &badge.object();
}

// Builds the panel hidden and hands its parts to the tracker. The day count and caption are
// children of the scroll, so they grow and shrink with it, while the flame is a sibling with its
// own track.
pf::Object& BuildPanel(SessionScene& scene, DailyStreakTracker& streak) {
    auto& panel =
        theme::Node(*scene.canvas, "DailyStreakPanel", theme::At({0.5f, 0.5f}, {0, panelY}, panelSize));
    auto& scroll =
        theme::Picture(panel, "Scroll", "missions/scroll", theme::At({0.5f, 0}, {0, 0}, scrollSize));
    scroll.raycastTarget = false;
    // Matches the clip's first key, so the scroll does not appear at full size for a moment before
    // the animation takes hold.
    scroll.object().localScale = pf::Vec3(0, 0, 1);
    streak.dailyStreakText_panel =
        &theme::Text(scroll.object(), "Days", "1", theme::At({0.5f, 0.5f}, {0, 10}, {160, 44}), daysTextSize,
                     theme::orange);
    theme::Text(scroll.object(), "Caption", "DAY STREAK", theme::At({0.5f, 0.5f}, {0, -22}, {160, 20}),
                captionTextSize, theme::deep);
    auto& flame = theme::Picture(panel, "Flame", "missions/flame", theme::At({0.5f, 1}, {0, 20}, flameSize));
    flame.raycastTarget = false;
    flame.object().localScale = pf::Vec3(0, 0, 1);
    theme::AnimateOnShow(panel, UnrollAndRollAway(), "whoosh");
    panel.SetActive(false);
    streak.flame = &flame.object();
    streak.scroll = &scroll.object();
    streak.dailyStreak_UIPanel = &panel;
    return panel;
}

} // namespace

// The tracker is created first because both builders store their parts in it. The menu detector,
// if there is one, must be in the scene before this call: the panel is handed to it here and not
// again in WireSessionStreak.
void BuildSessionStreak(SessionScene& scene) {
    auto& holder = scene.world->Create("DailyStreak", scene.root);
    auto& streak = holder.Add<DailyStreakTracker>();
    scene.streak = &streak;
    BuildBadge(scene, streak);
    auto& panel = BuildPanel(scene, streak);
    if (scene.menus) scene.menus->panel_dailyStreaks = &panel;
}

// Needs the tracker from BuildSessionStreak. The other pointers are copied without a test, so a
// part the scene lacks arrives as null.
void WireSessionStreak(SessionScene& scene) {
    auto& streak = *scene.streak;
    streak.menuScreen = scene.menus;
    streak.pickaxeMover = scene.pickaxe;
    streak.lvlHandler = scene.levels;
    streak.dailyStreakText_missionsPanel = scene.missionsStreakText;
}

} // namespace delvari
