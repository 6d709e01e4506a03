/*
 * Creates the session's statistics object, links it with the handlers it refers to, and builds the
 * scrolling panel for its report. BuildSessionStats has to run first, because the other two
 * functions dereference scene.stats without a test. WireSessionStats copies the pointers the scene
 * holds at that moment, so a handler put into the scene later stays unknown to the statistics. The
 * coin and level handlers also get a pointer back.
 */
#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/potions/PotionSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

constexpr float reportTextSize = 11;
constexpr float reportInset = 8;
constexpr float reportHeight = 1800; ///< Room for every line of a game with fourteen caves.

/// This scene starts every counter that the constructor leaves at -1 at 0.
void StartCountersAtZero(StatisticsHandler& s) {
    // The lists hold addresses, so the loop writes to the fields themselves. Floats and ints need
    // separate lists because one braced list can deduce just one pointer type.
    for (float* clock : {&s.stats_totalTimeInGame, &s.stats_totalTimeMining, &s.stats_totalTimeMining_session,
                         &s.stats_totalGemsSpawned, &s.stats_totalGemsCollected,
                         &s.stats_overallGemSpawnSpeed, &s.stats_overallGemCollectionSpeed})
        *clock = 0;
    for (int* counter :
         {&s.stats_totalClusterCoinsSpawned, &s.stats_totalClusterCoinsCollected,
          &s.stats_totalClusterCoinsValueCollected, &s.stats_totalXPCollected, &s.stats_xpForNextLevelUp,
          &s.stats_playerLevel, &s.stats_totalCoinsCollected, &s.stats_totalPocketCoinsCollected,
          &s.stats_averageCollectedGemValue, &s.stats_totalValueSpawned, &s.stats_averageSpawnedValue})
        *counter = 0;
}

/// Each press of a menu's button counts a visit of that menu.
void CountVisits(StatisticsHandler& stats, MenuBarButton place, pf::Button& button) {
    using Count = void (StatisticsHandler::*)();
    // Stays null until a case picks a method. The default case returns before a listener is added,
    // so the lambda below cannot hold a null method pointer. The Tnt button, for example, ends
    // there and its presses are not counted here.
    Count count = nullptr;
    switch (place) {
    case MenuBarButton::Shop:
        count = &StatisticsHandler::ClickedOnMenuButton_Shop;
        break;
    case MenuBarButton::Caves:
        count = &StatisticsHandler::ClickedOnMenuButton_Caves;
        break;
    case MenuBarButton::Upgrades:
        count = &StatisticsHandler::ClickedOnMenuButton_Upgrades;
        break;
    case MenuBarButton::Museum:
        count = &StatisticsHandler::ClickedOnMenuButton_Museum;
        break;
    case MenuBarButton::Missions:
        count = &StatisticsHandler::ClickedOnMenuButton_Missions;
        break;
    case MenuBarButton::Settings:
        count = &StatisticsHandler::ClickedOnMenuButton_Settings;
        break;
    default:
        return;
    }
    // The reference is tested at the press, not here, so a press after the statistics object is
    // gone does nothing. The method pointer is captured by value because the local ends with this
    // call.
    button.onClick.Add([ref = pf::Ref<StatisticsHandler>(&stats), count] {
        if (ref) (ref.get()->*count)();
    });
}

} // namespace

void BuildSessionStats(SessionScene& scene) {
    auto& holder = scene.world->Create("Statistics", scene.root);
    holder.SetTag(StatisticsHandler::tag);
    auto& stats = holder.Add<StatisticsHandler>();
    StartCountersAtZero(stats);
    scene.stats = &stats;
}

// The coin and level handlers must exist by now, since both are written through. The pickaxe may
// be missing, and impactSpawner then keeps its value.
void WireSessionStats(SessionScene& scene) {
    auto& stats = *scene.stats;
    stats.menuDetector = scene.menus;
    stats.textUpdater = scene.texts;
    stats.levelHandler = scene.levels;
    stats.potionComponent = scene.potions;
    stats.sessionHandler = scene.session;
    stats.treasureHuntHandler = scene.treasure;
    stats.gemDetector = scene.gemDetector;
    stats.coinHandler = scene.coins;
    scene.coins->stats = &stats;
    scene.levels->stats = &stats;
    stats.caveHandler = scene.caves;
    stats.hazards = scene.hazards;
    if (scene.pickaxe) stats.impactSpawner = scene.pickaxe->object().Get<BrkImpactSpawner>();
    // Buttons must already be in the scene's list to be counted. Wiring twice would add a second
    // listener and count a press twice.
    for (auto [place, button] : scene.menuBarButtons)
        CountVisits(stats, place, *button);
}

pf::Label& BuildStatsDebugText(SessionScene& scene, pf::Object& parent) {
    auto& window = theme::Frame(parent, "DebugStats", "ui/panel_dark", theme::Fill());
    auto& viewport = theme::Node(window.object(), "Viewport", theme::Fill(reportInset));
    auto& view = viewport.Add<pf::ScrollView>();
    auto& content = theme::Node(viewport, "Content", theme::Row(1, 0, reportHeight, reportInset));
    // A pivot of 1 in y puts the reference point on the content's top edge, where the report
    // begins.
    content.Get<pf::RectTransform>()->pivot = {0.5f, 1};
    view.content = content.Get<pf::RectTransform>();
    auto& text =
        theme::Text(content, "Text", "", theme::Fill(), reportTextSize, theme::cream, pf::HAlign::Left);
    // This is a copy, so the new alignment takes effect through SetStyle.
    auto style = text.style();
    style.vAlign = pf::VAlign::Top;
    text.SetStyle(style);
    scene.stats->debugStatsText = &text;
    return text;
}

} // namespace delvari
