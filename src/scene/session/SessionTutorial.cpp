// The tutorial: a panel a step, the two targets in the rock, the shades over the upgrades screen and the
// shop prompt, each button wired to the step it belongs to.
#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/camera/ScreenColliders.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/tutorial/TutorialHandler.h"
#include "session/tutorial/TutorialShade.h"
#include "session/upgrades/PlayUpgradeAnimation.h"
#include "session/upgrades/UpgradesMenu.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace delvari {
namespace {

using Handler = pf::Ref<TutorialHandler>;

/// How a step's panel stands: a card that holds play, a banner over play, or a bubble on the upgrades
/// screen.
enum class Look { Card, Banner, Bubble };
struct Panel {
    Look look;
    const char* title;
    const char* body;
    const char* button; ///< The button that moves on from this step; none when play moves on.
};

const Panel panels[TutorialHandler::finishedStep] = {
    {Look::Card, "Welcome, miner!",
     "Dig through the rock, find gems\nand bring their coins home.\nLet's learn the ropes.", "Let's go"},
    {Look::Banner, "", "Here we go!", nullptr},
    {Look::Banner, "", "Here we go!", nullptr},
    {Look::Banner, "Move", "Drag the joystick to move to the target.\nOn a computer: WASD or the arrow keys.",
     nullptr},
    {Look::Banner, "Dig",
     "Circle your finger on the ring to swing\nthe pickaxe and dig to the target.\nMouse: hold it on the "
     "ring and circle.",
     nullptr},
    {Look::Banner, "Upgrades", "Your pickaxe has five properties.\nTap the upgrades button to see them.",
     nullptr},
    {Look::Bubble, "Luck",
     "Luck, Speed, Strength, Durability\nand Flashlight: your pickaxe's five\nproperties. "
     "Tap Luck.",
     nullptr},
    {Look::Bubble, "Health", "This is your pickaxe's Health,\nout of 100.", "Next"},
    {Look::Bubble, "Super potion",
     "A super potion raises every property\nto the top for a while.\nTap Close.", nullptr},
    {Look::Card, "Super mode", "Super potions lie in the rock.\nThis first one is on the house:\ndrink it!",
     "Drink it"},
    {Look::Banner, "Super mode!", "Dig to a gem and collect it.", nullptr},
    {Look::Banner, "Well done!", "Now steer back into\nyour home base.", nullptr},
    {Look::Banner, "Super mode!", "Collect three more gems.", nullptr}, // kept to the gems left
    {Look::Card, "You're ready!",
     "From now on your air runs low as\nyou dig: get home in time. Stay in\nyour home base to bank the "
     "coins\n"
     "in your pocket.",
     "Let's dig!"},
};

constexpr pf::Vec2 cardSize{300, 250}, bubbleSize{330, 112 + theme::frameTitleDrop}, buttonSize{170, 56};
constexpr float bannerWidth = 340, bannerLine = 22; ///< A banner is as tall as its lines.
/// Super mode runs through these steps: their banners leave the display's bonuses, where its countdown
/// stands, clear at the left.
constexpr int firstSuperStep = 10, lastSuperStep = 12;
constexpr float besideBonusesWidth = 230, besideBonusesEdge = -8;
constexpr pf::Vec2 promptSize{300, 200}, skipSize{48, 48}, handSize{48, 60};
constexpr float bannerTop = -108, bubbleTop = 300, titleSize = 22, bodySize = 15, easeIn = 0.3f;
/// Step 4's target lies in the rock just ahead, in sight on the narrowest screen; its coins lie on the way.
constexpr pf::Vec2 step3Target{0.35f, 0.75f}, step4Target{1.5f, -0.3f}, tutorialCoins{1.25f, 0.4f};
constexpr float targetSize = 0.8f, pulse = 1.15f, pulseSeconds = 0.6f;
/// From a target's centre to past its pulsing ring: it keeps so far inside the clear part of the view.
constexpr float targetRoom = targetSize / 2 * pulse + 0.05f;
constexpr int targetSortOrder = 3;

pf::Button& Answering(pf::Button& button, std::function<void()> press) {
    button.object().Add<ButtonPressBehavior>();
    auto& sound = button.object().Add<pf::AudioSource>();
    sound.clip = "click";
    button.onClick.Add([s = pf::Ref<pf::AudioSource>(&sound), press = std::move(press)] {
        s->Play();
        press();
    });
    return button;
}

/// The words of a panel on its frame, above its button when it has one, the title clear of the frame's
/// border.
void Words(pf::Object& frame, const Panel& p, pf::Color ink, float buttonRoom) {
    constexpr float titleDrop = theme::frameTitleDrop;
    const bool titled = *p.title != 0;
    if (titled)
        theme::Text(frame, "Title", p.title, theme::Row(1, -12 - titleDrop, 28, 14), titleSize, theme::orange)
            .raycastTarget = false;
    const float titleRoom = titled ? 30 + titleDrop : 0;
    const theme::Place body{{0, 0},
                            {1, 1},
                            {0.5f, 0.5f},
                            {0, (buttonRoom - titleRoom) / 2},
                            {-28, -(titled ? 14 + titleRoom : 16.f) - buttonRoom}};
    theme::Text(frame, "Body", p.body, body, bodySize, ink).raycastTarget = false;
}

/// A banner's height: its title's room, its lines and its border, and no more, to keep clear of the found
/// gem's card below it.
float BannerHeight(const Panel& p) {
    const auto lines = static_cast<float>(1 + std::count(p.body, p.body + std::strlen(p.body), '\n'));
    return (*p.title ? 44.f + theme::frameTitleDrop : 26.f) + lines * bannerLine;
}

theme::Place BannerPlace(int step) {
    const float height = BannerHeight(panels[step]);
    if (step >= firstSuperStep && step <= lastSuperStep)
        return theme::At({1, 1}, {besideBonusesEdge, bannerTop}, {besideBonusesWidth, height});
    return theme::At({0.5f, 1}, {0, bannerTop}, {bannerWidth, height});
}

pf::Object& BuildPanel(pf::Object& parent, int step, const Handler& tut) {
    const Panel& p = panels[step];
    const bool card = p.look == Look::Card;
    auto& panel = card ? theme::Picture(parent, "tutorialPanel_" + std::to_string(step), "", theme::Fill(),
                                        theme::shade)
                             .object()
                       : theme::Node(parent, "tutorialPanel_" + std::to_string(step), theme::Fill());
    const float buttonRoom = p.button ? buttonSize.y + 14 : 0;
    // A bubble grows by its button, under its words.
    const pf::Vec2 bubble = bubbleSize + pf::Vec2(0, buttonRoom);
    const theme::Place place = card                     ? theme::At({0.5f, 0.5f}, {0, 20}, cardSize)
                               : p.look == Look::Banner ? BannerPlace(step)
                                                        : theme::At({0.5f, 1}, {0, -bubbleTop}, bubble);
    auto& frame = theme::Frame(panel, "Frame", card ? "ui/panel" : "ui/panel_dark", place);
    frame.raycastTarget = card || p.button;
    Words(frame.object(), p, card ? theme::deep : theme::cream, buttonRoom);
    if (p.button) {
        auto& next = theme::TextButton(frame.object(), "tutorialNextButton", p.button,
                                       theme::At({0.5f, 0}, {0, 14}, buttonSize));
        Answering(next, [tut, step] { tut->AdvanceFrom(step); });
    }
    theme::EaseInOnShow(panel, easeIn, 0.6f, "pop", frame.object().name);
    panel.SetActive(false);
    return panel;
}

/// Step 0's close: the way past the welcome, which leaves no panel behind.
void BuildSkip(pf::Object& welcome, const Handler& tut) {
    auto& card = *welcome.Find("Frame");
    auto& skip =
        theme::IconButton(card, "tutorialSkipButton", "ui/close", theme::At({1, 1}, {6, 6}, skipSize));
    Answering(skip, [tut, at = pf::Ref<pf::Object>(&welcome)] {
        if (TutorialHandler::tut_currentStep != 0) return;
        tut->SkipToStepThree();
        at->SetActive(false);
    });
}

TutorialShade& Shade(pf::Object& parent, const std::string& name, TutorialShade::Kind kind,
                     const std::vector<pf::Object*>& targets) {
    auto& root = theme::Node(parent, name, theme::Fill());
    auto& shade = root.Add<TutorialShade>();
    shade.kind = kind;
    for (auto* t : targets)
        if (t) shade.targets.emplace_back(t);
    const int pieces = kind == TutorialShade::Kind::Focus ? 4 : 1;
    for (int i = 0; i < pieces; ++i) {
        auto& piece =
            kind == TutorialShade::Kind::Point
                ? theme::Picture(root, "Hand", "tutorial/hand", theme::At({0, 0}, {0, 0}, handSize))
                : theme::Picture(root, "Piece", "", theme::At({0, 0}, {0, 0}, {1, 1}), theme::shade);
        piece.raycastTarget = kind != TutorialShade::Kind::Point;
        shade.pieces.emplace_back(piece.object().Get<pf::RectTransform>());
    }
    root.SetActive(false);
    return shade;
}

/// Keeps the shown step targets in the clear part of the view, between the display and the thumbs'
/// controls: a target the pickaxe has dug past comes along at the view's edge, where the player still sees
/// it, and stays where it is once it is in sight again.
class TargetsInSight : public pf::Component {
public:
    std::vector<pf::Ref<pf::Object>> targets;
    pf::Ref<pf::Camera> camera;
    pf::Ref<ScreenColliders> walls;

