// The super potion with its super mode, and the double-experience bonus: their pickups, looks,
// display indicators and buttons.
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/Particles.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/hud/DynamicTextBackground.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/ShowWhile.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/potions/potionIndicator_Distance.h"
#include "session/tutorial/TutorialHandler.h"

#include <stdexcept>

namespace delvari {
namespace {

// This name ties three things together: the registered builder, the gem spawner's special pickups
// and the potion spawner's own list.
constexpr const char* potionTemplate = "Super Potion";
constexpr const char* potionArt = "items/super_potion";
// The picture reaches 0.35 from its middle and the trigger 0.32, so a touch counts just inside the
// drawn edge.
constexpr float potionSize = 0.7f, potionRadius = 0.32f;
constexpr int pickupOrder = 4;
constexpr float auraSize = 1.7f, auraTurn = 360, auraTurnSeconds = 4;
constexpr int auraOrder = 3;

/// The indicators sit 54 above this node's top: under the pocket's counter, right of the shortcut column.
constexpr pf::Vec2 boostsAt{74, -166};
constexpr float indicatorSize = 36, indicatorText = 12;
constexpr pf::Vec2 platePadding{16, 6};
/// The in-game bonus button's centre from the top right corner: under the oxygen, right of the checkpoint.
constexpr pf::Vec2 ingameButtonAt{-32, -136};
// Centred 32 from the right edge, the button leaves a gap of 32 - 24 = 8. Its glow is 20 larger,
// 68 across, and so runs 34 - 32 = 2 past the edge.
constexpr float ingameButtonSize = 48;
// Larger than the icon of 36, so the spiral shows 13 all round it.
constexpr float spiralSize = 62, spiralTurnSeconds = 1.2f;

// Builds one potion each time the template is asked for. The tag and the worth sit on the root
// while the collider sits on a child, so code that is handed the collider has to go up to the
// parent for them.
pf::Object& BuildPotion(pf::World& world, pf::Object* parent) {
    auto& potion = world.Create(potionTemplate, parent);
    potion.SetTag("Potion");
    auto& worth = potion.Add<GemValueContainer>();
    worth._rarityPool = 7; // as the museum shows it
    worth._value = 1;
    worth._size = 1;
    auto& found = potion.Add<GemFoundAnimation>();
    world.Create("Trigger", &potion).Add<pf::CircleCollider>(potionRadius).SetTrigger(true);
    found.sound = &world.Create("AudioPlayer", &potion).Add<pf::AudioSource>();
    found.sound->clip = "pop";
    auto& sprite = world.Create("Sprite", &potion);
    auto& picture = world.Create("Picture", &sprite).Add<pf::SpriteRenderer>();
    picture.sprite = potionArt;
    picture.size = pf::Vec2{potionSize};
    picture.sortOrder = pickupOrder;
    // The sparks join the holder beside the picture, one order above it, and fade to a clear lilac
    // as they die.
    AddGlint(sprite, {.sprite = "potions/spark",
                      .rate = 5,
                      .radius = potionSize * 0.4f,
                      .lifetime = {0.4f, 0.8f},
                      .speed = {0.05f, 0.2f},
                      .startSize = {0.12f, 0.2f},
                      .from = theme::white,
                      .to = theme::lilac.WithAlpha(0),
                      .sortOrder = pickupOrder + 1});
    return potion;
}

// Turns without end. A full turn stops at the angle where it began and the linear ease keeps the
// speed even, so the start of the next round does not show; a part turn would jump.
void Spin(pf::Object& o, float seconds) {
    pf::Tween::Rotate(o, -auraTurn, seconds).Ease(pf::Ease::Linear).Loops(-1);
}

/// The glow that turns about the pickaxe and the sparks it throws while super mode lasts.
void BuildSuperLook(SessionScene& scene, PotionSpawner& potions) {
    // Both looks are children of the pickaxe and so travel with it. The aura's order of 3 puts it
    // behind the pickaxe's sprites at 10 and 11, the sparks' 12 in front of them.
    auto& pickaxe = scene.pickaxe->object();
    auto& aura = scene.world->Create("SuperModeLook", &pickaxe);
    auto& sprite = aura.Add<pf::SpriteRenderer>();
    sprite.sprite = "potions/super_aura";
    sprite.size = pf::Vec2{auraSize};
    sprite.material = pf::Material::Additive;
    sprite.sortOrder = auraOrder;
    Spin(aura, auraTurnSeconds);
    // Built hidden, here and for the sparks below; the potion spawner gets both objects so that it
    // can show them.
    aura.SetActive(false);
    potions.superModeLook = &aura;

    auto& sparks = scene.world->Create("SuperParticles", &pickaxe);
    AddGlint(sparks, {.sprite = "potions/spark",
                      .rate = 24,
                      .radius = 0.35f,
                      .lifetime = {0.5f, 0.9f},
                      .speed = {0.4f, 1.0f},
                      .startSize = {0.14f, 0.24f},
                      .from = theme::gold,
                      .to = theme::lilac.WithAlpha(0),
                      .sortOrder = 12});
    sparks.SetActive(false);
    potions.superParticles = &sparks;
}

/// The dark plate under an indicator's text, so that it reads on every cave's rock; it shows while the
/// text does, which the bonuses switch on and off by themselves.
struct TextPlate : pf::Component {
    pf::Ref<pf::Label> text;
    pf::Ref<pf::Image> plate;
    // Runs after the frame's ordinary updates, so a text changed in one of them gets its plate in
    // the same frame.
    void LateUpdate() override {
        // Both references must be set before the first frame ends. A plate wired by halves stops
        // with an error instead of quietly staying wrong.
        if (!text || !plate) throw std::logic_error("an indicator's plate has no text to follow");
        // Looks at the label's own switch, not its parents': when the whole indicator is hidden
        // the plate goes with it anyway. Only the image is switched, so the plate's object stays
        // active.
        plate->SetEnabled(text->object().activeSelf() && !text->text().empty());
    }
};

/// A round picture with a short text on a plate under it, in the display's column of bonuses.
pf::Object& Indicator(pf::Object& boosts, const std::string& name, const std::string& art, pf::Label** text) {
    // Placed at the corner of the column for now; what sets the final place is added by the
    // callers.
    auto& node = theme::Node(boosts, name, theme::At({0, 1}, {0, 0}, {indicatorSize, indicatorSize}));
    theme::Picture(node, "Icon", art, theme::Fill()).raycastTarget = false;
    // Text and plate share their middle, so that the plate sits evenly round the words whatever its height.
    const theme::Place under{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, -5}, {indicatorSize + 20, 18}};
    // Made before the label, so that the words are drawn over it.
    auto& plate = theme::Frame(node, "TextPlate", "ui/bar_bg", under);
    plate.raycastTarget = false;
    auto& label = theme::Text(node, "Text", "", under, indicatorText, theme::cream);
    // Fits the plate to the words with the padding around them, while TextPlate decides whether it
    // shows at all. The 56 by 18 given above is thus a starting size.
    auto& snug = node.Add<DynamicTextBackground>();
    snug.myText = &label;
    snug.backgroundImage = &plate;
    snug.padding = platePadding;
    auto& follow = node.Add<TextPlate>();
    follow.text = &label;
    follow.plate = &plate;
    // On its own dark plate the text needs no outline of its own, which would only thicken its letters.
    auto style = label.style();
    style.wrap = false;
    style.outlineWidth = 0;
    // The style is a copy, so the changes take effect only once it is handed back.
    label.SetStyle(style);
    *text = &label;
    return node;
}

void BuildPotionIndicators(pf::Object& boosts, PotionSpawner& potions) {
    // Reused for both indicators: each call of Indicator overwrites it, so the first label has to
    // be stored before the second indicator is built.
    pf::Label* text = nullptr;
    auto& next = Indicator(boosts, "PotionIndicator", potionArt, &text);
    auto& spiral = theme::Picture(next, "Spiral", "potions/spiral",
                                  theme::At({0.5f, 0.5f}, {0, 0}, {spiralSize, spiralSize}));
    spiral.raycastTarget = false;
    // First among its siblings, the spiral lies behind the icon although it was made after it.
    spiral.object().SetSiblingIndex(0);
    Spin(spiral.object(), spiralTurnSeconds);
    spiral.object().SetActive(false);
    // Needs the label to write in and the spawner to ask; the spawner in turn gets the indicator
    // and its spiral, so the two know each other.
    auto& shower = next.Add<potionIndicator_Distance>();
    shower.timeText = text;
    shower.potionHandler = &potions;
    potions.potionIndicator_distance = &next;
    potions.potionIndicator_Distance_spiral = &spiral.object();

    auto& badge = Indicator(boosts, "SuperModeIndicator", potionArt, &text);
    theme::Picture(badge, "Glow", "potions/super_aura", theme::At({0.5f, 0.5f}, {0, 0}, {64, 64}))
        .object()
        .SetSiblingIndex(0);
    text->SetColor(theme::gold);
    // It stands in the place of the next potion's indicator, which super mode hides.
    badge.Get<pf::RectTransform>()->anchoredPosition = potionIndicator_Distance::alone;
    badge.Add<potionIndicator_Distance>();
    badge.SetActive(false);
    // The spawner gets this label directly, as the badge's own component is given neither a text
    // nor a spawner.
    potions.superModeCountdownText = text;
    potions.superModeUIIndicators.emplace_back(&badge);
}

// Builds the bonus's indicator in the shared column and its in-game button on the display, and
// gives the bonus component a pointer to each part it has to change.
void BuildDoubleXp(SessionScene& scene, pf::Object& managers, pf::Object& boosts, DoubleXPComponent& bonus) {
    pf::Label* text = nullptr;
    auto& indicator = Indicator(boosts, "DoubleXPIndicator", "potions/xp_double", &text);
    indicator.Add<DoubleXP_Indicator_Distance>();
    text->SetColor(theme::teal);
    indicator.SetActive(false);
    bonus.doubleXPIndicator_levelsBar = &indicator;
    bonus.timeText = text;

    // The in-game offer comes after the tutorial, as the shop's does; till then the tutorial's banners
    // have its place.
    auto& hud = theme::Node(scene.hud ? *scene.hud : *scene.canvas, "DoubleXPInGame", theme::Fill());
    // The watcher lives on the managers' object, since on the hidden target it would not be
    // updated and could never show it again.
    auto& gate = managers.Add<ShowWhile>();
    gate.target = &hud;
    gate.when = [] { return TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep; };
    // One centre for both sizes, so the glow stays evenly round the button.
    const auto place = [](float size) -> theme::Place {
        return {{1, 1}, {1, 1}, {0.5f, 0.5f}, ingameButtonAt, {size, size}};
    };
    auto& glow =
        theme::Picture(hud, "DoubleXPGlow", "potions/super_aura", place(ingameButtonSize + 20), theme::teal);
    glow.raycastTarget = false;
    glow.object().SetActive(false);
    bonus.activatedImage_background = &glow.object();
    auto& button =
        theme::IconButton(hud, "doubleXpButton_ingame", "potions/xp_double", place(ingameButtonSize));
    button.object().Add<ButtonPressBehavior>();
    // Holds a reference to the bonus rather than to the scene, so the press does not depend on the
    // scene struct still being there. The shop's row calls the same method.
    button.onClick.Add([ref = pf::Ref<DoubleXPComponent>(&bonus)] { ref->FinishedWatchingAd_doubleXP(); });
    bonus.doubleXpButton_ingame = &button;
}

} // namespace

