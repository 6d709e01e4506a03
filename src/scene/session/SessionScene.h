#pragma once
#include "platform/core/World.h"
#include "save/SaveHubParts.h"
#include "scene/LoopScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class Button;
class Canvas;
class Image;
class Label;
class Slider;
} // namespace pf

namespace delvari {

class MenuScreenActivationDetector;
class MuseumMenu;
class NotificationManager;
class PickaxeMover;
class UpgradesMenu;

/// The places on the bottom menu bar: the first six in its row, the rest in the shortcut column.
enum class MenuBarButton { Shop, Caves, Upgrades, Museum, Missions, Settings, Rewards, Skins, Tnt, Classic };

/// The session's stage as its builders fill it in: each builder adds its part, then every part is wired to
/// the others it needs. The parts the save hub keeps (`SaveHubParts`) are set by their builders too, and
/// handed to the hub once the whole game is built.
struct SessionScene : LoopScene, SaveHubParts {
    MenuScreenActivationDetector* menus = nullptr;
    pf::Object* loadingScreen = nullptr; ///< On the top canvas, over both loops.

    PickaxeMover* pickaxe = nullptr;
    /// The ground's templates by name, registered by the ground's builder and streamed by `ground`.
    std::string groundTemplate = "groundChunk", startingGroundTemplate = "startingGround";
    // The heads-up display's, set by its builder.
    pf::Object* hud = nullptr;             ///< The display's root on the canvas.
    pf::Object* hudOxygenSlot = nullptr;   ///< Where the oxygen bar goes, under the level bar.
    pf::Object* tutorialBanners = nullptr; ///< The tutorial's banners: over the play, under every card.
    MuseumMenu* museumMenu = nullptr;
    // The menu bar's, the shop's and the TNT's, set by their builder.
    pf::Object* menuBar = nullptr; ///< The bottom menu bar, hidden while the player steers.
    std::vector<std::pair<MenuBarButton, pf::Button*>> menuBarButtons;
    pf::Object* shopPanel = nullptr;
    pf::Label* missionsStreakText = nullptr; ///< The run, on the missions panel.
    pf::Object* boosts = nullptr;            ///< The display's column of running bonuses.
    UpgradesMenu* upgrades = nullptr;        ///< The upgrades screen's.
    // The settings' and the music's.
    pf::Object* settingsPanel = nullptr;
    pf::Slider *musicSlider = nullptr, *soundsSlider = nullptr;
};

/// Heights on the canvas from its bottom edge: the menu bar's top and the lower edge of the thumbs' controls.
/// The strip between them holds what the thumbs need now and then, clear of the play.
constexpr float menuBarTop = 72, thumbControlsBottom = 125;
constexpr float thumbStripMiddle = (menuBarTop + thumbControlsBottom) / 2;
constexpr float thumbStripButton = 48;  ///< The height of a button in that strip.
constexpr float thumbControlSide = 150; ///< The joystick's and the rotation ring's width and height.
constexpr float thumbControlsTop = thumbControlsBottom + thumbControlSide;

/// The column of shortcuts down the left edge: how far its right edge lies from the canvas's left.
constexpr float shortcutsRight = 68;

/// The lower edge of the HUD's right column of tools and their widgets, from the canvas's top.
constexpr float toolsColumnBottom = -272;

/// The display's two distance pills, one over the other between the bonuses and the bonus button: the
/// checkpoint's, then the hunt's. Their top right corners from the canvas's, and their size.
constexpr pf::Vec2 checkpointPillAt{-60, -112}, huntPillAt{-60, -144}, distancePillSize{115, 28};
constexpr float distanceTextSize = 14;

/// Puts a button on the menu bar: it hides with the bar, gates with the tutorial and never steers.
pf::Button& AddMenuBarButton(SessionScene& scene, MenuBarButton place, const std::string& icon,
                             std::function<void()> press);

// Each adds its objects to the stage; run in this order.
void BuildSessionCamera(SessionScene& scene);
void BuildSessionGround(SessionScene& scene);
void BuildSessionPickaxe(SessionScene& scene);
void BuildSessionHud(SessionScene& scene); ///< The counters, the level and the menu bar, under every card.
void BuildSessionDive(SessionScene& scene);
void BuildSessionGems(SessionScene& scene);
void BuildSessionShop(SessionScene& scene); ///< The shop with its tools, and the TNT.
void BuildSessionStats(SessionScene& scene);
void BuildSessionMuseum(SessionScene& scene);
void BuildSessionMissions(SessionScene& scene);
void BuildSessionStreak(SessionScene& scene);
void BuildSessionPotions(SessionScene& scene);  ///< Super potions and double experience; before the shop.
void BuildSessionTreasure(SessionScene& scene); ///< Before the shop.
void BuildSessionCaves(SessionScene& scene);    ///< Right after the shop: its button is the bar's second.
void BuildSessionUpgrades(SessionScene& scene); ///< After the menu bar, so its button keeps its place.
void BuildSessionSettings(SessionScene& scene); ///< The settings, the rating card and the outside links.
void BuildSessionMusic(SessionScene& scene);    ///< The game tracks and the menu loop.
void BuildSessionTutorial(SessionScene& scene); ///< Last, so that its panels lie over everything.
/// The lesson on securing coins, which the pickups show; part of the tutorial's builder, over its panels.
void BuildSecureCoinsPanel(SessionScene& scene);
// Then each sets the references its part holds to the others.
void WireSessionCamera(SessionScene& scene);
void WireSessionGround(SessionScene& scene);
void WireSessionPickaxe(SessionScene& scene);
void WireSessionHud(SessionScene& scene);
void WireSessionDive(SessionScene& scene);
void WireSessionGems(SessionScene& scene);
void WireSessionShop(SessionScene& scene);
void WireSessionCaves(SessionScene& scene);
/// The pop-ups stand on the top canvas, built after the loops: the cave change, its buttons and the unlock.
void WireCaveNotifications(const SessionScene& scene, NotificationManager& notifications);
// Parts of the shop's builder.
pf::Object& MenuBar(SessionScene& scene);
void WireMenuBar(SessionScene& scene);
void BuildSessionTnt(SessionScene& scene);
void WireSessionTnt(SessionScene& scene);
void WireSessionStats(SessionScene& scene);
void WireSessionMuseum(SessionScene& scene);
void WireSessionMissions(SessionScene& scene);
void WireSessionStreak(SessionScene& scene);
void WireSessionTutorial(SessionScene& scene);
void WireSessionSettings(SessionScene& scene);
void WireSessionMusic(SessionScene& scene);
/// Once the volumes are built, outside both loops: the music and the settings' sliders reach them.
void WireSessionSound(SessionScene& scene);
void WireSessionPotions(SessionScene& scene);
void WireSessionTreasure(SessionScene& scene);
/// The shop's line of bonuses: double experience and the treasure hunt, in the row centred at `y`.
void BuildShopBoosts(SessionScene& scene, pf::Object& card, float y, float height);
/// A shop row's picture at its left, and words beside it that leave room at the right for a mark.
pf::Image& RowPicture(pf::Object& row, const std::string& art);
pf::Label& RowWords(pf::Object& row, const std::string& text, float size);
/// The shop's strip under its card that tells how the treasure hunt stands.
void BuildShopHunt(SessionScene& scene, pf::Object& card);
/// The tools' HUD widgets and the bar of worn tools.
void BuildToolWidgets(SessionScene& scene, ToolsBrain& brain);

/// Makes a "+n" or "-n" beside a counter pop up, drift a little and go each time it is shown.
void AnimateAsRise(pf::Label& label, float distance = 14);

/// The statistics' debug report as a scrolled text over the whole of `parent`, for the settings screen.
pf::Label& BuildStatsDebugText(SessionScene& scene, pf::Object& parent);

} // namespace delvari
