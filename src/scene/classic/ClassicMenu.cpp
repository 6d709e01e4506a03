// The classic menu between runs, and the game-over panel with the run's gems.
#include "caves/CaveNames.h"
#include "classic/CaveUnlocking.h"
#include "classic/ClassicDisplays.h"
#include "classic/GameManager.h"
#include "classic/GameOverGemsDisplay.h"
#include "classic/GemCollectionTracker.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

#include <algorithm>

using delvari::classic::GameManager;
using delvari::classic::GameOverGemsDisplay;
using delvari::classic::GemSlot;
using delvari::classic::GemSpawning;
using delvari::classic::PanelManager_Menu;

namespace delvari {
namespace {

constexpr pf::Vec2 ribbonSize{250, 64};
constexpr float ribbonTextSize = 26, bodyText = 20;
constexpr pf::Vec2 buttonSize{264, 56};
// Measured from one button's top to the next, so buttons 56 high stand 8 apart.
constexpr float buttonGap = 64;
constexpr float cardIn = 0.25f, closedScale = 0.6f;
constexpr pf::Vec2 menuSize{320, 610}, gameOverSize{320, 470};
constexpr pf::Vec2 slotSize{40, 40};
constexpr pf::Vec2 slotsBox{280, 176}; ///< Room for four rows of a run's gems.
constexpr float slotsTop = -82;
// Shared by the registration in BuildGameOver and by the display's slotPrefab; the two must match
// for the display to find its slots.
constexpr const char* gemSlotTemplate = "GemSlot";

/// A button under the card's top, one row below the other.
pf::Button& MenuButton(pf::Object& card, const std::string& name, const std::string& text, int row, float top,
                       theme::ButtonStyle style = theme::ButtonStyle::Primary) {
    return theme::TextButton(card, name, text, theme::At({0.5f, 1}, {0, top - buttonGap * row}, buttonSize),
                             style);
}

// Adds a handler and replaces none, so one button can carry several: the game-over panel's "Menu"
// hides one panel and shows another. The panel is captured as a Ref by value, since the handler
// outlives this call.
void Shows(pf::Button& button, pf::Object& panel, bool shown) {
    button.onClick.Add([ref = pf::Ref<pf::Object>(&panel), shown] { ref->SetActive(shown); });
}

/// The name of the cave the next run goes into, over the menu's buttons.
struct CaveTitle : pf::Component {
    PF_NEEDS(gems, label)
    pf::Ref<GemSpawning> gems;
    pf::Ref<pf::Label> label;
    // Read anew on every update, so choosing another cave needs no call to the menu.
    void Update() override {
        label->SetText("Cave: " + GemSpawning::ReturnSkinShortNameFromCaveNumber(gems->currentCaveID));
    }
};

// Dereferences the upgrade, skin and cave panels to wire their buttons, so those shops must be
// built first, as must the gem spawner and the skin shop.
void BuildMenu(ClassicScene& scene) {
    GameManager& game = *scene.game;
    auto& card = ClassicCard(*scene.canvas, "ClassicMenu", "CLASSIC", menuSize, false);
    // The panel, not the card, is what the game and the loop switch show and hide, so that the
    // shade goes with the card.
    pf::Object& panel = *card.parent();
    auto& pickaxe =
        theme::Picture(card, "MenuPickaxe", "world/pickaxe", theme::At({0.5f, 1}, {0, -56}, {110, 132}));
    pickaxe.raycastTarget = false;
    // Gives the skin shop the menu's own picture of the pickaxe, beside the one in the mine, so
    // that a change of skin can reach both.
    scene.skinShop->pickaxeSpriteRenderer_menu = &pickaxe;
    CoinBalance(card, theme::At({0.5f, 1}, {0, -196}, {200, 34}), 24);
    auto& title = panel.Add<CaveTitle>();
    title.gems = scene.gems;
    // The text given here only stands until the first Update writes the real cave.
    title.label = &theme::Text(card, "CaveText", "Cave: Dirt", theme::At({0.5f, 1}, {0, -236}, {260, 28}),
                               bodyText, theme::deep);

    // Row 0 starts 276 under the card's top and row 4 at 276 + 4 * 64 = 532. The last button ends
    // at 588, which leaves 22 of the card's 610; a sixth row would need a taller card.
    constexpr float top = -276;
    auto& play = MenuButton(card, "playButton", "Play", 0, top);
    play.onClick.Add([ref = pf::Ref<GameManager>(&game)] { ref->RestartGame(); });
    // Kept because WireAds later adds a second handler to this button, which resets the count of
    // revives.
    scene.playButton = &play;
    auto& upgrades =
        MenuButton(card, "classicUpgradesButton", "Upgrades", 1, top, theme::ButtonStyle::Secondary);
    Shows(upgrades, *scene.upgradesPanel, true);
    // A second handler on the same button, beside the one that shows the panel.
    upgrades.onClick.Add([ref = pf::Ref<GameManager>(&game)] { ref->ScrollUpgradesList(); });
    Shows(MenuButton(card, "classicSkinsButton", "Skins", 2, top, theme::ButtonStyle::Secondary),
          *scene.skinsPanel, true);
    Shows(MenuButton(card, "classicCavesButton", "Caves", 3, top, theme::ButtonStyle::Secondary),
          *scene.cavesPanel, true);
    // Its way back is wired by the loop switch.
    MenuButton(card, "backToMineButton", "Back to the mine", 4, top);
    game.panel_Menu = &panel;
    scene.menu = &panel;
}

/// Says so while a run's gem slots hold no gem, so that the box does not stand there empty.
struct NoGemsYet : pf::Component {
    PF_NEEDS(slots, note)
    pf::Ref<pf::Object> slots, note;
    // Judged from the children themselves on every frame, so the note follows both the filling and
    // the clearing of the slots without being told.
    void LateUpdate() override { note->SetActive(slots->children().empty()); }
};

// Called by the world whenever a slot is instantiated by its template name. The icon gets no
// sprite here; whoever makes the slot reaches it through GemSlot's icon.
pf::Object& BuildGemSlot(pf::World& world, pf::Object* parent) {
    auto& slot = world.Create(gemSlotTemplate, parent);
    auto& rect = slot.Add<pf::RectTransform>();
    rect.sizeDelta = slotSize;
    auto& icon = slot.Add<pf::Image>();
    // Gems differ in shape, so each is fitted into the square cell without being stretched.
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    slot.Add<GemSlot>().icon = &icon;
    // Each icon pops in as it is laid.
    theme::EaseInOnShow(slot, 0.2f, 0.2f, "", "");
    return slot;
}

// Runs after BuildMenu, since the "Menu" button below needs scene.menu.
void BuildGameOver(ClassicScene& scene) {
    GameManager& game = *scene.game;
    scene.world->RegisterTemplate(gemSlotTemplate, BuildGemSlot);
    auto& card = ClassicCard(*scene.canvas, "ClassicGameOver", "GAME OVER", gameOverSize, false);
    pf::Object& panel = *card.parent();
    theme::Text(card, "GemsTitle", "Gems of this run", theme::At({0.5f, 1}, {0, -50}, {260, 28}), bodyText,
                theme::deep);
    auto& slots =
        theme::Frame(card, "GemSlots", "ui/panel_dark", theme::At({0.5f, 1}, {0, slotsTop}, slotsBox));
    slots.raycastTarget = false;
    auto& grid = slots.object().Add<pf::GridLayout>();
    grid.cellSize = slotSize;
    grid.spacing = pf::Vec2(4);
    grid.padding = pf::Vec2(8);
    // Six cells of 40, five gaps of 4 and the padding of 8 on both sides make 276, which fits the
    // box's width of 280. A seventh column would not.
    grid.columns = 6;
    auto& none = card.Add<NoGemsYet>();
    // The note hangs on the card and not in the slots: as a child of the slots it would itself
    // count as a gem, and the box would never be found empty.
    none.slots = &slots.object();
    // With a box of 176 the note starts (176 - 28) / 2 = 74 under the box's top, that is 156 under
    // the card's.
    const float noteHeight = 28; // in the middle of the box
    none.note =
        &theme::Text(card, "NoGems", "No gems found",
                     theme::At({0.5f, 1}, {0, slotsTop - (slotsBox.y - noteHeight) / 2}, {260, noteHeight}),
                     bodyText, theme::cream)
             .object();
    auto& display = panel.Add<GameOverGemsDisplay>();
    display.gemTracker = scene.gemTracker;
    // One object serves as both the content and the container, so the slots are direct children of
    // the box, which is what NoGemsYet counts.
    display.content = &slots.object();
    display.gemSlotsContainer = &slots.object();
    display.slotPrefab = gemSlotTemplate;
    game.gameOverGemsDisplay = &display;

    // Room above "Play again" for the revive, which the video service puts there when it has a video.
    auto& again =
        theme::TextButton(card, "restartButton", "Play again", theme::At({0.5f, 0}, {0, 88}, buttonSize));
    // The panel is hidden before the run restarts. Both are captured as Refs by value, because the
    // local references end with this builder.
    again.onClick.Add([ref = pf::Ref<GameManager>(&game), p = pf::Ref<pf::Object>(&panel)] {
        p->SetActive(false);
        ref->RestartGame();
    });
    auto& menu = theme::TextButton(card, "menuButton", "Menu", theme::At({0.5f, 0}, {0, 24}, buttonSize),
                                   theme::ButtonStyle::Secondary);
    // Two handlers on one button: the first closes this panel, the second opens the menu.
    Shows(menu, panel, false);
    Shows(menu, *scene.menu, true);
    game.panel_GameOver = &panel;
}

constexpr float iconGap = 8;        ///< Between a balance's coin and its figures.
constexpr float smallestCoins = 11; ///< A balance of many figures is set smaller, down to this, on one line.

/// Keeps a balance's coin and figures together in the middle of their row, however long the figures run.
struct CentredBalance : pf::Component {
    PF_NEEDS(row, icon, figures, text)
    pf::Ref<pf::RectTransform> row, icon, figures;
    pf::Ref<pf::Label> text;
    // Runs late in the frame, so that it measures the text after it was changed. In a row 200 wide
    // with a coin of 30 and figures 60 wide, left is (200 - 30 - 8 - 60) / 2 = 51, which puts the
    // coin at 51 and the figures at 89.
    void LateUpdate() override {
        // The width is capped at the label's box, as FitOnOneLine shrinks a longer text to fit
        // there. Without the cap a very long balance would make left negative and push the coin
        // out of the row; with it, left ends at 0.
        const float width = std::min(text->PreferredSize().x, figures->sizeDelta.x);
        const float left = (row->Size().x - icon->sizeDelta.x - iconGap - width) / 2;
        icon->anchoredPosition.x = left;
        figures->anchoredPosition.x = left + icon->sizeDelta.x + iconGap;
    }
};

} // namespace

// The style is taken as a copy, so the changes count only once SetStyle hands it back.
void FitOnOneLine(pf::Label& label, float smallest) {
    auto style = label.style();
    style.wrap = false;
    style.minSize = smallest;
    label.SetStyle(style);
}

// PanelManager_Menu is given the label to keep up to date, and CentredBalance moves coin and
// figures to suit its length. The "0" is only the text at the start.
void CoinBalance(pf::Object& parent, const theme::Place& place, float textSize) {
    auto& coins = theme::Node(parent, "Coins", place);
    const float icon = textSize + 6;
    // Coin and figures are both anchored to the row's left edge, and CentredBalance counts on that
    // when it writes their x. The places given here are only where they start.
    auto& picture = theme::Picture(coins, "Icon", "icons/coin", theme::At({0, 0.5f}, {0, 0}, pf::Vec2(icon)));
    picture.raycastTarget = false;
    auto& balance = coins.Add<PanelManager_Menu>();
    auto& text =
        theme::Text(coins, "CoinsText", "0",
                    theme::At({0, 0.5f}, {icon + iconGap, 0}, {place.size.x - icon - iconGap, place.size.y}),
                    textSize, theme::gold, pf::HAlign::Left);
    FitOnOneLine(text, smallestCoins);
    balance.menu_coinsDisplay = &text;
    auto& centred = coins.Add<CentredBalance>();
    centred.row = coins.Get<pf::RectTransform>();
    centred.icon = picture.object().Get<pf::RectTransform>();
    centred.figures = text.object().Get<pf::RectTransform>();
    centred.text = &text;
}

// The panel is left hidden, so a caller that wants its card on the screen at once has to activate
// the parent, as BuildClassicMenu does for the menu.
pf::Object& ClassicCard(pf::Object& canvas, const std::string& name, const std::string& title, pf::Vec2 size,
                        bool closable) {
    auto& card = theme::ShadedCard(canvas, name, title, size, -6, {ribbonSize, ribbonTextSize});
    auto& panel = *card.parent();
    card.Find("Ribbon")->Get<pf::Image>()->raycastTarget = false;
    if (closable) {
        // Found again by the name "close" in the skin shop's purchase question, so the name must
        // stay in step.
        auto& close = theme::TextButton(card, "close", "Close", theme::At({0.5f, 0}, {0, 14}, {160, 50}),
                                        theme::ButtonStyle::Secondary);
        Shows(close, panel, false);
    }
    theme::EaseInOnShow(panel, cardIn, closedScale, "pop");
    panel.SetActive(false);
    return card;
}

// Needs every shop panel, the cave shop's two result screens and the skin question in place. The
// loop moves each in turn to the last sibling, so one named later lies over those before it: the
// skin question comes last and covers the skin list it is asked from.
void BuildClassicMenu(ClassicScene& scene) {
    BuildMenu(scene);
    BuildGameOver(scene);
    // The shops open over the menu.
    for (pf::Object* shop :
         {scene.upgradesPanel, scene.skinsPanel, scene.cavesPanel, scene.caveShop->panel_failScreen.get(),
          scene.caveShop->panel_successScreen.get(), scene.skinQuestion})
        shop->SetSiblingIndex(scene.canvas->children().size() - 1);
    // Between runs the menu is what the classic loop opens on.
    scene.menu->SetActive(true);
}

} // namespace delvari
