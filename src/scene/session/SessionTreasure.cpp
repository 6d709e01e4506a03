// Treasure hunts: the chests, the hunt's distance on the display, the treasure-started screen, the
// treasure-found panel with its coin shower, and the hunt's line in the shop.
#include "caves/CaveHandler.h"
#include "platform/animation/Animator.h"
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
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/DailyMissionController.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"
#include "session/settings/SettingsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <array>

namespace delvari {
namespace {

// A row's index is the chest's type number: BuildChest passes it to RewardOf, and the hunt's lists
// of names, pictures and indicators are filled in the same order. Reordering the rows therefore
// changes which reward goes with which chest.
struct ChestKind {
    const char* name;
    const char* art; ///< Its pictures are treasure/<art>_chest_closed and _open.
};
constexpr std::array<ChestKind, 3> chests = {
    {{"Wooden Chest", "wooden"}, {"Silver Chest", "silver"}, {"Royal Chest", "royal"}}};
std::string Closed(const ChestKind& k) { return std::string("treasure/") + k.art + "_chest_closed"; }
std::string Opened(const ChestKind& k) { return std::string("treasure/") + k.art + "_chest_open"; }

constexpr const char* showerCoin = "TreasureCoin";
constexpr float chestSize = 0.9f, chestRadius = 0.4f;
constexpr int pickupOrder = 4;
constexpr float defaultTimeUntilNextHunt = 90;

constexpr pf::Vec2 startedChestSize{110, 92};
/// Its screen closes when the chest has shrunk to nothing, so it grows from a little above that.
constexpr float startedFrom = 0.05f;
// Lengths that follow one another, not moments: the screen's chest is full size at 0.4, starts to
// shrink at 0.4 + 2.4 = 2.8 and is gone at 3.15.
constexpr float startedShow = 0.4f, startedHold = 2.4f, startedHide = 0.35f;
constexpr pf::Vec2 foundCardSize{320, 440};
// Moments counted from the panel's opening, unlike the lengths above: the chest opens at 0.7, and
// the bank grows from 0.9 to 1.2.
constexpr float foundOpens = 0.7f, bankGrows = 0.9f, bankGrown = 1.2f;
constexpr float easeIn = 0.25f, easeOut = 0.15f, startScale = 0.6f;

// Builds one chest for the template of its type. The index isn't checked, so `type` must be a row
// of `chests`, 0 to 2.
pf::Object& BuildChest(pf::World& world, pf::Object* parent, int type) {
    const ChestKind& kind = chests[static_cast<std::size_t>(type)];
    auto& chest = world.Create(kind.name, parent);
    chest.SetTag("Treasure");
    auto& worth = chest.Add<GemValueContainer>();
    worth._rarityPool = 8;
    // The worth comes from the hunt's own reward table, so the chest in the rock and the hunt
    // can't disagree about the coins.
    worth._value = TreasureHuntHandler::RewardOf(type).coins;
    worth._size = 1;
    auto& found = chest.Add<GemFoundAnimation>();
    found.destroyWhenDone = true;
    // The trigger's radius of 0.4 stays just inside the picture, whose half width is 0.45.
    world.Create("Trigger", &chest).Add<pf::CircleCollider>(chestRadius).SetTrigger(true);
    found.sound = &world.Create("AudioPlayer", &chest).Add<pf::AudioSource>();
    found.sound->clip = "chest";
    // The picture and its glint share this node, apart from the trigger and the sound, so moving,
    // scaling or hiding it takes both along and leaves the other two alone.
    auto& sprite = world.Create("Sprite", &chest);
    auto& picture = world.Create("Picture", &sprite).Add<pf::SpriteRenderer>();
    picture.sprite = Closed(kind);
    // Keeps the picture's 96 to 80 shape: 0.9 * 80 / 96 = 0.75 high. The product runs left to
    // right in floats; 80 / 96 in brackets would be an integer division and give 0.
    picture.size = {chestSize, chestSize * 80 / 96};
    picture.sortOrder = pickupOrder;
    AddGlint(sprite, {.sprite = "gems/sparkle",
                      .rate = 6,
                      .radius = chestSize * 0.5f,
                      .lifetime = {0.4f, 0.8f},
                      .speed = {0, 0.1f},
                      .startSize = {0.12f, 0.22f},
                      .from = theme::white,
                      .to = theme::gold.WithAlpha(0),
                      .sortOrder = pickupOrder + 1});
    return chest;
}

// Makes each chest kind and the shower's coin available by name, and appends the kinds to the
// hunt's three lists at matching indices. The lists are only appended to, so a second call on the
// same hunt would double them.
void RegisterTemplates(SessionScene& scene, TreasureHuntHandler& hunt) {
    for (int type = 0; type < static_cast<int>(chests.size()); ++type) {
        const ChestKind& kind = chests[static_cast<std::size_t>(type)];
        // The type is captured by value, because the template is built long after this loop's
        // variable is gone.
        scene.world->RegisterTemplate(kind.name, [type](pf::World& w, pf::Object* parent) -> pf::Object& {
            return BuildChest(w, parent, type);
        });
        hunt.treasures.emplace_back(kind.name);
        hunt.chestImages.push_back(Closed(kind));
        hunt.openChestImages.push_back(Opened(kind));
        // The gem spawner gets the same template names, so it must already be in the scene here;
        // without one the chests are registered but not offered to it.
        if (scene.gems) scene.gems->specialPickups.emplace_back(kind.name);
    }
    scene.world->RegisterTemplate(showerCoin, [](pf::World&, pf::Object* parent) -> pf::Object& {
        auto& coin =
            theme::Picture(*parent, showerCoin, "world/coin", theme::At({0.5f, 0.5f}, {0, 0}, {30, 30}));
        // The coins fly over the found panel, so they must not catch presses meant for its button.
        coin.raycastTarget = false;
        coin.object().SetTag("tweenedCoin");
        return coin.object();
    });
    hunt.panelCoinTemplate = showerCoin;
}

/// One picture a chest type, of which the hunt shows only the running one.
std::vector<pf::Ref<pf::Object>> ChestPictures(pf::Object& parent, const theme::Place& place) {
    std::vector<pf::Ref<pf::Object>> pictures;
    for (const ChestKind& kind : chests) {
        auto& picture = theme::Picture(parent, kind.name, Closed(kind), place);
        picture.raycastTarget = false;
        // All start hidden, and the list keeps the order of `chests`, so a chest's type picks its
        // picture.
        picture.object().SetActive(false);
        pictures.emplace_back(&picture.object());
    }
    return pictures;
}

// Swings the scale up to 1.12 and back without end, 0.45 each way, so a full beat takes 0.9.
// Nothing here stops it; callers show and hide the object instead.
void Pulse(pf::Object& o) {
    pf::Tween::Scale(o, 1.12f, 0.45f).Ease(pf::Ease::InOutQuad).Loops(-1, pf::LoopType::Yoyo);
}

/// The hunt's distance under the checkpoint's; near the chest the pill glows gold and throbs.
void BuildHuntIndicator(SessionScene& scene, TreasureHuntHandler& hunt) {
    // Without a display node the pill goes straight on the canvas.
    auto& hud = scene.hud ? *scene.hud : *scene.canvas;
    auto& pill =
        theme::Frame(hud, "HuntIndicator", "ui/panel_dark", theme::At({1, 1}, huntPillAt, distancePillSize));
    pill.raycastTarget = false;
    auto& near = theme::Frame(pill.object(), "Nearby", "ui/panel_dark", theme::Fill(-3), theme::gold);
    near.raycastTarget = false;
    // Only the glow throbs. The chest pictures and the text are its siblings, not its children, so
    // they keep their size and stay readable.
    Pulse(near.object());
    near.object().SetActive(false);
    hunt.notify_treasure = &near.object();
    hunt.treasures_UI_Indicator = ChestPictures(pill.object(), theme::At({0, 0.5f}, {6, 0}, {26, 22}));
    // The chest picture ends at 6 + 26 = 32, so the text starts at 36; being 40 narrower than the
    // pill, it stops 4 short of the right edge.
    hunt.ingameHuntDepthIndicator_text =
        &theme::Text(pill.object(), "Text", "", {{0, 0}, {1, 1}, {0, 0.5f}, {36, 0}, {-40, 0}},
                     distanceTextSize, theme::gold, pf::HAlign::Left);
    pill.object().SetActive(false);
    hunt.ingameHuntDepthIndicator = &pill.object();
}

// A full-screen backdrop for a panel, hidden before anything is put on it, so its contents first
// show when the panel is activated.
pf::Object& Shade(SessionScene& scene, const std::string& name) {
    auto& panel = theme::Picture(*scene.canvas, name, "", theme::Fill(), theme::shade);
    panel.object().SetActive(false);
    return panel.object();
}

void BuildStartedScreen(SessionScene& scene, TreasureHuntHandler& hunt) {
    auto& screen = Shade(scene, "panel_treasureStarted");
    auto& ribbon =
        theme::Picture(screen, "Ribbon", "ui/header_ribbon", theme::At({0.5f, 0.5f}, {0, 150}, {260, 68}));
    theme::RibbonTitle(ribbon.object(), "Treasure hunt!", 26);
    auto& chest = theme::Node(screen, "Chest", theme::At({0.5f, 0.5f}, {0, 20}, startedChestSize));
    chest.localScale = pf::Vec3(TreasureHuntHandler::startScreenChestScale);
    hunt.treasures_UI_ActivatedIndicator = ChestPictures(chest, theme::Fill());
    theme::Text(screen, "Text", "A chest lies hidden ahead.\nFollow the distance at the top!",
                theme::At({0.5f, 0.5f}, {0, -110}, {320, 70}), 20);
    pf::AnimationClip clip;
    const float big = TreasureHuntHandler::startScreenChestScale;
    // The key times are running sums: 0, 0.4, 2.8 and 3.15. An ease shapes the stretch after its
    // key, so the one on the third key belongs to the shrinking. The last scale must stay exactly
    // 0, since the screen closes on it.
    clip.Add("", pf::Property::Scale,
             {{0, startedFrom, pf::Ease::OutBack},
              {startedShow, big},
              {startedShow + startedHold, big, pf::Ease::InBack},
              {startedShow + startedHold + startedHide, 0.0f}});
    theme::AnimateOnShow(chest, std::move(clip));
    auto& sound = screen.Add<pf::AudioSource>();
    sound.clip = "whoosh";
    sound.playOnAwake = true;
    hunt.treasureHuntActivatedScreen = &screen;
    hunt.treasureHuntScreen_chest = &chest;
}

/// The card eases in, the chest opens, then the bank's counter grows to its size.
void AnimateFoundPanel(pf::Object& panel) {
    pf::AnimationClip clip;
    // The paths are the names BuildFoundPanel gives the card and its children; renaming one there
    // without changing it here cuts it off from the animation.
    clip.Add("Card", pf::Property::Scale, {{0, startScale, pf::Ease::OutBack}, {easeIn, 1.0f}});
    // Both pictures switch at the same moment, so there is neither a gap nor an overlap between
    // the closed and the open chest.
    clip.Add("Card/Closed", pf::Property::Active, {{0, 1.0f}, {foundOpens, 0.0f}});
    clip.Add("Card/Opened", pf::Property::Active, {{0, 0.0f}, {foundOpens, 1.0f}});
    clip.Add("Card/Bank", pf::Property::Scale,
             {{0, 0.0f}, {bankGrows, 0.0f, pf::Ease::OutBack}, {bankGrown, 1.0f}});
    theme::AnimateOnShow(panel, std::move(clip));
}

// Builds the panel with its names, amounts and chest pictures left blank, and hands the hunt a
// reference to each part it has to fill in, show or play.
void BuildFoundPanel(SessionScene& scene, TreasureHuntHandler& hunt) {
    auto& panel = Shade(scene, "panel_treasureFound");
    auto& card =
        theme::Frame(panel, "Card", "ui/panel", theme::At({0.5f, 0.5f}, {0, 0}, foundCardSize)).object();
    auto& ribbon =
        theme::Picture(card, "Ribbon", "ui/header_ribbon", theme::At({0.5f, 1}, {0, 14}, {260, 68}));
    theme::RibbonTitle(ribbon.object(), "Treasure found!", 24);
    hunt.treasureNameText = &theme::Text(card, "Name", "", theme::Row(1, -62, 30, 12), 22, theme::deep);
    // Shared by the closed and the open chest, so that one replaces the other on the spot.
    const auto chestPlace = theme::At({0.5f, 0.5f}, {0, 40}, {150, 125});
    hunt.usedChestImage = &theme::Picture(card, "Closed", "", chestPlace);
    auto& opened = theme::Node(card, "Opened", chestPlace);
    hunt.usedOpenChestImage = &theme::Picture(opened, "Picture", "", theme::Fill());
    opened.SetActive(false);
    hunt.openedTreasureScreen = &opened;
    // An empty node that marks where the coin shower starts. CoinsTo marks its end at the bank's
    // height, so the coins fall from 50 to -102, a drop of 152.
    hunt.whereToSpawnCoins = &theme::Node(card, "CoinsFrom", theme::At({0.5f, 0.5f}, {0, 50}, {10, 10}));
    auto& reward = theme::Node(card, "Reward", theme::At({0.5f, 0.5f}, {-10, -50}, {150, 34}));
    hunt.usedChestImage2 = &theme::Picture(reward, "Chest", "", theme::At({0, 0.5f}, {2, 0}, {36, 30}));
    hunt.addedCoinsText = &theme::Text(reward, "Text", "", {{0, 0}, {1, 1}, {0, 0.5f}, {42, 0}, {-42, 0}}, 26,
                                       theme::orange, pf::HAlign::Left);
    auto& bank =
        theme::Text(card, "Bank", "", theme::At({0.5f, 0.5f}, {14, -102}, {150, 34}), 24, theme::deep);
    // A child of the bank's label, so the coin icon grows together with the number.
    theme::Picture(bank.object(), "Coin", "icons/coin", theme::At({0, 0.5f}, {-14, 0}, {28, 28}))
        .raycastTarget = false;
    // Matches the first key of the panel's clip, which keeps the bank at nothing until 0.9.
    bank.object().localScale = pf::Vec3(0);
    hunt.currentCoinsText = &bank;
    hunt.whereToTravel = &theme::Node(card, "CoinsTo", theme::At({0.5f, 0.5f}, {0, -102}, {10, 10}));
    auto& close =
        theme::TextButton(card, "closeTreasureButton", "Collect", theme::At({0.5f, 0}, {0, 44}, {160, 56}));
    // The panel goes off only once the card has shrunk, or the easing would never be seen. The
    // card is left at 0.6 on purpose: the opening clip starts from that same scale and brings it
    // back to 1.
    close.onClick.Add([ref = pf::Ref<pf::Object>(&panel), card = pf::Ref<pf::Object>(&card)] {
        pf::Tween::Scale(*card, startScale, easeOut).Ease(pf::Ease::InQuad).OnComplete([ref] {
            ref->SetActive(false);
        });
    });
    // The opening clip doesn't touch this button; it stays hidden until the hunt shows it through
    // `closeButton`.
    close.object().SetActive(false);
    hunt.closeButton = &close.object();
    AnimateFoundPanel(panel);
    auto& sounds = panel.Add<pf::AudioSource>();
    // This source gets no clip here, while the card's own source keeps the coin's. With two
    // sources, changing the panel's sound leaves the coin's alone.
    hunt.uiSounds_audioSource = &sounds;
    auto& coinSound = card.Add<pf::AudioSource>();
    coinSound.clip = "coin";
    hunt.coinReachedDestination_AudioSource = &coinSound;
    hunt.panel_treasureFound = &panel;
}

} // namespace

// Adds the hunt's strip to a shop card. It reads `scene.treasure`, so BuildSessionTreasure must
// have run first; with no hunt the card stays as it is.
void BuildShopHunt(SessionScene& scene, pf::Object& card) {
    auto* hunt = scene.treasure;
    if (!hunt) return;
    auto& strip =
        theme::Frame(card, "TreasureHunt", "ui/panel_dark", theme::At({0.5f, 0}, {0, 22}, {320, 40}));
    strip.raycastTarget = false;
    theme::Picture(strip.object(), "Chest", "icons/chest", theme::At({0, 0.5f}, {12, 0}, {32, 32}))
        .raycastTarget = false;
    const theme::Place text{{0, 0}, {1, 1}, {0, 0.5f}, {54, 0}, {-62, -4}};
    // Makes one of three labels that share the same place. Each starts hidden, as two shown
    // together would print over each other.
    const auto state = [&](const char* name, const std::string& words, pf::Color color) -> pf::Label& {
        auto& label = theme::Text(strip.object(), name, words, text, 13, color, pf::HAlign::Left);
        label.object().SetActive(false);
        return label;
    };
    hunt->huntAvailable =
        &state("Available", "A treasure hunt starts on your next dive!", theme::gold).object();
    // The hunt gets this label twice: as text, to write the distance into, and as an object, to
    // show or hide the line.
    hunt->findTreasureAt_text = &state("Active", "", theme::cream);
    hunt->huntActive = &hunt->findTreasureAt_text->object();
    auto& waiting = state("Waiting", "Next treasure hunt in", theme::cream);
    // Works on a copy of the style and sets it back whole. The caption moves to the top of the
    // strip, which leaves the bottom to the time below it.
    waiting.SetStyle([&] {
        auto s = waiting.style();
        s.vAlign = pf::VAlign::Top;
        return s;
    }());
    hunt->huntWaiting = &waiting.object();
    // A child of the waiting label, so caption and time appear and disappear together.
    hunt->timeUntilNextHunt_text =
        &theme::Text(waiting.object(), "Time", "", theme::Fill(), 15, theme::gold, pf::HAlign::Left);
    auto style = hunt->timeUntilNextHunt_text->style();
    style.vAlign = pf::VAlign::Bottom;
    hunt->timeUntilNextHunt_text->SetStyle(style);
}

// Creates the handler first and publishes it in the scene, then lets each builder fill in its
// part. The canvas must exist by now, and the display and gem spawner too if they are to be used.
void BuildSessionTreasure(SessionScene& scene) {
    auto& object = scene.world->Create("TreasureHunt", scene.root);
    auto& hunt = object.Add<TreasureHuntHandler>();
    hunt.defaultTimeUntilNextHunt = defaultTimeUntilNextHunt;
    // The wait for the first hunt starts from zero with the countdown running.
    hunt.timePassedSinceLastHunt_byCave = 0;
    hunt.countDownTimerForNextHunt_byCave = true;
    scene.treasure = &hunt;
    RegisterTemplates(scene, hunt);
    BuildHuntIndicator(scene, hunt);
    BuildStartedScreen(scene, hunt);
    BuildFoundPanel(scene, hunt);
}

// Joins the hunt to the rest of the session, in both directions where the other side needs it. It
// must run after BuildSessionTreasure, as `scene.treasure` is used unchecked. Parts the scene
// lacks are passed on as null; only those written to here are tested first.
void WireSessionTreasure(SessionScene& scene) {
    auto& hunt = *scene.treasure;
    hunt.gemSpawner = scene.gems;
    hunt.caveHandler = scene.caves;
    hunt.textUpdater = scene.texts;
    hunt.menuScreen = scene.menus;
    hunt.pickaxeMover = scene.pickaxe;
    hunt.sessionHandler = scene.session;
    hunt.coinComponent = scene.coins;
    hunt.settings = scene.settings;
    hunt.missions = scene.missions;
    hunt.gemDetector = scene.gemDetector;
    hunt.hb_Handler = scene.homeBase;
    hunt.camMover = scene.cameraMover;
    if (scene.cameraMover) scene.cameraMover->treasureHandler = &hunt;
    hunt.shopPanel = scene.shopPanel;
    if (scene.pickaxe) {
        hunt.pickaxe = &scene.pickaxe->object();
        scene.pickaxe->treasureHunt = &hunt;
    }
    if (scene.texts) {
        hunt.globalCoinsText = scene.texts->coinText;
        scene.texts->_treasureHunt = &hunt;
    }
    if (scene.gemDetector) scene.gemDetector->treasureHuntHandler = &hunt;
    // Leaves the function early, so wiring that doesn't need the menus belongs above this line.
    if (!scene.menus) return;
    scene.menus->panel_treasureFound = hunt.panel_treasureFound;
    scene.menus->panel_treasureStarted = hunt.treasureHuntActivatedScreen;
}

} // namespace delvari