    void LateUpdate() override {
        if (!camera || !walls) return;
        const pf::Vec3 centre = camera->object().position();
        const float half = camera->ViewSize().x / 2 - targetRoom;
        const float low = centre.y + walls->clearBottom() + targetRoom;
        const float high = std::max(low, centre.y + walls->clearTop() - targetRoom);
        for (auto& target : targets)
            if (target && target->activeSelf()) {
                const pf::Vec3 at = target->position();
                target->SetPosition(
                    {std::clamp(at.x, centre.x - half, centre.x + half), std::clamp(at.y, low, high), at.z});
            }
    }
};

/// The banners speak of play: while a card holds it, they step aside rather than stand around the card.
class BannersStepAside : public pf::Component {
public:
    pf::Ref<pf::Object> banners;
    pf::Ref<MenuScreenActivationDetector> menus;

    void LateUpdate() override {
        if (!banners || !menus) return;
        const bool shown = !menus->MenuActive();
        if (banners->activeSelf() != shown) banners->SetActive(shown);
    }
};

pf::Object& Target(SessionScene& scene, const std::string& name, pf::Vec2 at) {
    auto& target = scene.world->Create(name, scene.root);
    target.SetTag("tutorialTarget");
    target.SetPosition({at.x, at.y, 0});
    auto& sprite = target.Add<pf::SpriteRenderer>();
    sprite.sprite = "tutorial/target";
    sprite.size = pf::Vec2(targetSize);
    sprite.sortOrder = targetSortOrder;
    pf::Tween::Scale(target, pulse, pulseSeconds).Ease(pf::Ease::InOutSine).Loops(-1, pf::LoopType::Yoyo);
    target.SetActive(false);
    return target;
}

/// The shades and hands over the upgrades screen, under the step bubbles that go on it.
void BuildUpgradeShades(SessionScene& scene, TutorialHandler& tut) {
    UpgradesMenu* menu = scene.upgrades;
    PlayUpgradeAnimation* h = menu ? menu->hammer.get() : nullptr;
    if (!menu || !menu->panel || !menu->card || !h) return;
    pf::Object& screen = *menu->panel;
    pf::Object& card = *menu->card;
    using K = TutorialShade::Kind;
    auto obj = [](const pf::Ref<pf::Button>& b) { return b ? &b->object() : nullptr; };
    pf::Object* luck = obj(h->upgradeLuck_button);
    pf::Object* close = card.Find("closeUpgradesButton");
    const std::vector<pf::Object*> rows{luck, obj(h->upgradeSpeed_button), obj(h->upgradeStrength_button),
                                        obj(h->upgradeDurability_button), obj(h->upgradeFlashlight_button)};
    tut.upgradesPanel_shadowBackground_focusLuck = &Shade(screen, "focusLuck", K::Focus, {luck}).object();
    tut.upgradesPanel_shadowBackground_coverUpgradeButtons =
        &Shade(screen, "coverUpgradeButtons", K::Cover, rows).object();
    tut.upgradesPanel_shadowBackground_coverHealth =
        &Shade(screen, "coverHealth", K::Cover, {card.Find("Health")}).object();
    tut.upgradesPanel_shadowBackground_coverTopUI =
        &Shade(screen, "coverTopUI", K::Cover, {card.Find("Ribbon")}).object();
    tut.upgradesPanel_shadowBackground_focusCloseButton =
        &Shade(screen, "focusCloseButton", K::Focus, {close}).object();
    tut.tapIndicatorInUpgrades = &Shade(screen, "tapIndicatorInUpgrades", K::Point, {luck}).object();
    tut.tapIndicatorInHealth =
        &Shade(screen, "tapIndicatorInHealth", K::Point, {card.Find("Health")}).object();
    tut.tapIndicatorCloseUpgrades = &Shade(screen, "tapIndicatorCloseUpgrades", K::Point, {close}).object();
}

pf::Object* MenuButton(SessionScene& scene, MenuBarButton place) {
    for (auto& [at, button] : scene.menuBarButtons)
        if (at == place && button) return &button->object();
    return nullptr;
}

/// Shades that leave one menu button open, with a hand over it.
void FocusMenuButton(pf::Object& layer, pf::Object* button, const std::string& name,
                     pf::Ref<pf::Object>& shade, pf::Ref<pf::Object>& hand) {
    shade = &Shade(layer, name, TutorialShade::Kind::Focus, {button}).object();
    hand = &Shade(layer, name + "_hand", TutorialShade::Kind::Point, {button}).object();
}

/// Step 12's prompt over its shades: the shop, and a second super potion that comes with opening it.
void BuildShopPrompt(SessionScene& scene, pf::Object& layer, TutorialHandler& tut) {
    FocusMenuButton(layer, MenuButton(scene, MenuBarButton::Shop), "shadowCheckShop", tut.shadowCheckShop,
                    tut.shadowCheckShop_2);
    auto& prompt = theme::Node(layer, "tut_checkShop_panel", theme::Fill());
    auto& frame = theme::Frame(prompt, "Frame", "ui/panel", theme::At({0.5f, 0.5f}, {0, 40}, promptSize));
    const Panel words{Look::Card, "The shop",
                      "It sells tools for your dives.\nOpen it and get another\nsuper potion!", nullptr};
    Words(frame.object(), words, theme::deep, buttonSize.y + 14);
    auto& open = theme::TextButton(frame.object(), "tutorialShopButton", "Open shop",
                                   theme::At({0.5f, 0}, {0, 14}, buttonSize));
    pf::Object* shop = MenuButton(scene, MenuBarButton::Shop);
    Answering(open, [tut = Handler(&tut), shop = pf::Ref<pf::Object>(shop)] {
        // The menu bar's own button opens the shop, and tells the tutorial as it does.
        if (shop)
            if (auto* b = shop->Get<pf::Button>()) b->onClick();
        tut->TappedOpenShop();
    });
    theme::EaseInOnShow(prompt, easeIn, 0.6f, "pop", frame.object().name);
    prompt.SetActive(false);
    tut.tut_checkShop_panel = &prompt;
}

/// The new-cave prompt over its shades, and the hand it leaves in the caves menu over the second cave.
void BuildNewCavePrompt(SessionScene& scene, pf::Object& layer, TutorialHandler& tut) {
    pf::Object* cavesButton = MenuButton(scene, MenuBarButton::Caves);
    pf::Object* cavesMenu = scene.caves ? scene.caves->cavePanel.get() : nullptr;
    pf::Object* secondCave = cavesMenu ? cavesMenu->Find("Card/CavesList/Cave_1") : nullptr;
    if (!cavesButton || !secondCave) return;
    FocusMenuButton(layer, cavesButton, "shadowNewCave", tut.shadowNewCave, tut.shadowNewCave_2);
    auto& prompt = theme::Node(layer, "tut_newCaveUnlocked_panel", theme::Fill());
    auto& frame = theme::Frame(prompt, "Frame", "ui/panel", theme::At({0.5f, 0.5f}, {0, 40}, promptSize));
    const Panel words{Look::Card, "A new cave!",
                      "The Stone cave can be yours now.\nNew rock, new gems:\nopen the caves to see it.",
                      nullptr};
    Words(frame.object(), words, theme::deep, buttonSize.y + 14);
    auto& open = theme::TextButton(frame.object(), "tutorialCavesButton", "Open caves",
                                   theme::At({0.5f, 0}, {0, 14}, buttonSize));
    Answering(open, [tut = Handler(&tut), caves = pf::Ref<pf::Object>(cavesButton)] {
        if (!tut->NewCavePromptShown()) return;
        tut->TappedOpenCaves();
        // The menu bar's own button opens the caves, with their prices fresh.
        if (caves)
            if (auto* b = caves->Get<pf::Button>()) b->onClick();
    });
    theme::EaseInOnShow(prompt, easeIn, 0.6f, "pop", frame.object().name);
    prompt.SetActive(false);
    tut.tut_newCaveUnlocked_panel = &prompt;
    auto& hand = Shade(*cavesMenu->Find("Card"), "newCavePointer", TutorialShade::Kind::Point, {secondCave});
    hand.object().SetActive(false);
    tut.newCave_tutGameObjects.emplace_back(&hand.object());
}

/// The upgrades walk-through's prompt, for a finished tutorial.
void BuildUpgradesPrompt(SessionScene& scene, pf::Object& layer, TutorialHandler& tut) {
    FocusMenuButton(layer, MenuButton(scene, MenuBarButton::Upgrades), "shadowEnterUpgrades",
                    tut.shadowEnterUpgrades, tut.shadowEnterUpgrades_2);
    const Panel prompt{Look::Banner, "Upgrades",
                       "Tap the upgrades button to see\nyour pickaxe's five properties.", nullptr};
    auto& text = theme::Frame(layer, "upgrades_tutText", "ui/panel_dark",
                              theme::At({0.5f, 1}, {0, bannerTop}, {bannerWidth, BannerHeight(prompt)}));
    text.raycastTarget = false;
    Words(text.object(), prompt, theme::cream, 0);
    text.object().SetActive(false);
    tut.upgrades_tutText = &text.object();
}

} // namespace

