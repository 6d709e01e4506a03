// The shop: seven tools, the free TNT and moving the home base; the purchase question, the panels of a
// tool in use and the tools worn on the pickaxe.
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemSpawner.h"
#include "session/shop/ConfirmationHandler_buyTools.h"
#include "session/shop/SkinsButton_UI.h"
#include "session/shop/ToolWidgets.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"

#include <stdexcept>

namespace delvari {
namespace {

// The fixed facts of one tool, from which AddToolRow makes both the row on the card and the entry
// in the brain's list.
struct ToolOffer {
    // Also the tool's key: it names the row, is stored in the brain's entry and is what a press
    // passes back, so it has to be unique and the same everywhere.
    const char* name;
    const char* art;
    int price;
    bool consumable;
    const char* line;
};
// The order here is the order of the rows and of the brain's list. With the TNT, the home base and
// the line of bonuses the card holds ten rows of 58 units, ending 672 below its top; of its 738
// units 66 are left, so one more offer needs a taller card.
constexpr ToolOffer offers[] = {
    {"Magic 8 Ball", "items/magic_8_ball", 5000, true, "Your next gem comes extra large. Once."},
    {"Emergency O2", "items/emergency_o2", 15000, true, "+8 oxygen when you run out. Once."},
    {"Depth Meter", "items/depth_meter", 10000, false, "Shows how far in you are."},
    {"Hit Counter", "items/hit_counter", 10000, false, "Counts every pickaxe hit."},
    {"Lantern", "items/lantern", 40000, false, "A wider pool of light."},
    {"Luck Bringer", "items/luck_bringer", 120000, false, "Rare gems turn up more often."},
    {"Teddy", "items/teddy", 200000, false, "Even more luck with rare gems."},
};

// Under the ribbon the balance, so that what one has stays in sight while buying; then the rows, the
// treasure hunt's strip and the card's lower border.
constexpr pf::Vec2 cardSize{340, 738}, ribbonSize{240, 68}, questionSize{290, 250};
constexpr pf::Vec2 balanceAt{12, -60}, balanceSize{136, 30};
// Row and BuildShopPanel both work out positions from these, so rows and the line of bonuses keep
// the same step of 54 + 4 = 58.
constexpr float rowHeight = 54, rowGap = 4, rowsTop = -96, rowInset = 10;
/// A row's picture stands on its face, a little above the middle because of the lip below.
constexpr float pictureLeft = 10, pictureSize = 38, pictureRaise = 2, wordsLeft = 56;
constexpr float nameSize = 18, lineSize = 12, priceSize = 18, titleSize = 26, questionTextSize = 22;
// The same scale starts the opening and ends the closing, so a card that has shrunk away stands
// where its next opening begins.
constexpr float easeIn = 0.25f, easeOut = 0.15f, startScale = 0.6f;
constexpr float usingSeconds = 2.2f, usingStartScale = 0.2f;
constexpr float coinLeft = 6, coinSize = 20, coinGap = 5;

// Ties a press to an owner held by reference: the callback gets the owner as its argument, and a
// press after the owner is gone does nothing. Callers thus need no capture for the owner itself.
template <class T, class F> void OnClick(pf::Button& button, T& owner, F call) {
    button.onClick.Add([ref = pf::Ref<T>(&owner), call] {
        if (ref) call(*ref);
    });
}

/// The card shrinks away, then the panel closes.
void EaseOut(pf::Object& panel) {
    auto* card = panel.Find("Card");
    // A panel without a card has nothing to animate and closes at once.
    if (!card) return panel.SetActive(false);
    // The panel stays active for the 0.15 seconds of the tween and is hidden only when it
    // completes; hiding it first would take the card off the screen before it had shrunk.
    pf::Tween::Scale(*card, startScale, easeOut)
        .Ease(pf::Ease::InQuad)
        .OnComplete([ref = pf::Ref<pf::Object>(&panel)] { ref->SetActive(false); });
}

// Makes a hidden, shaded screen with a card in its middle. The child's name "Card" is a contract:
// Card, EaseOut and the path in WireSessionShop look it up.
pf::Object& Panel(pf::Object& canvas, const std::string& name, pf::Vec2 size) {
    auto& panel = theme::Picture(canvas, name, "", theme::Fill(), theme::shade).object();
    theme::Frame(panel, "Card", "ui/panel", theme::At({0.5f, 0.5f}, {0, 0}, size));
    theme::EaseInOnShow(panel, easeIn, startScale);
    panel.SetActive(false);
    return panel;
}

// Meant for panels made by Panel, where the child is sure to exist; the result is not checked
// here, unlike in EaseOut.
pf::Object& Card(pf::Object& panel) { return *panel.Find("Card"); }

} // namespace

pf::Image& RowPicture(pf::Object& row, const std::string& art) {
    auto& picture = theme::Picture(row, "Picture", art,
                                   theme::At({0, 0.5f}, {pictureLeft, pictureRaise}, pf::Vec2{pictureSize}));
    // The picture must not take the touch from the row, which is the button.
    picture.raycastTarget = false;
    return picture;
}

pf::Label& RowWords(pf::Object& row, const std::string& text, float size) {
    // Of the row's width 56 units go to the picture at the left and 60 to the mark at the right.
    return theme::Text(row, "Text", text,
                       {{0, 0}, {1, 1}, {0, 0.5f}, {wordsLeft, pictureRaise}, {-wordsLeft - 60, 0}}, size,
                       theme::cream, pf::HAlign::Left);
}

namespace {

/// The banked coins as the counter above shows them, kept while the shop is open.
struct ShopBalance : pf::Component {
    // Balance sets the label shown on the plate, and WireSessionShop the counter to copy. Both
    // must be set before the first update.
    pf::Ref<pf::Label> counter, shown;
    void Update() override {
        // A forgotten wiring stops the game with a clear message here instead of leaving an empty
        // balance in the shop.
        if (!counter || !shown) throw std::logic_error("the shop's balance has no counter to follow");
        // Compares first, so the label is set only when the amount has changed and not on each
        // update.
        if (shown->text() != counter->text()) shown->SetText(counter->text());
    }
};

pf::Object& Balance(pf::Object& card) {
    auto& plate =
        theme::Frame(card, "BalancePlate", "ui/panel_dark", theme::At({0, 1}, balanceAt, balanceSize))
            .object();
    theme::Picture(plate, "Coin", "icons/coin", theme::At({0, 0.5f}, {8, 0}, {22, 22})).raycastTarget = false;
    // The text starts 36 units in, clear of the coin, which ends near 30, and gives up 48 in all.
    // On a plate of 136 that leaves 88 units for the digits and 12 at the right end.
    auto& text = theme::Text(plate, "shopCoinsText", "", {{0, 0}, {1, 1}, {0, 0.5f}, {36, 0}, {-48, 0}},
                             priceSize, theme::cream, pf::HAlign::Left);
    // The component's counter stays unset here, because the display's texts are joined to the shop
    // only in the wiring.
    plate.Add<ShopBalance>().shown = &text;
    return plate;
}

/// One line of the shop: picture, name and what it does, and at the right its price or its mark.
pf::Button& Row(pf::Object& card, int index, const std::string& name, const std::string& art,
                const std::string& line) {
    // The middle of the row, from the card's top: row 0 lies at -96 - 27 = -123, row 1 at -181,
    // and so on in steps of 58.
    const float y = rowsTop - index * (rowHeight + rowGap) - rowHeight / 2;
    auto& row = theme::Frame(card, name, "ui/panel_dark", theme::Row(1, y, rowHeight, rowInset)).object();
    RowPicture(row, art);
    // The name has the upper half of the row and keeps 116 units free at the right: the price
    // tag's 100, its 12 from the edge and 4 between them.
    theme::Text(row, "Name", name, {{0, 0.5f}, {1, 1}, {0, 0.5f}, {wordsLeft, 0}, {-wordsLeft - 116, 0}},
                nameSize, theme::cream, pf::HAlign::Left);
    // The line has the lower half to itself, below the price tag, so it may run to 4 units from
    // the row's end.
    theme::Text(row, "Line", line, {{0, 0}, {1, 0.5f}, {0, 0.5f}, {wordsLeft, 0}, {-wordsLeft - 4, 0}},
                lineSize, theme::gold, pf::HAlign::Left);
    // The button sits on the row's frame, so the whole row can be pressed, and callers reach the
    // row's parts through the button's object.
    return row.Add<pf::Button>();
}

pf::Object& PriceTag(pf::Object& row, const std::string& text, pf::Label** label) {
    // Clear of the row's rounded right end.
    auto& tag = theme::Node(row, "PriceTag", {{1, 0.5f}, {1, 1}, {1, 0.5f}, {-12, 0}, {100, 0}});
    theme::Picture(tag, "Coin", "icons/coin", theme::At({0, 0.5f}, {coinLeft, 0}, {coinSize, coinSize}))
        .raycastTarget = false;
    // The digits start clear of the coin.
    constexpr float digitsLeft = coinLeft + coinSize + coinGap;
    // The digits begin at 6 + 20 + 5 = 31, which leaves them 69 of the tag's 100 units.
    auto& price =
        theme::Text(tag, "Price", text, {{0, 0}, {1, 1}, {0, 0.5f}, {digitsLeft, 0}, {-digitsLeft, 0}},
                    priceSize, theme::gold, pf::HAlign::Left);
    // The label is handed out only to callers that ask for it, so null is a valid argument.
    if (label) *label = &price;
    return tag;
}

void AddToolRow(pf::Object& card, int index, const ToolOffer& offer, ToolsBrain& brain) {
    auto& button = Row(card, index, offer.name, offer.art, offer.line);
    auto& row = button.object();
    ToolsBrain::Tool tool{offer.name, false, offer.price, offer.consumable, false, {}, {}, {}, {}};
    pf::Label* price = nullptr;
    // The price is left empty here, and the brain gets the tag and its label to fill in.
    tool.priceTag = &PriceTag(row, "", &price);
    tool.toolPriceText = price;
    const auto mark = [&row](const char* name, const char* art) {
        // Both marks are made on the same spot at the row's right end and start hidden, so at most
        // one of them should be shown at a time.
        auto& image = theme::Picture(row, name, art, theme::At({1, 0.5f}, {-16, 0}, {34, 34}));
        image.raycastTarget = false;
        image.object().SetActive(false);
        return &image.object();
    };
    tool.checkbox_On = mark("On", "ui/check_on");
    tool.checkbox_Off = mark("Off", "ui/check_off");
    // The list takes a copy, so the tag, label and marks have to be set before this line; a later
    // change to the local tool would not reach the brain.
    brain.tools.push_back(tool);
    // The press passes the tool's name and not a pointer into the list, because the list may move
    // its entries each time another row is added.
    OnClick(button, brain, [name = std::string(offer.name)](ToolsBrain& b) { b.PressedToolButton(name); });
}

void AddTntRow(pf::Object& card, int index, TNTHandler& tnt) {
    auto& button = Row(card, index, "TNT", "items/tnt", "Blast a big hole. Stay out of its ring!");
    // The handler gets the parts of its own row. The picture and the line are found by the names
    // that RowPicture and Row gave them, so those names have to stay in step.
    tnt.buyTNTButton = &button;
    tnt.buyTNTImage = button.object().Find("Picture")->Get<pf::Image>();
    tnt.buyTNTText = button.object().Find("Line");
    pf::Label* price = nullptr;
    tnt.buyTNTCoins = &PriceTag(button.object(), "Free", &price);
    OnClick(button, tnt, [](TNTHandler& t) { t.PressedBuyTNT(); });
}

void AddHomeBaseRow(pf::Object& card, int index, HomeBaseHandler& base) {
    auto& button = Row(card, index, "Move base", "world/home_base", "Set your base down further in.");
    // Row uses one string both as the object's name and as the words on the row, so the object is
    // renamed afterwards and the title stays as it is.
    button.object().name = "moveBaseButton";
    OnClick(button, base, [](HomeBaseHandler& b) { b.PressedReplaceHB(); });
}

pf::Object& BuildShopPanel(SessionScene& scene, ToolsBrain& brain) {
    auto& panel = Panel(*scene.canvas, "panel_Shop", cardSize);
    auto& card = Card(panel);
    auto& ribbon =
        theme::Picture(card, "Ribbon", "ui/header_ribbon", theme::At({0.5f, 1}, {0, 14}, ribbonSize));
    theme::RibbonTitle(ribbon.object(), "Shop", titleSize);
    Balance(card);
    auto& close = theme::IconButton(card, "closeShopButton", "ui/close", theme::At({1, 1}, {6, 6}, {48, 48}));
    // The cross goes through EaseOut, so the shop shrinks away instead of vanishing at once.
    OnClick(close, panel, [](pf::Object& p) { EaseOut(p); });
    // Counts the rows actually added. If the TNT or the home base is absent, its row is left out
    // and what follows moves up by one step, with no hole in the card.
    int index = 0;
    for (const ToolOffer& offer : offers)
        AddToolRow(card, index++, offer, brain);
    if (scene.tnt) AddTntRow(card, index++, *scene.tnt);
    if (scene.homeBase) AddHomeBaseRow(card, index++, *scene.homeBase);
    // The same formula as in Row, because the bonuses are built elsewhere and need the middle of
    // their row: with nine rows above, -96 - 9 * 58 - 27 = -645.
    BuildShopBoosts(scene, card, rowsTop - static_cast<float>(index) * (rowHeight + rowGap) - rowHeight / 2,
                    rowHeight);
    return panel;
}

/// "Buy ... for ... ?" with a buy and a cancel button.
ConfirmationHandler_buyTools& BuildQuestion(SessionScene& scene, pf::Object& shopClose) {
    // Created after the shop's panel on the same canvas, so the question lies over it.
    auto& panel = Panel(*scene.canvas, "toolConfirmation", questionSize);
    auto& card = Card(panel);
    auto& question = panel.Add<ConfirmationHandler_buyTools>();
    question.confirmationScreen = &panel;
    // The question holds the shop's close button, and the cancel button below makes that button
    // active again.
    question.closeButton = &shopClose;
    question.displayTitle_Text =
        &theme::Text(card, "Title", "", theme::Row(1, -60, 96, 12), questionTextSize, theme::deep);
    question.displayPrice_Text =
        &theme::Text(card, "Price", "", theme::Row(1, -128, 36, 12), questionTextSize + 4, theme::orange);
    auto& buy = theme::TextButton(card, "buyToolButton", "Buy", theme::At({0.5f, 0}, {-66, 44}, {120, 56}));
    // The purchase is carried out before the card starts to shrink. The captured reference is to
    // the panel object itself and not to a local, so it holds after this function returns, and the
    // question sits on that same panel.
    OnClick(buy, question, [&panel](ConfirmationHandler_buyTools& q) {
        q.PressedBuyButton();
        EaseOut(panel);
    });
    auto& cancel =
        theme::TextButton(card, "cancelToolButton", "Cancel", theme::At({0.5f, 0}, {66, 44}, {120, 56}),
                          theme::ButtonStyle::Secondary);
    OnClick(cancel, panel, [&shopClose](pf::Object& p) {
        shopClose.SetActive(true);
        EaseOut(p);
    });
    return question;
}

/// A tool in use: its picture pops up over the screen and shrinks away, which ends the panel.
pf::Object& BuildUsingPanel(pf::Object& canvas, const std::string& name, const std::string& art,
                            const std::string& text, const std::string& sound, pf::Object*& image) {
    auto& panel = theme::Picture(canvas, name, "", theme::Fill(), theme::shade).object();
    // The shade covers the screen but lets touches through, so the player keeps control while the
    // picture plays.
    panel.Get<pf::Image>()->raycastTarget = false;
    auto& picture = theme::Picture(panel, "Picture", art, theme::At({0.5f, 0.5f}, {0, 40}, {150, 150}));
    theme::Text(panel, "Text", text, theme::At({0.5f, 0.5f}, {0, -80}, {320, 60}), 22);
    // The picture grows from 0.2 to full size in 0.35 seconds, stays until 2.2 - 0.3 = 1.9 seconds
    // and is back at 0 at 2.2. The clip finds it by its name under the panel, "Picture".
    pf::AnimationClip clip;
    // It pops up from a little above nothing: the panel ends once it is back at exactly 0.
    clip.Add("Picture", pf::Property::Scale,
             {{0, usingStartScale, pf::Ease::OutBack},
              {0.35f, 1.0f},
              {usingSeconds - 0.3f, 1.0f, pf::Ease::InBack},
              {usingSeconds, 0.0f}});
    theme::AnimateOnShow(panel, std::move(clip), sound);
    panel.SetActive(false);
    // Hands out the picture that the clip scales, so the brain can hold it beside the panel.
    image = &picture.object();
    return panel;
}

pf::Object& Ornament(pf::Object& pickaxe, const std::string& name, const std::string& art, pf::Vec3 at) {
    // A child of the pickaxe, so it moves and turns with it; the position is local to the pickaxe.
    auto& o = pickaxe.world().Create(name, &pickaxe);
    o.localPosition = at;
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = pf::Vec2{0.26f};
    sprite.sortOrder = 11;
    o.SetActive(false);
    return o;
}

pf::Object& LanternLight(pf::Object& pickaxe) {
    auto& o = pickaxe.world().Create("LanternLight", &pickaxe);
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = "world/light";
    sprite.size = pf::Vec2{9.5f};
    // Added to the colours beneath it, the light brightens the scene instead of covering it, and
    // its low sort order keeps it under the ornaments.
    sprite.material = pf::Material::Additive;
    sprite.color = theme::gold.WithAlpha(0.22f);
    sprite.sortOrder = -10;
    o.SetActive(false);
    return o;
}

void BuildWorn(SessionScene& scene, ToolsBrain& brain) {
    // Without a pickaxe there is nothing to hang the tools on, and the brain's three fields stay
    // unset.
    if (!scene.pickaxe) return;
    auto& pickaxe = scene.pickaxe->object();
    // The two lucky tools hang at mirrored places, 0.16 to either side, so both can be worn at
    // once without overlapping.
    brain.onPick_luckBringer = &Ornament(pickaxe, "LuckBringer", "items/luck_bringer", {-0.16f, -0.22f, 0});
    brain.onPick_teddy = &Ornament(pickaxe, "Teddy", "items/teddy", {0.16f, -0.22f, 0});
    brain.onPick_lantern = &LanternLight(pickaxe);
}

} // namespace

void BuildSessionShop(SessionScene& scene) {
    auto& world = *scene.world;
    // The TNT has to be built first, because the shop gets its row only if scene.tnt is already
    // set.
    BuildSessionTnt(scene);
    auto& managers = world.Create("ShopManagers", scene.root);
    auto& brain = managers.Add<ToolsBrain>();
    scene.tools = &brain;
    auto& panel = BuildShopPanel(scene, brain);
    scene.shopPanel = &panel;
    auto& close = *Card(panel).Find("closeShopButton");
    // The question needs the shop's close button, so it comes after the panel; then the question
    // and the brain are each given the other.
    auto& question = BuildQuestion(scene, close);
    question.toolComponent = &brain;
    brain.confirmationScreen = &question;
    // One variable serves both panels in turn: each call overwrites it, so its value is stored in
    // the brain before the next panel is built.
    pf::Object* image = nullptr;
    brain.usingTool_8Ball = &BuildUsingPanel(*scene.canvas, "usingTool_8Ball", "items/magic_8_ball",
                                             "The 8 Ball says: a big one!", "gem", image);
    brain.usingTool_8Ball_image = image;
    brain.usingTool_SOSO2 = &BuildUsingPanel(*scene.canvas, "usingTool_SOSO2", "items/emergency_o2",
                                             "Emergency oxygen!", "oxygen", image);
    brain.usingTool_SOSO2_image = image;
    BuildToolWidgets(scene, brain);
    BuildWorn(scene, brain);
    AddMenuBarButton(scene, MenuBarButton::Shop, "icons/shop",
                     [ref = pf::Ref<pf::Object>(&panel)] { ref->SetActive(true); });
}

// Joins the shop to the coins, texts, pickaxe and gems that other builders made, so it runs after
// all of them.
void WireSessionShop(SessionScene& scene) {
    WireMenuBar(scene);
    // Found by path, so the names given in Panel and Balance must match it. From here on the
    // shop's balance can follow the counter.
    scene.shopPanel->Find("Card/BalancePlate")->Get<ShopBalance>()->counter = scene.texts->coinText;
    WireSessionTnt(scene);
    auto& brain = *scene.tools;
    brain.coinManager = scene.coins;
    brain.textUpdater = scene.texts;
    brain.pickMover = scene.pickaxe;
    brain.gemSpawner = scene.gems;
    if (auto* question = brain.confirmationScreen.get()) question->coinComponent = scene.coins;
    // The widgets are optional: a missing meter, or one without its component, is skipped.
    if (auto* depth = brain.depthMeter ? brain.depthMeter->Get<tools_depthUpdater>() : nullptr)
        depth->pickaxe = scene.pickaxe ? &scene.pickaxe->object() : nullptr;
    if (auto* hits = brain.hitCounter ? brain.hitCounter->Get<tools_hitsUpdater>() : nullptr)
        hits->statistics = scene.stats;
    if (scene.menus) scene.menus->panel_Shop = scene.shopPanel;
    // Added in the wiring and not in the builder, because the TNT and skins buttons it holds may
    // come from builders that run after the shop's.
    auto& gate = scene.tools->object().Add<SkinsButton_UI>();
    gate.tntComponent = scene.tnt;
    gate.fileAccess = scene.hub;
    // The buttons are recognised by their place and not by their position in the list, so the
    // order in which they were added does not matter. A place without a button leaves the gate's
    // field unset.
    for (auto [place, button] : scene.menuBarButtons) {
        if (place == MenuBarButton::Tnt) gate.tntButton_UI = &button->object();
        if (place == MenuBarButton::Skins) gate.skinsButton_UI = &button->object();
    }
    // Comes last, so that the rows are refreshed with the coins and the other references in place.
    brain.UpdateToolUI();
}

} // namespace delvari
