// The caves menu: the fourteen caves on one card, open ones to go to, locked ones with their price and
// level, and the screen that confirms buying one.
#include "caves/CaveHandler.h"
#include "caves/CaveNames.h"
#include "caves/CaveUnlock.h"
#include "caves/SkinHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/CardMenu.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/NotificationManager.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/RotButtonManager.h"
#include "session/pickups/GemSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"

#include <cctype>
#include <functional>

namespace delvari {
namespace {

// The menu comes together in three passes over the shared `SessionScene`. `BuildSessionCaves`
// makes the hidden panel with a grid cell for each cave, and gives the cave handler and the unlock
// handler references to the parts they work with. `WireSessionCaves` then connects those two to
// the rest of the session, and `WireCaveNotifications` hands round the notification manager; both
// read what the first pass stored. In play, an open cave's picture leads to its
// `CaveSelectionButton`, while a locked one leads to the unlock handler and its question.
constexpr pf::Vec2 cardSize{340, 690}, closeSize{48, 48};
constexpr pf::Vec2 cellSize{104, 106}, cellSpacing{4, 4}, previewSize{56, 56};
constexpr int columns = 3;
constexpr float listTop = 108; ///< Below the ribbon and the coin counter.
/// The coin counter's: over the first column and a little beyond, clear of the middle one's top, where
/// the tutorial's hand points down at the second cave.
constexpr float gridLeft = (cardSize.x - columns * cellSize.x - (columns - 1) * cellSpacing.x) / 2;
// Three columns take 3 * 104 + 2 * 4 = 320 of the card's 340 units, so `gridLeft` is 10 and the
// plate lines up with the first column.
constexpr pf::Vec2 coinsPlateAt{gridLeft, -78}, coinsPlateSize{cellSize.x + 26, 32};
constexpr float nameTextSize = 13, priceTextSize = 12, levelTextSize = 11;
constexpr float coinTextSize = 18, titleTextSize = 22, questionPriceSize = 26;
constexpr pf::Vec2 questionSize{300, 300}, answerSize{124, 56};
constexpr pf::Color lockedTint = pf::Color::Hex(0x7d7196);

std::string Lower(std::string_view name) {
    std::string lower;
    // The cast to `unsigned char` is needed: `std::tolower` is undefined for the negative values
    // that a plain `char` outside ASCII can have.
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// A cave's picture as a button, with the given name.
pf::Button& PreviewButton(pf::Object& parent, const std::string& name, int cave, pf::Color tint) {
    // The short name in lower case is part of the picture's path, so a renamed cave needs a
    // picture to match. `cave` indexes the names without a range check and must be one of theirs.
    auto& picture =
        theme::Picture(parent, name, "caves/preview_" + Lower(caveShortNames[static_cast<std::size_t>(cave)]),
                       theme::At({0.5f, 1}, {0, -4}, previewSize), tint);
    // Hung by its top middle, so that it reaches from 4 to 60 units below the parent's top.
    picture.object().Get<pf::RectTransform>()->pivot = {0.5f, 1};
    return picture.object().Add<pf::Button>();
}

/// The open look of a cave's entry: its picture takes the player there.
pf::Object& OpenEntry(SessionScene& scene, pf::Object& cell, int cave, CaveHandler& caves) {
    auto& open = theme::Node(cell, "Unlocked", theme::Fill());
    PreviewButton(open, "caveButton_" + std::to_string(cave), cave, theme::white);
    // No click handler is added here, unlike on a locked entry: the selection component shares the
    // button's object. Its `notifications` is set later, by `WireCaveNotifications`, but
    // `scene.session` is read now and has to be set before the menu is built.
    auto& selection = open.Find("caveButton_" + std::to_string(cave))->Add<CaveSelectionButton>();
    selection.caveComponent = &caves;
    selection.sessionHandler = scene.session;
    selection.caveNumber = cave;
    return open;
}

/// The house on the entry of the cave the player is in, set each time the menu opens.
class CurrentCaveBadge : public pf::Component {
public:
    PF_NEEDS(caves, badge)
    pf::Ref<CaveHandler> caves;
    // Kept on a separate object from this component: a component on the hidden house itself would
    // miss the next `OnEnable` and could not show it again.
    pf::Ref<pf::Object> badge;
    int cave = 0;
    void OnEnable() override { badge->SetActive(caves->currentCave == cave); }
};

// Carries the labels that `LockedEntry` makes back to `BuildEntry`, which files them in the lists
// of `unlock`.
struct LockedLabels {
    pf::Label *price, *level;
};

/// The locked look: a darkened picture with a lock, the price and the level it asks for; a tap asks to buy.
pf::Object& LockedEntry(pf::Object& cell, int cave, ConfirmationHandler_caveUnlock& unlock,
                        LockedLabels& labels) {
    auto& locked = theme::Node(cell, "Locked", theme::Fill());
    auto& button = PreviewButton(locked, "unlockCaveButton_" + std::to_string(cave), cave, lockedTint);
    // The handler copies `cave`, since the parameter is long gone when a tap comes. The tap opens
    // the question; buying waits for the button there.
    button.onClick.Add([ref = pf::Ref<ConfirmationHandler_caveUnlock>(&unlock), cave] {
        ref->InitializeUnlockCaveScreen(cave);
    });
    // Takes no touches, since it covers the middle of the button that has to receive the tap.
    theme::Picture(button.object(), "Lock", "icons/lock", theme::At({0.5f, 0.5f}, {0, 6}, {26, 26}))
        .raycastTarget = false;
    labels.level = &theme::Text(button.object(), "LevelRequirement", "",
                                theme::At({0.5f, 0}, {0, 7}, {96, 14}), levelTextSize, theme::gold);
    auto& plate = theme::Node(locked, "Price", theme::At({0.5f, 0}, {0, 10}, {96, 17})); // above the lip
    theme::Picture(plate, "Coin", "icons/coin", theme::At({0, 0.5f}, {10, 0}, {16, 16}));
    labels.price = &theme::Text(plate, "PriceText", "", {{0, 0}, {1, 1}, {0, 0.5f}, {28, 0}, {-28, 0}},
                                priceTextSize, theme::gold, pf::HAlign::Left);
    return locked;
}

// Cave 0 gets the open look alone. A later cave gets both looks in the same cell, and neither is
// hidden here: `unlock` receives the two in its lists.
void BuildEntry(SessionScene& scene, pf::Object& list, int cave, CaveHandler& caves,
                ConfirmationHandler_caveUnlock& unlock) {
    auto& cell = theme::Frame(list, "Cave_" + std::to_string(cave), "ui/panel_dark",
                              theme::At({0.5f, 0.5f}, {0, 0}, cellSize))
                     .object();
    theme::Text(cell, "Name", std::string(caveShortNames[static_cast<std::size_t>(cave)]),
                theme::At({0.5f, 1}, {0, -62}, {cellSize.x - 6, 16}), nameTextSize, theme::cream);
    auto& open = OpenEntry(scene, cell, cave, caves);
    auto& here = theme::Picture(cell, "Here", "icons/home", theme::At({1, 1}, {-14, -14}, {24, 24}));
    here.raycastTarget = false;
    auto& badge = cell.Add<CurrentCaveBadge>();
    badge.caves = &caves;
    badge.badge = &here.object();
    badge.cave = cave;
    // Cave 0 is always open; every other entry k - 1 of the lists stands for cave k.
    if (cave == 0) return;
    LockedLabels labels{};
    auto& locked = LockedEntry(cell, cave, unlock, labels);
    // The four lists have to grow together and in cave order, since one index stands for all parts
    // of a cave: cave 5 is entry 4 in each. `BuildList` keeps the order by counting up from 0.
    unlock.UnlockedCaves.emplace_back(&open);
    unlock.LockedCaves.emplace_back(&locked);
    unlock.CavePriceText.emplace_back(labels.price);
    unlock.CaveLevelRequirementText.emplace_back(labels.level);
}

pf::Object& BuildList(SessionScene& scene, pf::Object& card, CaveHandler& caves,
                      ConfirmationHandler_caveUnlock& unlock) {
    // Inside the 340 by 690 card this is 328 wide and 690 - 108 - 12 = 570 high. Fourteen caves in
    // three columns make five rows, 5 * 106 + 4 * 4 = 546 units, which fit; a sixth row would need
    // 656.
    auto& list =
        theme::Node(card, "CavesList", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop}, {-12, -listTop - 12}});
    auto& grid = list.Add<pf::GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = cellSpacing;
    grid.columns = columns;
    grid.centerColumns = true;
    for (int cave = 0; cave < static_cast<int>(caveShortNames.size()); ++cave)
        BuildEntry(scene, list, cave, caves, unlock);
    return list;
}

// The question is a child of the card, so it goes out of sight with the menu. Its title and price
// are made empty and handed to `unlock`, as is the hidden frame itself.
void BuildQuestion(pf::Object& card, ConfirmationHandler_caveUnlock& unlock) {
    auto& question =
        theme::Frame(card, "caveUnlockQuestion", "ui/panel", theme::At({0.5f, 0.5f}, {0, -20}, questionSize));
    auto& q = question.object();
    unlock.displayTitle_Text =
        &theme::Text(q, "Title", "", theme::At({0.5f, 1}, {0, -36}, {260, 100}), titleTextSize, theme::deep);
    auto& price = theme::Node(q, "Price", theme::At({0.5f, 1}, {0, -148}, {170, 40}));
    theme::Picture(price, "Coin", "icons/coin", theme::At({0, 0.5f}, {2, 0}, {32, 32}));
    unlock.displayPrice_Text =
        &theme::Text(price, "PriceText", "", {{0, 0}, {1, 1}, {0, 0.5f}, {40, 0}, {-40, 0}},
                     questionPriceSize, theme::orange, pf::HAlign::Left);
    auto& yes = theme::TextButton(q, "confirmCaveUnlockButton", "Unlock",
                                  theme::At({0.5f, 0}, {-68, 50}, answerSize));
    // Neither answer passes a cave number, so `unlock` has to know the cave from the
    // `InitializeUnlockCaveScreen` call that came before.
    yes.onClick.Add([ref = pf::Ref<ConfirmationHandler_caveUnlock>(&unlock)] { ref->PressedUnlockButton(); });
    auto& no = theme::TextButton(q, "cancelCaveUnlockButton", "Cancel",
                                 theme::At({0.5f, 0}, {68, 50}, answerSize), theme::ButtonStyle::Secondary);
    no.onClick.Add(
        [ref = pf::Ref<ConfirmationHandler_caveUnlock>(&unlock)] { ref->CloseConfirmationScreen(); });
    q.SetActive(false);
    unlock.confirmationScreen = &q;
}

/// Whoever closes the caves menu, by its button or by choosing a cave, brings the level and oxygen bars
/// back that opening it put away.
class ShowBarsOnClose : public pf::Component {
public:
    PF_NEEDS(levelBar, oxygenBar)
    pf::Ref<pf::Object> levelBar, oxygenBar;
    // Tied to the panel being disabled and not to one button, so a new way of closing the menu
    // needs no code of its own for the bars.
    void OnDisable() override {
        // As the scene ends the bars may already be gone when the panel goes.
        if (levelBar) levelBar->SetActive(true);
        if (oxygenBar) oxygenBar->SetActive(true);
    }
};

/// A red dot on the caves button: a cave has come within reach.
pf::Object& NewCaveMarker(pf::Object& button) {
    // `BuildSessionCaves` gives this dot to `unlock`, and `WireSessionCaves` shares the same one
    // with the TNT handler, so there is one object to switch and not two.
    auto& dot = theme::Picture(button, "NewCave", "ui/button_round", theme::At({1, 1}, {-8, -8}, {22, 22}),
                               theme::red);
    dot.raycastTarget = false;
    theme::Text(dot.object(), "Mark", "!", theme::Fill(), 15, theme::cream);
    dot.object().SetActive(false);
    return dot.object();
}

} // namespace