void BuildSessionTutorial(SessionScene& scene) {
    auto& layer = theme::Node(*scene.canvas, "Tutorial", theme::Fill());
    auto& tut = layer.Add<TutorialHandler>();
    const Handler ref(&tut);
    BuildUpgradeShades(scene, tut);
    BuildUpgradesPrompt(scene, layer, tut);
    pf::Object* upgrades = scene.upgrades ? scene.upgrades->panel.get() : nullptr;
    // Banners speak of play, so the menus and cards go over them; bubbles belong to the upgrades screen.
    pf::Object& banners = scene.tutorialBanners ? *scene.tutorialBanners : layer;
    for (int step = 0; step < TutorialHandler::finishedStep; ++step) {
        const Look look = panels[step].look;
        pf::Object& parent = look == Look::Bubble && upgrades ? *upgrades
                             : look == Look::Banner           ? banners
                                                              : layer;
        tut.allTutorialPanels.emplace_back(&BuildPanel(parent, step, ref));
    }
    BuildSkip(*tut.allTutorialPanels[0], ref);
    if (pf::Object* body = tut.allTutorialPanels[TutorialHandler::moreGems]->Find("Frame/Body"))
        tut.gemsLeftText = body->Get<pf::Label>();
    tut.gemsLeftWords = {"Here come your coins!", "Collect one more gem.", "Collect two more gems.",
                         "Collect three more gems."};
    BuildShopPrompt(scene, layer, tut);
    BuildNewCavePrompt(scene, layer, tut);
    BuildSecureCoinsPanel(scene);
    tut.tutStep3_target = &Target(scene, "tutStep3_target", step3Target);
    tut.tutStep4_target = &Target(scene, "tutStep4_target", step4Target);
    auto& coins = scene.world->Create("tutorialCoins", scene.root);
    coins.SetPosition({tutorialCoins.x, tutorialCoins.y, 0});
    if (scene.gems) scene.gems->tutorialClusterCoinsPos = &coins;
    auto& sight = layer.Add<TargetsInSight>();
    sight.targets = {tut.tutStep3_target, tut.tutStep4_target};
    sight.camera = scene.camera;
    sight.walls = scene.camera->object().GetInChildren<ScreenColliders>();
    if (auto* mode = scene.canvas->Find("miningModeButton"))
        tut.uiObjectsToHideDuringTutorial.emplace_back(mode);
    scene.tutorial = &tut;
}

