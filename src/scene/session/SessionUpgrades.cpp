// The upgrades screen: the pickaxe's health and its five properties, each struck by a hammer when tapped.
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/ShowWhile.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/upgrades/PlayUpgradeAnimation.h"
#include "session/upgrades/UpgradesMenu.h"

#include <fmt/format.h>

#include <memory>

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{340, 690}, closeSize{200, 56};
constexpr pf::Vec2 healthSize{310, 76}, rowSize{310, 74}, iconSize{52, 52};
// Offsets run down from the card's top edge. The health box ends at -62 - 76 = -138, the rows
// start at -147, -229, -311, -393 and -475, and the last one ends at -549, just above the note.
// The note ends at -594 and the Close button begins at -690 + 28 + 56 = -606, so another row needs
// a taller card.
constexpr float firstRowTop = -147, rowStep = 82, healthTop = -62, noteY = -554;
constexpr float cardIn = 0.3f, nameTextSize = 20, detailTextSize = 13;
constexpr float levelTextSize = 18, noteTextSize = 14, iconInset = 14;
// The hammer turns about the end of its handle: raised, it leans back; struck, its head lies on the anchor.
constexpr pf::Vec2 hammerSize{64, 96}, hammerPivot{0.5f, 0.08f}, hammerGrip{64, -23}, hitSize{80, 80};
// At 70 degrees a point 68 above the pivot has swung to about (-64, 23) from the grip, which
// cancels hammerGrip, so a new angle or hammer size needs a new grip. HammerClip also has fixed
// keys at 0.45, 0.5 and 0.55: strikeTime must stay below the first and clipLength above the last
// to keep the keys in order.
constexpr float raisedDegrees = -15, struckDegrees = 70, strikeTime = 0.3f, clipLength = 0.7f;
constexpr float bump = 1.25f, bumpSeconds = 0.12f, closeBottom = 28;
constexpr pf::Vec2 noticeSize{280, 48}, markSize{100, 36};
constexpr float noticeTop = -214, markTop = -166, noticeIn = 0.25f, noticeSeconds = 3;

// Ties one row to the members it fills in. Pointers to members let a single loop write to both
// classes without a branch for each property.
struct Property {
    const char* name;
    const char* icon;
    float PickaxePropertiesHandler::*level;
    pf::Ref<pf::Label> PickaxePropertiesHandler::*text;
    pf::Ref<pf::Button> PlayUpgradeAnimation::*button;
    pf::Ref<pf::Object> PlayUpgradeAnimation::*anchor;
};

using P = PickaxePropertiesHandler;
using H = PlayUpgradeAnimation;
// The order here is the order of the rows from the top. The name is shown in the row and also
// names its nodes, as in Luck_AnimationAnchor.
const Property properties[] = {
    {"Luck", "luck", &P::luck_level, &P::luckLevelText, &H::upgradeLuck_button, &H::luck_AnimationAnchor},
    {"Speed", "speed", &P::speed_level, &P::speedLevelText, &H::upgradeSpeed_button,
     &H::speed_AnimationAnchor},
    {"Strength", "strength", &P::strength_level, &P::strengthLevelText, &H::upgradeStrength_button,
     &H::strength_AnimationAnchor},
    {"Durability", "durability", &P::durability_level, &P::durabilityLevelText, &H::upgradeDurability_button,
     &H::durability_AnimationAnchor},
    {"Flashlight", "flashlight", &P::flashlight_level, &P::flashlightLevelText, &H::upgradeFlashlight_button,
     &H::flashlight_AnimationAnchor},
};

/// The last thing struck, which jumps as the hammer lands.
using Struck = std::shared_ptr<pf::Ref<pf::Object>>;

// Paths start at the rig, which holds the Animator, so they must match the node names in
// BuildHammer. The clip is built once; its handler reads `struck` when the blow lands, so one clip
// serves all five rows.
pf::AnimationClip HammerClip(PlayUpgradeAnimation& hammer, const Struck& struck) {
    pf::AnimationClip clip;
    clip.length = clipLength;
    clip.Add("Blow/Hammer", pf::Property::Alpha,
             {{0, 0.0f}, {0.08f, 1.0f}, {0.5f, 1.0f}, {clipLength, 0.0f}});
    // The hammer swings from -15 to 70 degrees, springs back to 58 by 0.45 seconds and rests there
    // while its alpha fades.
    clip.Add("Blow/Hammer", pf::Property::Rotation,
             {{0, raisedDegrees, pf::Ease::InQuad},
              {strikeTime, struckDegrees, pf::Ease::OutQuad},
              {0.45f, struckDegrees - 12},
              {clipLength, struckDegrees - 12}});
    // The second key holds the flash at zero until 0.29, so it bursts out with the blow; without
    // it the alpha would climb from the start of the clip.
    clip.Add("Blow/Hit", pf::Property::Alpha,
             {{0, 0.0f}, {strikeTime - 0.01f, 0.0f}, {strikeTime, 1.0f}, {0.55f, 0.0f}});
    clip.Add("Blow/Hit", pf::Property::Scale, {{strikeTime, 0.4f, pf::Ease::OutQuad}, {0.55f, 1.3f}});
    const pf::Ref<PlayUpgradeAnimation> self(&hammer);
    clip.On(0, [self] { self->WaitForAnimation(); });
    clip.On(strikeTime, [self, struck] {
        self->sound->PlayOneShot("hit");
        if (pf::Object* target = struck->get()) {
            target->localScale = pf::Vec3(bump, bump, 1);
            pf::Tween::Scale(*target, 1.0f, bumpSeconds).Ease(pf::Ease::OutBack);
        }
    });
    return clip;
}