// Reads the canvas, the loading screen, `scene.caves`, `scene.session` and `scene.tnt` at once, so
// they have to be set before the call; `scene.texts` and `scene.menus` may be null. Leaves
// `scene.unlocks` for the wiring functions.
void BuildSessionCaves(SessionScene& scene) {
    auto& holder = scene.world->Create("Caves", scene.root);
    auto& unlock = holder.Add<ConfirmationHandler_caveUnlock>();
    auto& pricing = holder.Add<PricingComponent>();
    unlock.pricing = &pricing;
    unlock.caveHandler = scene.caves;
    scene.unlocks = &unlock;

    auto& card = theme::ShadedCard(*scene.canvas, "CavesPanel", "CAVES", cardSize, -6);
    auto& panel = *card.parent();
    auto& coins =
        theme::Frame(card, "CoinsPlate", "ui/panel_dark", theme::At({0, 1}, coinsPlateAt, coinsPlateSize))
            .object();
    theme::Picture(coins, "Coin", "icons/coin", theme::At({0, 0.5f}, {8, 0}, {24, 24}));
    // Starts 38 units in, past the coin, and is 50 narrower than the 130-unit plate: 80 units for
    // the number, ending 12 short of the right edge.
    auto& coinText = theme::Text(coins, "cavesCoinsText", "0", {{0, 0}, {1, 1}, {0, 0.5f}, {38, 0}, {-50, 0}},
                                 coinTextSize, theme::cream, pf::HAlign::Left);
    auto& spent = theme::Text(coins, "SpentCoins", "", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {6, 0}, {90, 30}},
                              coinTextSize, theme::red, pf::HAlign::Left);
    AnimateAsRise(spent);
    if (scene.texts) {
        scene.texts->spentCoinsText_caveMenu = &spent;
        scene.texts->cavePanel = &panel;
    }
    auto& list = BuildList(scene, card, *scene.caves, unlock);
    auto& close =
        theme::IconButton(card, "closeCavesButton", "ui/close", theme::At({1, 1}, {6, 6}, closeSize));
    close.onClick.Add([ref = pf::Ref<pf::Object>(&panel)] { ref->SetActive(false); });
    BuildQuestion(card, unlock);
    theme::EaseInOnShow(panel, 0.3f, CardMenu::closedScale, "pop");
    // Hidden once everything is in it. Showing it again enables its components, which is when the
    // badges compare their cave with the current one.
    panel.SetActive(false);
    unlock.cavesScrollView = &list;
    unlock.closeButton = &close.object();

    CaveHandler& caves = *scene.caves;
    caves.cavePanel = &panel;
    caves.cavesCoinsText = &coinText;
    // A child of the loading screen and not of the menu, so that it does not depend on the menu
    // being open.
    auto& saving = theme::Picture(*scene.loadingScreen, "SavingImage", "icons/caves",
                                  theme::At({0.5f, 0}, {0, 240}, {72, 72}));
    saving.object().SetActive(false);
    caves.savingImage = &saving.object();
    if (scene.menus) scene.menus->panel_Caves = &panel;

    auto& button = AddMenuBarButton(
        scene, MenuBarButton::Caves, "icons/caves",
        [ref = pf::Ref<TNTHandler>(scene.tnt), u = pf::Ref<ConfirmationHandler_caveUnlock>(&unlock)] {
            ref->CaveMenuButtonPressed();
            // Runs at each press of the menu button, so the prices are refreshed for the opening
            // and not just once while building.
            u->RefreshCavePrices();
        });
    unlock.caveNotificationOnMenuPanel = &NewCaveMarker(button.object());
}

