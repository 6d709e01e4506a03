// The daily missions: their panel from the menu bar, and the banner that slides in when one completes.
#include "caves/CaveHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/WaitWhile.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/missions/MissionsMenu.h"
#include "session/pickups/GemDetector.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{340, 620}, closeSize{200, 56};
constexpr pf::Vec2 slotSize{316, 136}, markSize{34, 34}, markerSize{22, 22};
// Slots are 136 high and 144 apart, which leaves 8 between them: their tops lie at 96, 240, 384
// and so on below the card's top.
constexpr float slotTop = 96, slotStep = 144;
constexpr float titleTextSize = 19, bodyTextSize = 13, infoTextSize = 15;
constexpr float cardIn = 0.3f;
// The banner's sliding part: out at the left, in beside the shortcut column.
constexpr pf::Vec2 bannerSize{230, 92};
/// Its top: in the place of the found gem's card, after which it comes when a gem completes a mission.
constexpr float bannerTop = -200, bannerFrom = -240, bannerIn = 0.45f;
constexpr float bannerTitleSize = 16, bannerBodySize = 11, bannerRewardSize = 18;

// Each slot fills position `index` in the controller's parallel arrays, so a mission's title,
// description, status, reward and mark all share one index. The texts start empty here.
void BuildSlot(pf::Object& card, int index, DailyMissionController& missions) {
    const auto at = static_cast<std::size_t>(index);
    auto& slot =
        theme::Frame(card, "Mission" + std::to_string(index), "ui/panel_dark",
                     theme::At({0.5f, 1}, {0, -slotTop - slotStep * static_cast<float>(index)}, slotSize))
            .object();
    missions.missionTitleTexts[at] =
        &theme::Text(slot, "MissionTitle", "", theme::Row(1, -22, 26, 44), titleTextSize, theme::gold);
    missions.missionDescriptionTexts[at] =
        &theme::Text(slot, "MissionDescription", "", theme::Row(1, -56, 40, 16), bodyTextSize, theme::cream);
    missions.missionStatusTexts[at] =
        &theme::Text(slot, "MissionStatus", "", theme::Row(0, 40, 20, 16), bodyTextSize, theme::teal);
    auto& reward = theme::Node(slot, "Reward", theme::Row(0, 16, 24, 16));
    theme::Picture(reward, "Coin", "icons/coin", theme::At({0.5f, 0.5f}, {-62, 0}, {22, 22}));
    missions.missionRewardTexts[at] =
        &theme::Text(reward, "Text", "", theme::At({0.5f, 0.5f}, {22, 0}, {140, 24}), infoTextSize,
                     theme::gold, pf::HAlign::Left);
    // The check mark is built switched off, and the controller gets its object, not its picture,
    // so that it can be switched on as a whole.
    auto& done = theme::Picture(slot, "Done", "ui/check_on", theme::At({1, 1}, {-8, -8}, markSize));
    done.object().SetActive(false);
    missions.missionDoneMarks[at] = &done.object();
}

/// The streak and the time left until the next draw, under the ribbon.
void BuildHeader(pf::Object& card, SessionScene& scene, DailyMissionController& missions) {
    auto& header = theme::Node(card, "Header", theme::Row(1, -66, 30, 16));
    theme::Picture(header, "Flame", "missions/flame", theme::At({0, 0.5f}, {12, 0}, {22, 28}));
    // The streak's text is kept in the scene, while the time left below goes to the controller.
    scene.missionsStreakText =
        &theme::Text(header, "Streak", "1 day", theme::At({0, 0.5f}, {40, 0}, {90, 28}), infoTextSize,
                     theme::deep, pf::HAlign::Left);
    theme::Picture(header, "Clock", "icons/clock", theme::At({1, 0.5f}, {-152, 0}, {22, 22}));
    // This is a list, not a single slot: building a second header would add a second text to it,
    // not replace the first.
    missions.missionTimeLeftTexts.push_back(&theme::Text(header, "TimeLeft", "",
                                                         theme::At({1, 0.5f}, {0, 0}, {150, 28}),
                                                         infoTextSize, theme::deep, pf::HAlign::Right));
}

// Returns the panel's root, the card's parent, since that is what gets switched on and off. The
// card inside is handed to the menu separately.
pf::Object& BuildPanel(SessionScene& scene, DailyMissionController& missions, MissionsMenu& menu) {
    auto& card = theme::ShadedCard(*scene.canvas, "MissionsPanel", "DAILY MISSIONS", cardSize);
    auto& panel = *card.parent();
    BuildHeader(card, scene, missions);
    for (int i = 0; i < DailyMissionManager::NumberOfDailyMissions; ++i)
        BuildSlot(card, i, missions);
    auto& close = theme::TextButton(card, "closeMissionsButton", "Close",
                                    theme::At({0.5f, 0}, {0, 28}, closeSize), theme::ButtonStyle::Secondary);
    // Runs only on a press, by which time the panel and card set further down are in place.
    close.onClick.Add([ref = pf::Ref<MissionsMenu>(&menu)] { ref->Close(); });
    // Opening starts from the scale the menu itself defines for its closed state, so both sides
    // use the same number.
    theme::EaseInOnShow(panel, cardIn, MissionsMenu::closedScale, "pop");
    panel.SetActive(false);
    menu.panel = &panel;
    menu.card = &card;
    return panel;
}

// Only the x of the child "Slide" is animated, so its height on the screen stays as built. It
// starts at -240, further out than the banner's width of 230, and overshoots a little before it
// settles at shownX, as OutBack does.
pf::AnimationClip SlideIn() {
    pf::AnimationClip clip;
    clip.Add("Slide", pf::Property::PositionX,
             {{0, bannerFrom, pf::Ease::OutBack}, {bannerIn, MissionCompleted_RewardCoins::shownX}});
    return clip;
}