/// The hammer and its flash, over the whole screen so that they reach every row. They are seen only with the
/// screen's panel: closed in the middle of a blow, the panel takes them along, and the blow ends unseen.
PlayUpgradeAnimation& BuildHammer(pf::Object& screen, pf::Object& panel, const Struck& struck) {
    auto& rig = theme::Node(screen, "HammerRig", theme::At({0.5f, 0.5f}, {0, 0}, {1, 1}));
    auto& hammer = rig.Add<PlayUpgradeAnimation>();
    auto& blow = theme::Node(rig, "Blow", theme::At({0.5f, 0.5f}, {0, 0}, {1, 1}));
    // The check sits on the rig and switches the child Blow, so hiding the blow does not switch
    // off the object that holds the check.
    auto& seen = rig.Add<ShowWhile>();
    seen.target = &blow;
    seen.when = [panel = pf::Ref<pf::Object>(&panel)] { return panel && panel->activeInHierarchy(); };
    auto& head = theme::Picture(blow, "Hammer", "upgrades/hammer",
                                {{0.5f, 0.5f}, {0.5f, 0.5f}, hammerPivot, hammerGrip, hammerSize});
    // The flash goes over the hammer's head, as the spark of its blow.
    auto& hit = theme::Picture(blow, "Hit", "upgrades/hammer_hit", theme::At({0.5f, 0.5f}, {0, 0}, hitSize));
    // Both pictures lie over the rows, so they must let taps through to the buttons. They begin
    // transparent because the clip's alpha keys bring them into view.
    for (pf::Image* image : {&hit, &head}) {
        image->raycastTarget = false;
        image->color = pf::Color{1, 1, 1, 0};
    }
    hammer.hammerImage = &head;
    hammer.hammerHitImage = &hit;
    hammer.animator = &rig.Add<pf::Animator>();
    hammer.animator->AddState(std::string(PlayUpgradeAnimation::hammerClip), HammerClip(hammer, struck));
    hammer.sound = &rig.Add<pf::AudioSource>();
    return hammer;
}

/// Makes a tap on `button` send the hammer to `anchor` and remember what jumps when it lands.
void StrikeOnTap(pf::Button& button, PlayUpgradeAnimation& hammer, pf::Object& anchor, const Struck& struck) {
    button.onClick.Add(
        [self = pf::Ref<PlayUpgradeAnimation>(&hammer), at = pf::Ref<pf::Object>(&anchor), struck] {
            // The anchor belongs to the card and the rig to the screen, so the anchor's place is
            // turned into the screen's own coordinates. With the screen at (200, 400), unscaled,
            // and the anchor at (90, 300), the hammer is sent to (-110, -100). It is worked out at
            // the tap, so it follows the layout of that moment, and `struck` is set before the
            // clip can read it.
            const auto screen = pf::RectFrame::Of(*self->object().parent()).placement;
            *struck = at;
            self->MoveAnimatorAndPlayAnimation(screen.Inverse().Apply(pf::RectFrame::Of(*at).placement.t));
        });
}

pf::Button& Row(pf::Object& card, const Property& property, float y) {
    auto& row = theme::Frame(card, property.name, "ui/panel", theme::At({0.5f, 1}, {0, y}, rowSize));
    auto& button = row.object().Add<pf::Button>();
    row.object().Add<ButtonPressBehavior>();
    theme::Picture(row.object(), "Icon", std::string("upgrades/") + property.icon,
                   theme::At({0, 0.5f}, {iconInset, 0}, iconSize))
        .raycastTarget = false;
    return button;
}

