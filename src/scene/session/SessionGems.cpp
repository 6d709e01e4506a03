#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/panels/Panels.h"
#include "scene/session/SessionScene.h"
#include "scene/tables/Gems.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/CoinPouch.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/services/AnalyticsHandler.h"
#include "session/settings/SettingsHandler.h"
#include "session/stats/StatisticsHandler.h"

#include <array>

namespace delvari {
namespace {

constexpr float clearBandLowest = 0.42f, clearBandHighest = 0.75f; ///< Of the screen's height.

/// The first gems of a fresh cave: in the rock just ahead of the start, in the clear part of the view
/// even under the tutorial's banners.
constexpr std::array<pf::Vec2, 4> startingNodes = {
    {{1.6f, 1.9f}, {2.6f, -0.9f}, {3.8f, 1.0f}, {5.2f, -0.6f}}};

/// Below the display, the tutorial's banners of two lines and the column of tools, whose read-outs it
/// would hide; above the thumbs' controls on the shortest screen.
constexpr float summaryTop = toolsColumnBottom - 4;

void BuildStartingNodes(SessionScene& scene) {
    auto& nodes = scene.world->Create("StartingNodes", scene.root);
    int n = 0;
    for (pf::Vec2 at : startingNodes) {
        auto& node = scene.world->Create("StartingNode" + std::to_string(n++), &nodes);
        node.SetTag("startingNode");
        node.localPosition = {at.x, at.y, 0};
    }
}

void BuildSummary(pf::Object& canvas, GemDetector& detector) {
    const GemSummary summary = BuildGemSummary(canvas, summaryTop);
    detector.gem_summary_title = summary.title;
    detector.gem_summary_rarity = summary.rarity;
    detector.gem_summary_size = summary.size;
    detector.gem_summary_value = summary.value;
    detector.gem_Summary = summary.root;
}

} // namespace

void BuildSessionGems(SessionScene& scene) {
    pf::World& world = *scene.world;
    const GemTemplates templates = RegisterGemTemplates(world);
    auto& spawnerObject = world.Create("GemSpawner", scene.root);
    auto& spawner = spawnerObject.Add<GemSpawner>();
    spawner.allSpawnableGems = templates.all;
    spawner.allSpawnableGems_sortedByRarityPools = templates.pools;
    spawner.clusterTemplates = templates.clusters;
    spawner.finalGemTemplate = templates.finalGem;
    spawner.gemsParent = &world.Create("Gems", scene.root);
    // Gems lie where the pickaxe can go: in the clear part of the view, between the display along the
    // top and the thumbs' controls, which take a fifth and a third of the screen's height.
    spawner.minSpawnPos = clearBandLowest;
    spawner.maxSpawnPos = clearBandHighest;
    BuildStartingNodes(scene);
    scene.gems = &spawner;

    auto& detector = scene.pickaxe->object().Add<GemDetector>();
    detector.coinTemplate = templates.flyingCoin;
    BuildSummary(*scene.canvas, detector);
    scene.gemDetector = &detector;
}

void WireSessionGems(SessionScene& scene) {
    auto& spawner = *scene.gems;
    spawner.fileAccess = scene.hub;
    spawner.caveHandler = scene.caves;
    spawner.camMover = scene.cameraMover;
    spawner.levelHandler = scene.levels;
    spawner.pickaxeProperties = scene.pickaxe->pickaxeProperties;
    spawner.mainCam = scene.camera;
    spawner.hazards = scene.hazards;
    spawner.stats = scene.stats;

    auto& detector = *scene.gemDetector;
    detector.fileAccess = scene.hub;
    detector.caveHandler = scene.caves;
    detector.camMover = scene.cameraMover;
    detector.coinComponent = scene.coins;
    detector.levelHandler = scene.levels;
    detector.sessionHandler = scene.session;
    detector.settings = scene.settings;
    detector.stats = scene.stats;
    detector.missions = scene.missions;
    detector.museum = scene.museum;
    detector.analytics = scene.analytics;
    scene.levels->gemDetector = &detector;
    scene.levels->caveUnlock = scene.unlocks;
    if (scene.texts) scene.texts->_gemDetector = &detector;

    // The coins aim at the pocket counter, seen from the camera they fly under.
    auto& pouch = scene.world->Create("CoinPouch", &scene.camera->object());
    auto& follow = pouch.Add<CoinPouch>();
    follow.camera = scene.camera;
    if (scene.texts && scene.texts->pocketCoinText) {
        pf::Object& text = scene.texts->pocketCoinText->object();
        pf::Object* icon = text.parent() ? text.parent()->Find("Icon") : nullptr;
        follow.target = (icon ? icon : &text)->Get<pf::RectTransform>();
    }
    detector.coinPouchPosition = &pouch;
}

} // namespace delvari