// The banner has two layers: a root that fills the canvas and is switched on and off, and the
// plate "Slide" within it that moves. The component gets both, one as the panel and one as the
// animating part.
void BuildBanner(SessionScene& scene, MissionCompleted_RewardCoins& banner) {
    auto& root = theme::Node(*scene.canvas, "MissionCompletedBanner", theme::Fill());
    auto& slide =
        theme::Frame(root, "Slide", "ui/panel", theme::At({0, 1}, {0, bannerTop}, bannerSize)).object();
    // theme::At puts the plate at x 0, so it is moved to its hidden place here, before it can be
    // shown.
    slide.localPosition.x = MissionCompleted_RewardCoins::hiddenX;
    // The plate's image takes no presses, so it does not block what lies beneath it while it is
    // up.
    slide.Get<pf::Image>()->raycastTarget = false;
    theme::Picture(slide, "Icon", "icons/missions", theme::At({0, 0.5f}, {10, 0}, {46, 46}));
    banner.missionCompletePanel_TitleText = &theme::Text(
        slide, "Title", "", theme::At({0, 1}, {62, -8}, {160, 22}), bannerTitleSize, theme::deep);
    banner.missionCompletePanel_DescText = &theme::Text(
        slide, "Description", "", theme::At({0, 0.5f}, {62, 1}, {160, 34}), bannerBodySize, theme::slate);
    auto& reward = theme::Node(slide, "Reward", theme::At({0, 0}, {62, 6}, {160, 24}));
    theme::Picture(reward, "Coin", "icons/coin", theme::At({0.5f, 0.5f}, {-42, 0}, {20, 20}));
    banner.missionCompletePanel_RewardText = &theme::Text(
        reward, "Text", "", theme::At({0.5f, 0.5f}, {10, 0}, {90, 24}), bannerRewardSize, theme::orange);
    // Handed over as a rectangle, so that the reward's coins can be placed by the row that shows
    // the amount.
    banner.whereToSpawnCoins = reward.Get<pf::RectTransform>();
    // The clip goes on the root because its path "Slide" is looked up from there.
    // WireSessionMissions later takes the animator from this same root.
    theme::AnimateOnShow(root, SlideIn(), "chest");
    root.SetActive(false);
    banner.missionCompletePanel = &root;
    banner.missionComplete_animatingPanel = &slide;
}

/// A red dot with an exclamation mark on the missions button: a new day's missions wait.
pf::Object& NewMissionsMarker(pf::Object& button) {
    auto& dot = theme::Picture(button, "NewMissions", "ui/button_round",
                               theme::At({1, 1}, {-8, -8}, markerSize), theme::red);
    // The dot overlaps the button's corner; as a press target it would take presses meant for the
    // button.
    dot.raycastTarget = false;
    theme::Text(dot.object(), "Mark", "!", theme::Fill(), 15, theme::cream);
    dot.object().SetActive(false);
    return dot.object();
}

} // namespace

// The three components sit on a holder of their own under the scene's root, not on the banner or
// the panel, which both start inactive. They can therefore work while neither is shown.
void BuildSessionMissions(SessionScene& scene) {
    auto& holder = scene.world->Create("Missions", scene.root);
    holder.SetTag(DailyMissionController::tag);
    auto& missions = holder.Add<DailyMissionController>();
    auto& banner = holder.Add<MissionCompleted_RewardCoins>();
    auto& menu = holder.Add<MissionsMenu>();
    // WireSessionMissions reaches the banner only through this link and skips the banner's whole
    // wiring when it is empty.
    missions.missionComplete = &banner;
    scene.missions = &missions;

    BuildBanner(scene, banner); // under the panel: a banner may still be leaving as the panel opens
    auto& panel = BuildPanel(scene, missions, menu);
    if (scene.menus) scene.menus->panel_Missions = &panel;
    auto& button = AddMenuBarButton(scene, MenuBarButton::Missions, "icons/missions",
                                    [ref = pf::Ref<MissionsMenu>(&menu)] { ref->Open(); });
    // The controller and the menu share this one marker, so a change made by either is seen by
    // both.
    auto& marker = NewMissionsMarker(button.object());
    missions.notify_missions = &marker;
    menu.notify_missions = &marker;
}

// Needs BuildSessionMissions to have run, as scene.missions is used without a check. It also comes
// after the builders of the caves, levels, statistics and gem detector, whose pointers are copied
// as they stand now. Call it once: each call adds another WaitWhile to the banner.
void WireSessionMissions(SessionScene& scene) {
    auto& missions = *scene.missions;
    missions.menuDetector = scene.menus;
    missions.caveHandler = scene.caves;
    missions.levelHandler = scene.levels;
    missions.stats = scene.stats;
    if (auto* banner = missions.missionComplete.get()) {
        banner->gemDetector = scene.gemDetector;
        banner->camera = scene.camera;
        // A mission that a gem completes waits for the gem's card, which has its place.
        auto& wait = banner->missionCompletePanel->Add<WaitWhile>();
        wait.animator = banner->missionCompletePanel->Get<pf::Animator>();
        // Two tests are needed: the flag covers the time when a gem's card is due but not yet up,
        // the second the time when it is on the screen. With the second alone, the banner could
        // start just before the card appears.
        wait.busy = [gems = pf::Ref<GemDetector>(scene.gemDetector)] {
            return gems->hasToShowGemSummary || gems->gem_Summary->activeInHierarchy();
        };
        if (scene.texts) scene.texts->missionReward = banner;
    }
}

} // namespace delvari
