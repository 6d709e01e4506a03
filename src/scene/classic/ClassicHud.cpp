// The classic run's display: health, coins, depth, the chest's distance, the gem summary and the
// treasure banner.
#include "classic/ClassicDisplays.h"
#include "classic/GameManager.h"
#include "classic/GemDetecting.h"
#include "classic/PickaxeMoving.h"
#include "classic/TreasureSpawning.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"
#include "scene/panels/Panels.h"

using delvari::classic::DepthDisplayer;
using delvari::classic::GameManager;
using delvari::classic::GemDetecting;
using delvari::classic::TreasureSpawning;

namespace delvari {
namespace {

constexpr float margin = 10, iconSize = 34, textSize = 22, smallText = 18;
constexpr float coinGap = 10; ///< Between the balance and its coin, clear of the figures' outline.
// The health bar ends 10 + 34 + 6 + 150 = 200 from the left and the balance starts 10 + 34 + 10 +
// 100 = 154 from the right, so they stay apart on a canvas wider than 354.
constexpr float coinsWidth = 100, smallestCoins = 10; ///< Clear of the health bar on the narrowest canvas.
constexpr pf::Vec2 barSize{150, 26};
constexpr float summaryTop = -118; ///< Below the counters.
constexpr float bannerGap = 8;     ///< Between the gem summary and the chest's banner under it.

// Builds the display in its healthy state and hands the parts that change to `game`. The bar's
// extra drop of 4 centres its height of 26 on the heart's 34.
void BuildHealth(pf::Object& hud, GameManager& game) {
    auto& heart =
        theme::Picture(hud, "Heart", "icons/heart", theme::At({0, 1}, {margin, -margin}, pf::Vec2(iconSize)));
    heart.raycastTarget = false;
    auto& broken = theme::Picture(heart.object(), "BrokenHeart", "upgrades/broken_heart", theme::Fill());
    broken.raycastTarget = false;
    auto& bar = theme::Bar(hud, "HealthBar", theme::At({0, 1}, {margin + iconSize + 6, -margin - 4}, barSize),
                           theme::red, 100);
    bar.SetValue(GameManager::health);
    auto& warning = theme::Frame(bar.object(), "LowHealth", "ui/bar_fill", theme::Fill(4), theme::orange);
    warning.raycastTarget = false;
    // Blinks while health is low.
    pf::AnimationClip blink;
    // Fades from 0.8 to 0.1 and back within 0.7 seconds; the first and last keys are equal so that
    // the loop has no jump.
    blink.Add("", pf::Property::Alpha, {{0, 0.8f}, {0.35f, 0.1f}, {0.7f, 0.8f}});
    blink.loop = true;
    theme::AnimateOnShow(warning.object(), std::move(blink));
    game.healthBar_value =
        &theme::Text(bar.object(), "HealthText", "100/100", theme::Fill(2), smallText, theme::cream);
    game.healthBar_slider = &bar;
    // This is the blinking overlay, not the bar's own fill. Its clip plays each time it is shown,
    // so activating the object is enough to start the blink.
    game.healthBarhiding_fillArea = &warning.object();
    game.healthBarhiding_heart = &broken.object();
    warning.object().SetActive(false);
    broken.object().SetActive(false);
}

// Answers the icon, not the text, because the detector takes it as its coin target.
pf::Object& BuildCoins(pf::Object& hud, GameManager& game) {
    auto& icon = theme::Picture(hud, "CoinIcon", "icons/coin",
                                theme::At({1, 1}, {-margin, -margin}, pf::Vec2(iconSize)));
    icon.raycastTarget = false;
    auto& text =
        theme::Text(hud, "CoinsText", "0",
                    theme::At({1, 1}, {-margin - iconSize - coinGap, -margin}, {coinsWidth, iconSize}),
                    textSize, theme::gold, pf::HAlign::Right);
    FitOnOneLine(text, smallestCoins);
    game.coinsDisplay = &text;
    return icon.object();
}

// Creates both readouts but computes neither: the depth label goes to a DepthDisplayer on the HUD,
// which is given the pickaxe, and the distance label to `hunt`. "in --" stands until that text is
// replaced.
void BuildDistances(ClassicScene& scene, pf::Object& hud, TreasureSpawning& hunt) {
    auto& depth = hud.Add<DepthDisplayer>();
    depth.pickaxe = &scene.pickaxe->object();
    depth.depthText = &theme::Text(hud, "DepthText", "Depth: 0m", theme::At({0, 1}, {margin, -54}, {170, 26}),
                                   smallText, theme::cream, pf::HAlign::Left);
    auto& chest =
        theme::Picture(hud, "ChestIcon", "icons/chest", theme::At({1, 1}, {-margin, -52}, {28, 28}));
    chest.raycastTarget = false;
    hunt.distanceText =
        &theme::Text(hud, "TreasureDistance", "in --", theme::At({1, 1}, {-margin - 34, -52}, {100, 28}),
                     smallText, theme::cream, pf::HAlign::Right);
}

/// Answers how far under the canvas's top the summary ends.
float BuildSummary(pf::Object& canvas, GemDetecting& detector) {
    const GemSummary summary = BuildGemSummary(canvas, summaryTop);
    detector.gemSummaryName = summary.title;
    detector.gemSummaryRarity = summary.rarity;
    detector.gemSummarySize = summary.size;
    detector.gemSummaryValue = summary.value;
    detector.gemSummaryRoot = summary.root;
    // summaryTop is negative because y points up from the top edge, so it is negated to give a
    // distance down. A summary 60 high would end at 118 + 60 = 178. sizeDelta.y is a height only
    // while the root's anchors are not stretched vertically.
    return -summaryTop + summary.root->Get<pf::RectTransform>()->sizeDelta.y;
}

} // namespace

// The scene's canvas, game, pickaxe and detector, and the game's treasureSpawning, must be set
// before this call, as they are dereferenced unchecked. The summary and the banner are built on
// the canvas, not under `hud`, so hiding `hud` alone leaves them as they are.
void BuildClassicHud(ClassicScene& scene) {
    auto& hud = theme::Node(*scene.canvas, "ClassicHud", theme::Fill());
    scene.hud = &hud;
    BuildHealth(hud, *scene.game);
    auto& coinIcon = BuildCoins(hud, *scene.game);
    scene.detector->coinTarget = &coinIcon;
    BuildDistances(scene, hud, *scene.game->treasureSpawning);
    // Built before the banner, whose place depends on the summary's height.
    const float summaryBottom = BuildSummary(*scene.canvas, *scene.detector);
    BuildTreasureBanner(*scene.canvas, *scene.detector, summaryBottom + bannerGap);
}

} // namespace delvari
