#pragma once
#include "platform/core/World.h"
#include "scene/LoopScene.h"
#include "scene/Theme.h"

#include <string>

namespace pf {
class Button;
class Label;
} // namespace pf

namespace delvari {

class CaveEventManager;
class NotificationManager;
class SettingsHandler;
class SkinHandler;
struct SessionScene;
namespace classic {
class CaveUnlocking;
class FileAccess;
class GameManager;
class GemCollectionTracker;
class GemDetecting;
class GemSpawning;
class PickaxeMoving;
class PickaxeSkinManager;
} // namespace classic

/// The classic stage as its builders fill it in, like the session's: each builder adds its part and sets
/// the references it holds to the parts built before it.
struct ClassicScene : LoopScene {
    SkinHandler* skins = nullptr;
    SettingsHandler* settings = nullptr; ///< The mine's, which hold for both loops.
    // Outside both loops, so that levels and the worn skin hold in both from launch.
    classic::GameManager* game = nullptr;
    classic::PickaxeSkinManager* skinShop = nullptr;
    classic::FileAccess* fileAccess = nullptr;
    classic::GemCollectionTracker* gemTracker = nullptr; ///< The run's gem bag.

    classic::PickaxeMoving* pickaxe = nullptr;
    classic::GemSpawning* gems = nullptr;
    classic::GemDetecting* detector = nullptr;
    classic::CaveUnlocking* caveShop = nullptr;
    pf::Object* hud = nullptr;
    pf::Object* menu = nullptr;          ///< The menu between runs.
    pf::Object* upgradesPanel = nullptr; ///< The upgrade shop.
    pf::Object* skinsPanel = nullptr;    ///< The skin shop.
    pf::Object* cavesPanel = nullptr;    ///< The cave list.
    pf::Object* skinQuestion = nullptr;  ///< The question before a skin's purchase.
    pf::Button* playButton = nullptr;    ///< The menu's, which starts a run.
};

/// The skin shop's and the cave list's cards, each a long list; they stand low enough that their ribbons
/// clear the depth and the chest's distance.
constexpr pf::Vec2 listCardSize{340, 650};
constexpr float listCardY = -36;

/// A framed card over a shade, with its title on a ribbon and a "close" button at the bottom when
/// `closable`; eases in when shown. Answers the card; the panel is its parent.
pf::Object& ClassicCard(pf::Object& canvas, const std::string& name, const std::string& title, pf::Vec2 size,
                        bool closable = true);

/// The classic balance, a coin before it, kept up to date, in a row `place`d on `parent`.
void CoinBalance(pf::Object& parent, const theme::Place& place, float textSize);
/// Keeps a label on one line: a text too long for its box is set smaller, down to `smallest`.
void FitOnOneLine(pf::Label& label, float smallest);

/// The managers outside both loops: the run's manager, the skin shop and the classic save file.
void BuildClassicManagers(ClassicScene& scene);
void BuildClassicStage(ClassicScene& scene); ///< Camera, ground, pickaxe and its stick.
void BuildClassicPickups(ClassicScene& scene);
void BuildClassicHud(ClassicScene& scene);
/// The banner of a found chest, its top `top` under the canvas's top.
void BuildTreasureBanner(pf::Object& canvas, classic::GemDetecting& detector, float top);
void BuildClassicMenu(ClassicScene& scene); ///< The menu between runs and the game-over panel.
void BuildClassicUpgrades(ClassicScene& scene);
void BuildClassicSkins(ClassicScene& scene);
void BuildClassicCaves(ClassicScene& scene);
void BuildClassicHints(ClassicScene& scene); ///< Last: the first-time hints lie over everything.
/// The way between the loops: the session's classic and skins buttons, and the menu's way back.
void BuildLoopSwitch(ClassicScene& classic, SessionScene& session);
/// Once the services stand: the hazards of the run's cave, which tell of themselves in `notifications`, and
/// the rewarded revive with its consent screen.
void WireClassicOutside(ClassicScene& classic, CaveEventManager& events, NotificationManager& notifications);

} // namespace delvari