// Makes the potion and bonus managers, then their looks and indicators. Run it after the gem
// spawner and the pickaxe are in the scene: without the first the potion does not join the special
// pickups, without the second super mode gets no look, and neither gap is reported.
void BuildSessionPotions(SessionScene& scene) {
    pf::World& world = *scene.world;
    world.RegisterTemplate(potionTemplate, BuildPotion);
    if (scene.gems) scene.gems->specialPickups.emplace_back(potionTemplate);
    auto& managers = world.Create("Boosts", scene.root);
    auto& potions = managers.Add<PotionSpawner>();
    potions.superPotions = {potionTemplate};
    scene.potions = &potions;
    auto& bonus = managers.Add<DoubleXPComponent>();
    scene.doubleXp = &bonus;

    // With no separate display the canvas itself takes the indicators.
    auto& hud = scene.hud ? *scene.hud : *scene.canvas;
    auto& boosts = theme::Node(hud, "BoostIndicators", theme::At({0, 1}, boostsAt, {100, indicatorSize}));
    scene.boosts = &boosts;
    if (scene.pickaxe) BuildSuperLook(scene, potions);
    BuildPotionIndicators(boosts, potions);
    BuildDoubleXp(scene, managers, boosts, bonus);
    // Comes last because it needs the results of both builders: the two potion indicators and the
    // bonus's own. They share a column, so each has to know about the bonus beside it.
    for (auto* indicator : {potions.potionIndicator_distance.get(), potions.superModeUIIndicators[0].get()})
        indicator->Get<potionIndicator_Distance>()->doubleXPIndicator = bonus.doubleXPIndicator_levelsBar;
}