// Runs after `BuildSessionCaves` and once the other parts of the session exist. `scene.unlocks`,
// `scene.homeBase` and the handler's `caveEvents` are used directly and must be set; the other
// references are taken as they stand, so one set in the scene later does not arrive here.
void WireSessionCaves(SessionScene& scene) {
    CaveHandler& caves = *scene.caves;
    ConfirmationHandler_caveUnlock& unlock = *scene.unlocks;
    caves.groundComponent = scene.ground;
    caves.gemComponent = scene.gems;
    caves.pickaxeComponent = scene.pickaxe;
    caves.tntHandler = scene.tnt;
    caves.session = scene.session;
    caves.rotButManager = scene.world->FindComponent<RotButtonManager>(); // on the mining-mode button
    if (scene.texts) caves.mainMenuCoinsText = scene.texts->coinText;
    unlock.coinComponent = scene.coins;
    unlock.textUpdater = scene.texts;
    unlock.levelHandler = scene.levels;
    unlock.stats = scene.stats;
    caves.caveEvents->mineHomeBase = scene.homeBase->homeBase_byCave;
    if (scene.tnt && caves.cavePanel) {
        scene.tnt->cavesPanel = caves.cavePanel;
        scene.tnt->caveNotificationOnMenuPanel = unlock.caveNotificationOnMenuPanel;
        // Added here because the bars come from the TNT handler. The panel is already hidden by
        // now, so the first `OnDisable` belongs to the first real closing.
        auto& bars = caves.cavePanel->Add<ShowBarsOnClose>();
        bars.levelBar = scene.tnt->levelBar;
        bars.oxygenBar = scene.tnt->oxygenSlider;
    }
}

void WireCaveNotifications(const SessionScene& scene, NotificationManager& notifications) {
    scene.caves->notifications = &notifications;
    scene.unlocks->notifications = &notifications;
    // A `std::function`, because the lambda has to call itself by name. Capturing by reference
    // holds, as it is not kept beyond this function.
    std::function<void(pf::Object&)> wire = [&](pf::Object& o) {
        // The selection buttons lie deep in the panel, under card, list, cell and open look, so
        // the whole tree is walked and objects without one are passed over.
        if (auto* button = o.Get<CaveSelectionButton>()) button->notifications = &notifications;
        for (pf::Object* child : o.children())
            wire(*child);
    };
    wire(*scene.caves->cavePanel);
}

} // namespace delvari
