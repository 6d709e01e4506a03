#include "caves/CaveHandler.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {

pf::Object& BuildLevelUpPanel(pf::Object& canvas, LevelHandler& levels);

namespace {

constexpr int firstXpForNextLevel = 300;
constexpr float margin = 10;
constexpr pf::Vec2 coinPillSize{150, 46}, pocketPillSize{130, 40};
constexpr float pillGap = 6;
constexpr float coinTextSize = 24, pocketTextSize = 20, addedTextSize = 18, levelTextSize = 16;
constexpr pf::Vec2 levelBoxSize{180, 64};
constexpr float levelBarHeight = 22;
constexpr float oxygenSlotHeight = 26;
/// The oxygen bar stops short of the level box's left edge, leaving room for the "+n" beside the pocket.
constexpr float oxygenSlotInset = 20;
constexpr float riseSeconds = 0.9f; ///< How long a "+n" or "-n" stays up.

/// A rounded plate with an icon at its left and a number beside it.
pf::Label& Counter(pf::Object& hud, const std::string& name, const std::string& icon,
                   const theme::Place& place, float textSize) {
    auto& plate = theme::Frame(hud, name + "Plate", "ui/panel_dark", place).object();
    const float iconSize = place.size.y - 8;
    theme::Picture(plate, "Icon", icon, theme::At({0, 0.5f}, {4, 0}, {iconSize, iconSize}));
    auto& text =
        theme::Text(plate, name, "0", {{0, 0}, {1, 1}, {0, 0.5f}, {iconSize + 10, 0}, {-iconSize - 16, 0}},
                    textSize, theme::cream, pf::HAlign::Left);
    return text;
}

pf::Label& RiseText(pf::Object& next, const std::string& name, pf::Color color) {
    auto& label = theme::Text(next, name, "", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {6, 0}, {90, 30}},
                              addedTextSize, color, pf::HAlign::Left);
    AnimateAsRise(label);
    return label;
}

/// The banked "+n" hangs below the coin plate's right end, in the gap between the level bar and the
/// oxygen bar, and rises only a little, to stay in it.
pf::Label& BankedRiseText(pf::Object& plate) {
    constexpr float below = 11, rise = 4;
    auto& label = theme::Text(plate, "AddedCoins", "", {{1, 0}, {1, 0}, {0, 0.5f}, {6, -below}, {110, 20}},
                              addedTextSize, theme::gold, pf::HAlign::Left);
    AnimateAsRise(label, rise);
    return label;
}

void BuildCounters(pf::Object& hud, UITextUpdater& texts) {
    const theme::Place coinPlace{{0, 1}, {0, 1}, {0, 1}, {margin, -margin}, coinPillSize};
    const theme::Place pocketPlace{
        {0, 1}, {0, 1}, {0, 1}, {margin, -margin - coinPillSize.y - pillGap}, pocketPillSize};
    texts.coinText = &Counter(hud, "coinText", "icons/coin", coinPlace, coinTextSize);
    texts.pocketCoinText = &Counter(hud, "pocketCoinText", "icons/gem", pocketPlace, pocketTextSize);
    texts.addedCoinsText = &BankedRiseText(*texts.coinText->object().parent());
    texts.addedCoinsText_pocketCoin =
        &RiseText(*texts.pocketCoinText->object().parent(), "AddedPocketCoins", theme::gold);
    texts.spentCoinsText = &theme::Text(
        hud, "SpentCoins", "", theme::At({0, 1}, {margin + coinPillSize.x + 6, -margin - 8}, {90, 30}),
        addedTextSize, theme::red, pf::HAlign::Left);
    AnimateAsRise(*texts.spentCoinsText);
}

/// The level line over its experience bar, and under them the place of the oxygen bar.
void BuildLevelBox(SessionScene& scene, pf::Object& hud, UITextUpdater& texts, LevelHandler& levels) {
    auto& box = theme::Node(hud, "LevelBox", {{1, 1}, {1, 1}, {1, 1}, {-margin, -margin}, levelBoxSize});
    texts.levelsText =
        &theme::Text(box, "levelsText", "Level 1 | Newbie", theme::Row(1, -12, 24), levelTextSize);
    levels.progressBar = &theme::Bar(box, "LevelBar", theme::Row(1, -36, levelBarHeight), theme::gold);
    scene.hudOxygenSlot = &theme::Node(hud, "OxygenSlot",
                                       {{1, 1},
                                        {1, 1},
                                        {1, 1},
                                        {-margin, -margin - levelBoxSize.y},
                                        {levelBoxSize.x - oxygenSlotInset, oxygenSlotHeight}});
}

} // namespace

/// The "+n" and "-n" beside a counter: it pops up, drifts a little and goes.
void AnimateAsRise(pf::Label& label, float distance) {
    auto& o = label.object();
    const pf::Vec2 at{o.localPosition.x, o.localPosition.y};
    pf::AnimationClip clip;
    clip.Add("", pf::Property::Scale, {{0, 0.6f}, {0.12f, 1.15f, pf::Ease::OutQuad}, {0.22f, 1.0f}});
    clip.Add("", pf::Property::PositionY, {{0, at.y}, {riseSeconds, at.y + distance, pf::Ease::OutQuad}});
    clip.Add("", pf::Property::Active, {{0, 1.0f}, {riseSeconds, 0.0f}});
    theme::AnimateOnShow(o, std::move(clip));
    o.SetActive(false);
}

void BuildSessionHud(SessionScene& scene) {
    auto& world = *scene.world;
    auto& managers = world.Create("HudManagers", scene.root);
    scene.coins = &managers.Add<CoinHandler>();
    scene.texts = &managers.Add<UITextUpdater>();
    scene.levels = &managers.Add<LevelHandler>();
    scene.levels->xpForNextLevel = scene.levels->firstXpForNextLevel = firstXpForNextLevel;
    scene.hud = &theme::Node(*scene.canvas, "Hud", theme::Fill());
    BuildCounters(*scene.hud, *scene.texts);
    BuildLevelBox(scene, *scene.hud, *scene.texts, *scene.levels);
    // The menu bar and the tutorial's banners lie under every card that follows, as the display does: a
    // card shades and takes the presses of all that was built before it.
    MenuBar(scene);
    scene.tutorialBanners = &theme::Node(*scene.canvas, "TutorialBanners", theme::Fill());
    BuildLevelUpPanel(*scene.canvas, *scene.levels);
}

void WireSessionHud(SessionScene& scene) {
    auto& coins = *scene.coins;
    auto& texts = *scene.texts;
    auto& levels = *scene.levels;
    coins.fileAccess = scene.hub;
    coins.caveHandler = scene.caves;
    coins.textUpdater = &texts;
    texts._levelHandler = &levels;
    texts._menuScreen = scene.menus;
    texts.fileAccess = scene.hub;
    levels.textUpdater = &texts;
    levels.menuDetector = scene.menus;
    levels.pickMover = scene.pickaxe;
    scene.pickaxe->levelUpPanel = levels.levelUp_Panel;
    if (scene.menus) {
        scene.menus->panel_LevelUp = levels.levelUp_Panel;
        texts.cavePanel = scene.menus->panel_Caves;
    }
    texts.UpdateCoinsText(coins.coins(), false);
    texts.UpdatePocketCoinsText(coins.pocketCoins(), false);
    levels.SetPlayerLevel(levels.playerLevel());
}

} // namespace delvari