// Connects what other parts of the session have put in the scene by now. Both managers are used
// unchecked, so BuildSessionPotions must have run first.
void WireSessionPotions(SessionScene& scene) {
    auto& potions = *scene.potions;
    potions.menuDetector = scene.menus;
    potions.gemSpawner = scene.gems;
    potions.pickMover = scene.pickaxe;
    // The properties are reached through the mover, so a scene without a pickaxe leaves them
    // unset.
    if (scene.pickaxe) potions.pickaxeProperties = scene.pickaxe->pickaxeProperties;
    scene.doubleXp->menuScreen = scene.menus;
    // Ends the wiring early when there is no detector, so steps that do not concern it belong
    // above this line.
    if (!scene.gemDetector) return;
    scene.gemDetector->potionComponent = &potions;
    scene.gemDetector->doubleXp = scene.doubleXp;
}

} // namespace delvari

namespace delvari {

// Fills the shop card's row for the bonus, at the height and place the caller gives.
// BuildSessionPotions has to come first: without a bonus in the scene the row is left out, while
// the hunt's part is still added.
void BuildShopBoosts(SessionScene& scene, pf::Object& card, float y, float height) {
    if (auto* bonus = scene.doubleXp) {
        auto& row = theme::Frame(card, "DoubleXP", "ui/panel_dark", theme::Row(1, y, height, 10)).object();
        // The whole row is the button, not just a picture in it.
        auto& button = row.Add<pf::Button>();
        button.onClick.Add([ref = pf::Ref<DoubleXPComponent>(bonus)] { ref->FinishedWatchingAd_doubleXP(); });
        bonus->doubleXpButton_store = &button;
        RowPicture(row, "potions/xp_double");
        bonus->doubleXP_ShopUIText = &RowWords(row, "", 14);
        auto& active = theme::Node(row, "Active", theme::At({1, 0.5f}, {-16, 0}, {34, 34}));
        bonus->images = &theme::Picture(active, "Check", "ui/check_on", theme::Fill()).object();
        // The check is a sign and not a control, so it takes no touches.
        bonus->images->Get<pf::Image>()->raycastTarget = false;
        bonus->rectTransform_images = bonus->images->Get<pf::RectTransform>();
        active.SetActive(false);
        // It covers the row whole, so that the offer's words do not show through.
        auto& later = theme::Frame(row, "ComeBackLater", "ui/panel_dark", theme::Fill());
        later.raycastTarget = false;
        theme::Text(later.object(), "Text", "Back after the tutorial", theme::Fill(6), 16, theme::gold);
        later.object().SetActive(false);
        bonus->comeBackLater = &later.object();
    }
    BuildShopHunt(scene, card);
}

} // namespace delvari