void BuildRows(pf::Object& card, PickaxePropertiesHandler& props, PlayUpgradeAnimation& hammer,
               const Struck& struck) {
    const float textX = iconInset + iconSize.x + 12;
    float y = firstRowTop;
    for (const Property& property : properties) {
        pf::Button& button = Row(card, property, y);
        auto& row = button.object();
        // Name and detail meet at the row's middle, the name's bottom edge 2 above it and the
        // detail's top edge on it, both starting 14 + 52 + 12 = 78 from the left.
        theme::Text(row, "Name", property.name, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {textX, 2}, {130, 26}},
                    nameTextSize, theme::deep, pf::HAlign::Left);
        theme::Text(row, "Detail", fmt::format("Up to Level {}", props.maxLevel),
                    {{0, 0.5f}, {0, 0.5f}, {0, 1}, {textX, 0}, {150, 20}}, detailTextSize, theme::slate,
                    pf::HAlign::Left);
        // The dot binds tighter than .*, so this reads as props.*(property.text): the table picks
        // which label of the handler is set.
        props.*property.text =
            &theme::Text(row, "LevelText", "Max", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {96, 28}},
                         levelTextSize, theme::orange, pf::HAlign::Right);
        // Beside the row, not in it: a held row shrinks, and the hammer must land where the icon rests.
        const pf::Vec2 iconCentre{iconInset + iconSize.x / 2 - rowSize.x / 2, y - rowSize.y / 2};
        // For the first row the centre is 14 + 26 - 155 = -115 across from the card's middle and
        // -147 - 37 = -184 down from its top. Half the row's width comes off because the row is
        // centred in the card.
        pf::Object& anchor = theme::Node(card, std::string(property.name) + "_AnimationAnchor",
                                         {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, iconCentre, {1, 1}});
        hammer.*property.button = &button;
        hammer.*property.anchor = &anchor;
        StrikeOnTap(button, hammer, anchor, struck);
        y -= rowStep;
    }
}

/// The health, out of 100, with the sign that mining never lowers it where its bar would be.
pf::Object& BuildHealth(pf::Object& card, PickaxePropertiesHandler& props) {
    auto& box =
        theme::Frame(card, "Health", "ui/panel_dark", theme::At({0.5f, 1}, {0, healthTop}, healthSize))
            .object();
    auto& heart = theme::Picture(box, "Heart", "icons/heart", theme::At({0, 0.5f}, {iconInset, 0}, iconSize));
    heart.raycastTarget = false;
    const float textX = iconInset + iconSize.x + 12;
    theme::Text(box, "Name", "Health", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {textX, 2}, {120, 26}}, nameTextSize,
                theme::cream, pf::HAlign::Left);
    props.healthText =
        &theme::Text(box, "healthText", "100/100", {{1, 0.5f}, {1, 0.5f}, {1, 0}, {-16, 2}, {96, 26}},
                     levelTextSize, theme::gold, pf::HAlign::Right);
    // The bar and the infinity sign share this place, so a change here moves both. It stretches
    // with the box: 310 - 78 - 16 = 216 wide, ending 16 from the right edge like the number above
    // it.
    const theme::Place under{{0, 0.5f}, {1, 0.5f}, {0, 1}, {textX, -4}, {-textX - 16, 22}};
    auto& bar = theme::Bar(box, "normalHealthBar", under, theme::red, PickaxePropertiesHandler::fullHealth);
    props.normalHealthBar = &bar.object();
    props.healthBar_slider = &bar;
    auto& infinite = theme::Node(box, "infiniteHealth", under);
    constexpr float signLeft = 0, signSize = 24, wordsLeft = signLeft + signSize + 5;
    theme::Picture(infinite, "Sign", "upgrades/infinite",
                   theme::At({0, 0.5f}, {signLeft, 0}, {signSize, signSize}))
        .raycastTarget = false;
    theme::Text(infinite, "Text", "Mining never wears it down",
                {{0, 0}, {1, 1}, {0, 0.5f}, {wordsLeft, 0}, {-wordsLeft, 0}}, detailTextSize, theme::teal,
                pf::HAlign::Left);
    props.infiniteHealthIndicator = &infinite;
    return heart.object();
}

/// There is no heal: its button keeps its place and its name, and stays hidden.
void BuildHeal(pf::Object& heart, PlayUpgradeAnimation& hammer) {
    auto& heal = theme::IconButton(heart, "heal_button", "icons/heart", theme::Fill());
    heal.object().SetActive(false);
    // These references are filled in even though the button is hidden, so the heal members are set
    // like those of the five properties.
    hammer.heal_button = &heal;
    hammer.heal_AnimationAnchor = &heart;
}

void FillCard(pf::Object& card, UpgradesMenu& menu) {
    theme::Text(card, "SuperPotionNote", "A super potion raises every property\nto the top for a while.",
                theme::At({0.5f, 1}, {0, noteY}, {300, 40}), noteTextSize, theme::slate);
    auto& close =
        theme::TextButton(card, "closeUpgradesButton", "Close",
                          theme::At({0.5f, 0}, {0, closeBottom}, closeSize), theme::ButtonStyle::Secondary);
    close.onClick.Add([ref = pf::Ref<UpgradesMenu>(&menu)] { ref->Close(); });
}

