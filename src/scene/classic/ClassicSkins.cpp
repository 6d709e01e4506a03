// The skin shop: one tile a skin, with its buy or its equip button.
#include "classic/ConfirmationHandler_buySkins.h"
#include "classic/GameManager.h"
#include "classic/PickaxeMoving.h"
#include "classic/PickaxeSkinManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

using delvari::classic::ConfirmationHandler_buySkins;
using delvari::classic::GameManager;
using delvari::classic::PickaxeSkinManager;

namespace delvari {
namespace {

// Three cells and two gaps make 3 * 100 + 2 * 6 = 312, within the 324 that the grid leaves of the
// card's width of 340.
constexpr pf::Vec2 cellSize{100, 124};
/// Rows stand apart by enough for a kind's badge, which sits on its tile's top edge.
constexpr pf::Vec2 cellSpacing{6, 12};
// Half of the badge's 16 stands above its tile, which takes 8 of the 12 between rows and leaves 4
// to the tile above.
constexpr pf::Vec2 kindBadge{76, 16};
// The button ends 4 above the tile's foot, so its top lies 80 under the tile's top. The name above
// it runs from 60 to 79; a higher button or a taller picture would make them overlap.
constexpr pf::Vec2 tileButtonSize{92, 40};
/// The skin as large as the tile allows over its name and its button: each is told apart at a glance.
constexpr pf::Vec2 tilePicture{54, 57};
constexpr pf::Vec2 confirmSize{300, 340};

// BuildTile reads the first character of the answer to decide whether to lay a badge, so a null
// must never be returned.
const char* KindText(PickaxeSkinManager::SkinType type) {
    switch (type) {
    case PickaxeSkinManager::SkinType::Premium:
        return "Premium";
    case PickaxeSkinManager::SkinType::Expansion:
        return "Expansion";
    default:
        return "";
    }
}

/// The question before a purchase: the skin, its price, and a buy button that answers only when the
/// coins suffice.
ConfirmationHandler_buySkins& BuildConfirmation(pf::Object& canvas, PickaxeSkinManager& shop) {
    // Closable by default, which is what puts the "close" button there for the lookup below.
    auto& card = ClassicCard(canvas, "SkinConfirmation", "BUY SKIN", confirmSize);
    auto& question = card.Add<ConfirmationHandler_buySkins>();
    question.skinComponent = &shop;
    // The screen is the whole panel with its shade, so Ask has to go through "Card" to reach the
    // picture and the buy button.
    question.confirmationScreen = card.parent();
    question.closeButton = card.Find("close");
    auto& picture =
        theme::Picture(card, "Picture", "world/pickaxe", theme::At({0.5f, 1}, {0, -48}, {70, 84}));
    picture.raycastTarget = false;
    question.displayTitle_Text =
        &theme::Text(card, "Title", "", theme::At({0.5f, 1}, {0, -136}, {240, 30}), 22, theme::deep);
    question.displayPrice_Text =
        &theme::Text(card, "Price", "", theme::At({0.5f, 1}, {0, -168}, {240, 28}), 20, theme::orange);
    auto& buy =
        theme::TextButton(card, "confirmBuySkinButton", "Buy", theme::At({0.5f, 0}, {0, 76}, {160, 52}));
    // The purchase is made before the screen is hidden, and the screen closes whatever came of it.
    buy.onClick.Add([ref = pf::Ref<ConfirmationHandler_buySkins>(&question)] {
        ref->PressedBuyButton();
        ref->confirmationScreen->SetActive(false);
    });
    return question;
}

// Fills the one shared question for the tapped skin and opens it. Everything is written anew on
// each call, so nothing of the skin asked about before remains.
void Ask(ConfirmationHandler_buySkins& question, const PickaxeSkinManager::Skin& skin) {
    question.skinToBuy = skin.name;
    // Has to come before the price text and the check of the coins, both of which read priceToPay.
    question.InitializeConfirmationScreen(skin.name);
    question.displayTitle_Text->SetText(skin.name);
    question.displayPrice_Text->SetText(GameManager::FormatCoinText(question.priceToPay) + " coins");
    pf::Object& card = *question.confirmationScreen->Find("Card");
    card.Find("Picture")->Get<pf::Image>()->sprite = skin.skinSprite;
    // Decided once, at opening. A balance equal to the price is enough: at a price of 1000, 1000
    // coins enable the button and 999 do not.
    card.Find("confirmBuySkinButton")->Get<pf::Button>()->interactable =
        GameManager::coins >= question.priceToPay;
    question.confirmationScreen->SetActive(true);
}

// Takes the shop's own entry by reference and stores the tile's widgets in it. Given a copy, the
// shop's list would never learn of its buttons and its price tag.
void BuildTile(pf::Object& grid, PickaxeSkinManager& shop, ConfirmationHandler_buySkins& question,
               PickaxeSkinManager::Skin& skin) {
    auto& tile =
        theme::Frame(grid, skin.name + "Tile", "ui/panel_dark", theme::At({0, 1}, {0, 0}, cellSize)).object();
    theme::Picture(tile, "Picture", skin.skinSprite, theme::At({0.5f, 1}, {0, -2}, tilePicture))
        .raycastTarget = false;
    theme::Text(tile, "Name", skin.name, theme::At({0.5f, 1}, {0, -tilePicture.y - 3}, {96, 19}), 16,
                theme::cream);
    // A kind's badge on the tile's top edge, over none of the skin's picture.
    if (const char* kind = KindText(skin.type); *kind) {
        auto& badge =
            theme::Frame(tile, "Kind", "ui/bar_bg", theme::At({0.5f, 1}, {0, kindBadge.y / 2}, kindBadge));
        badge.raycastTarget = false;
        theme::Text(badge.object(), "Text", kind, theme::Fill(), 11, theme::gold);
    }
    // Buy and equip share this one place, so only one of them should be active at a time.
    const theme::Place buttonPlace = theme::At({0.5f, 0}, {0, 4}, tileButtonSize);
    auto& buy = theme::TextButton(tile, "buySkin_" + skin.name, "", buttonPlace);
    // The button's own text gives way to the coin and the price laid on it below.
    buy.object().Find("Text")->SetActive(false);
    theme::Picture(buy.object(), "Coin", "icons/coin", theme::At({0, 0.5f}, {6, 0}, {20, 20})).raycastTarget =
        false;
    // Left blank here; the price is to be written through skinPriceTag.
    skin.skinPriceTag =
        &theme::Text(buy.object(), "Price", "", theme::At({1, 0.5f}, {-6, 0}, {62, 30}), 16, theme::cream);
    // Captures the skin's name and finds the entry when tapped, so the handler holds no reference
    // into the shop's vector, which would break if the vector grew. A name that is no longer
    // listed does nothing.
    buy.onClick.Add([ref = pf::Ref<PickaxeSkinManager>(&shop),
                     q = pf::Ref<ConfirmationHandler_buySkins>(&question), name = skin.name] {
        for (auto& s : ref->skins)
            if (s.name == name) return Ask(*q, s);
    });
    auto& equip = theme::TextButton(tile, "equipSkin_" + skin.name, "Tap to equip", buttonPlace,
                                    theme::ButtonStyle::Disabled);
    // The Disabled style is taken for its grey look alone; the button must still answer a tap.
    equip.interactable = true;
    auto* label = equip.object().Find("Text")->Get<pf::Label>();
    label->SetFontSize(11);
    label->object().Get<pf::RectTransform>()->sizeDelta = {-8, -8}; // "Tap to equip" on one line
    equip.object().Get<pf::Image>()->sprite = "ui/button_grey";
    equip.onClick.Add([ref = pf::Ref<PickaxeSkinManager>(&shop), name = skin.name] { ref->EquipSkin(name); });
    skin.lockButton = &buy;
    skin.equip_description = label;
    skin.equipButton = &equip.object();
    // The default skin is owned from the start, so its tile never offers a purchase.
    if (skin.name == "Default") buy.object().SetActive(false);
}

} // namespace

// Needs the skin list from BuildClassicManagers and the pickaxe from the stage, and must run
// before BuildClassicMenu, which uses the panel and the question set here.
void BuildClassicSkins(ClassicScene& scene) {
    PickaxeSkinManager& shop = *scene.skinShop;
    auto& card = ClassicCard(*scene.canvas, "ClassicSkins", "SKINS", listCardSize);
    card.Get<pf::RectTransform>()->anchoredPosition.y = listCardY;
    // The tiles begin under the ribbon's tails and end over the close button.
    auto& grid = theme::Node(card, "Tiles", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 9}, {-16, -118}});
    auto& layout = grid.Add<pf::GridLayout>();
    layout.cellSize = cellSize;
    layout.spacing = cellSpacing;
    // Ten skins in three columns make four rows: 4 * 124 + 3 * 12 = 532, exactly the height the
    // grid has, 650 - 118. An eleventh and a twelfth skin would still fit; a thirteenth would
    // start a fifth row and run out of the card.
    layout.columns = 3;
    layout.centerColumns = true;
    // One question serves every tile; Ask fills it for the skin that was tapped.
    auto& question = BuildConfirmation(*scene.canvas, shop);
    scene.skinQuestion = question.confirmationScreen.get();
    // Iterates by reference, because BuildTile writes into each entry.
    for (auto& skin : shop.skins)
        BuildTile(grid, shop, question, skin);
    // The head alone is handed over, so a skin changes that sprite and leaves the rest of the
    // pickaxe as it is.
    shop.pickaxeSpriteRenderer = scene.pickaxe->pickaxeSprite->Find("Head")->Get<pf::SpriteRenderer>();
    scene.skinsPanel = card.parent();
}

} // namespace delvari