namespace {

/// Adds `press` to what a button already does.
void AlsoOnPress(pf::Object* button, std::function<void()> press) {
    if (auto* b = button ? button->Get<pf::Button>() : nullptr) b->onClick.Add(std::move(press));
}

void HookUpgrades(SessionScene& scene, const Handler& tut) {
    AlsoOnPress(MenuButton(scene, MenuBarButton::Upgrades), [tut] {
        tut->AdvanceFrom(5);
        tut->EnteredUpgradesMenu();
    });
    AlsoOnPress(MenuButton(scene, MenuBarButton::Shop), [tut] { tut->TappedOpenShop(); });
    PlayUpgradeAnimation* h = scene.upgrades ? scene.upgrades->hammer.get() : nullptr;
    if (h && h->upgradeLuck_button)
        AlsoOnPress(&h->upgradeLuck_button->object(), [tut] {
            tut->AdvanceFrom(6);
            tut->UpgradedLuck();
        });
    if (scene.upgrades && scene.upgrades->card)
        AlsoOnPress(scene.upgrades->card->Find("closeUpgradesButton"), [tut] {
            tut->AdvanceFrom(8);
            tut->TappedCloseUpgrades();
        });
}

} // namespace

void WireSessionTutorial(SessionScene& scene) {
    TutorialHandler* tut = scene.tutorial;
    if (!tut) return;
    tut->pickMover = scene.pickaxe;
    tut->potionSpawner = scene.potions;
    tut->gemDetector = scene.gemDetector;
    tut->menuScreen = scene.menus;
    tut->gemSpawner = scene.gems;
    tut->sessionHandler = scene.session;
    if (scene.pickaxe) tut->pickaxe = &scene.pickaxe->object();
    tut->levelHandler = scene.levels;
    tut->fileAccess = scene.hub;
    tut->coins = scene.coins;
    tut->homeBase = scene.homeBase;
    tut->ground = scene.ground;
    if (scene.cameraMover) scene.cameraMover->tutHandler = tut;
    scene.unlocks->tutHandler = tut;
    if (scene.caves) scene.caves->tutHandler = tut;
    if (scene.menus) {
        scene.menus->upgrades_tutText = tut->upgrades_tutText;
        // The prompt that the Stone cave, the second, is open counts as a menu.
        scene.menus->panel_stoneCaveUnlocked = tut->tut_newCaveUnlocked_panel;
    }
    if (scene.gemDetector) scene.gemDetector->tutHandler = tut;
    // Super mode stands still while the player learns about it.
    if (scene.potions)
        for (int step : {12, 13})
            scene.potions->countdownPausingPanels.emplace_back(
                tut->allTutorialPanels[static_cast<std::size_t>(step)]);
    HookUpgrades(scene, Handler(tut));
    if (scene.tutorialBanners) {
        auto& aside = tut->object().Add<BannersStepAside>();
        aside.banners = scene.tutorialBanners;
        aside.menus = scene.menus;
    }
}

} // namespace delvari