/// A pill of the heads-up display with the broken heart and a line of text.
pf::Object& BrokenSign(pf::Object& parent, const std::string& name, const std::string& text,
                       const theme::Place& place) {
    auto& sign = theme::Frame(parent, name, "ui/panel_dark", place);
    sign.raycastTarget = false;
    // The heart keeps 4 clear above and below, and the text takes what is left. The notice, 48
    // high, gets a heart of 40 and text from 50 to 274 of its 280; the mark, 36 high, gets 28 and
    // text from 38 to 94 of its 100.
    const float side = place.size.y - 8;
    theme::Picture(sign.object(), "Heart", "upgrades/broken_heart",
                   theme::At({0, 0.5f}, {6, 0}, {side, side}))
        .raycastTarget = false;
    theme::Text(sign.object(), "Text", text, {{0, 0}, {1, 1}, {0, 0.5f}, {side + 10, 0}, {-side - 16, 0}},
                detailTextSize, theme::cream, pf::HAlign::Left);
    sign.object().SetActive(false);
    return sign.object();
}

/// The notice pops up and goes again by itself; a hit at zero health brings it back.
void ShowForAWhile(pf::Object& notice) {
    pf::AnimationClip clip;
    clip.Add("", pf::Property::Scale, {{0, 0.6f, pf::Ease::OutBack}, {noticeIn, 1.0f}});
    // Two keys 0.01 seconds apart make a step, not a fade. The clip switches off the notice
    // itself, so the next activation is a fresh show that plays it again.
    clip.Add("", pf::Property::Active, {{0, 1.0f}, {noticeSeconds, 1.0f}, {noticeSeconds + 0.01f, 0.0f}});
    theme::AnimateOnShow(notice, std::move(clip), "error");
}

void BuildRepairSigns(SessionScene& scene, PickaxePropertiesHandler& props) {
    // The signs hang outside the upgrades panel, so they can be seen while it is closed. With no
    // separate hud they go straight on the canvas.
    pf::Object& hud = scene.hud ? *scene.hud : *scene.canvas;
    auto& notice = BrokenSign(hud, "repairNotification", "Pickaxe broken: it moves slowly",
                              theme::At({0.5f, 1}, {0, noticeTop}, noticeSize));
    ShowForAWhile(notice);
    props.repairNotification = &notice;
    props.repairNeeded_dynamicBar =
        &BrokenSign(hud, "repairNeeded", "0/100", theme::At({1, 1}, {-8, markTop}, markSize));
}

} // namespace

// Needs scene.canvas, and should run after the pickaxe and the menus are in the scene. Without
// pickaxe properties the card still opens and closes, but has no health box, rows or repair signs.
void BuildSessionUpgrades(SessionScene& scene) {
    auto& screen = theme::Node(*scene.canvas, "UpgradesScreen", theme::Fill());
    auto& menu = screen.Add<UpgradesMenu>();
    auto& card = theme::ShadedCard(screen, "panel_Upgrades", "UPGRADES", cardSize, -6);
    // ShadedCard returns the card inside its shade. The parent is what gets shown and hidden, so
    // the shade goes with the card.
    auto& panel = *card.parent();
    FillCard(card, menu);
    theme::EaseInOnShow(panel, cardIn, UpgradesMenu::closedScale, "pop");
    // The clip and the five tap handlers hold this same pointer, which lives as long as any of
    // them; it is how a tap tells the clip what was struck.
    const auto struck = std::make_shared<pf::Ref<pf::Object>>();
    auto& hammer = BuildHammer(screen, panel, struck);
    menu.panel = &panel;
    menu.card = &card;
    menu.hammer = &hammer;
    scene.upgrades = &menu;
    if (scene.menus) scene.menus->panel_Upgrades = &panel;
    if (auto* props = scene.pickaxe ? scene.pickaxe->pickaxeProperties.get() : nullptr) {
        props->upgradesScreen = &panel;
        hammer.pickaxeProperties = props;
        BuildHeal(BuildHealth(card, *props), hammer);
        BuildRows(card, *props, hammer, struck);
        BuildRepairSigns(scene, *props);
    }
    // Only the panel is switched off. The screen node stays active, with the menu component that
    // the menu bar button opens.
    panel.SetActive(false);
    AddMenuBarButton(scene, MenuBarButton::Upgrades, "icons/upgrade",
                     [ref = pf::Ref<UpgradesMenu>(&menu)] { ref->Open(); });
}

} // namespace delvari
