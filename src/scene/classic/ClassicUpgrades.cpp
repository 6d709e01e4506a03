// The classic upgrade shop: five rows of pickaxe upgrades, struck by a hammer as they are bought.
#include "classic/GameManager.h"
#include "classic/PickaxeUpgradeController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

#include <array>

using delvari::classic::GameManager;
using delvari::classic::PickaxeUpgradeController;
using delvari::classic::UpgradeEntry;
using delvari::classic::UpgradeType;

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{340, 620};
// Rows stand 92 apart and are 84 tall, which leaves a gap of 8. The fifth row runs from -420 to
// -504, so on a card 620 tall it ends 116 above the bottom edge. The balance, 30 tall at 82,
// reaches up to 112. Changing any of these numbers, or adding a row, means working the sum out
// again.
constexpr float rowHeight = 92, firstRow = -52;
constexpr pf::Vec2 buyButtonSize{84, 56};
constexpr float arrowSize = 22;
constexpr float smallestPrice = 8;
constexpr float strikeSeconds = 0.5f;
constexpr float balanceY = 82; ///< Above the close button.
/// Its ribbon clear of the depth above it, and room below it for the first-time hint.
constexpr float cardY = -12;
constexpr float textX = 56; ///< Right of the icon.

// One line of the shop's table. The pointers to members name the GameManager fields that a row's
// widgets are stored in, so the table can be a compile-time constant, with no game at hand until
// BuildRow applies it to one.
struct Row {
    UpgradeType type;
    // Goes into object names, as in "LuckRow" and "upgradeButton_Luck", while `title` is the text
    // the player reads.
    const char* name;
    const char* title;
    const char* icon;
    pf::Ref<pf::Label> GameManager::*level;
    pf::Ref<pf::Label> GameManager::*desc;
    pf::Ref<pf::Label> GameManager::*price;
    pf::Ref<pf::Button> GameManager::*button;
    pf::Ref<pf::Image> GameManager::*arrow;
};

// The order here is both the order down the card and the order of the controller's `upgrades`.
constexpr std::array<Row, 5> rows = {{
    {UpgradeType::Luck, "Luck", "Luck", "upgrades/luck", &GameManager::luckLevelText,
     &GameManager::luckDescText, &GameManager::luckPriceText, &GameManager::luckButton,
     &GameManager::luckArrow},
    {UpgradeType::Strength, "Strength", "Strength", "upgrades/strength", &GameManager::strengthLevelText,
     &GameManager::strengthDescText, &GameManager::strengthPriceText, &GameManager::strengthButton,
     &GameManager::strengthArrow},
    {UpgradeType::Speed, "Speed", "Speed", "upgrades/speed", &GameManager::speedLevelText,
     &GameManager::speedDescText, &GameManager::speedPriceText, &GameManager::speedButton,
     &GameManager::speedArrow},
    {UpgradeType::Durability, "Durability", "Durability", "upgrades/durability",
     &GameManager::durabilityLevelText, &GameManager::durabilityDescText, &GameManager::durabilityPriceText,
     &GameManager::durabilityButton, &GameManager::durabilityArrow},
    {UpgradeType::Flashlight, "Flashlight", "Flashlight", "upgrades/flashlight",
     &GameManager::flashlightLevelText, &GameManager::flashlightDescText, &GameManager::flashlightPriceText,
     &GameManager::flashlightButton, &GameManager::flashlightArrow},
}};

// Builds one row, stores its widgets in the game through the row's member pointers, and returns
// what the controller needs of it. `index` only sets the height: row 2 has its top at -52 - 184 =
// -236.
UpgradeEntry BuildRow(pf::Object& card, GameManager& game, const Row& row, int index) {
    const float y = firstRow - rowHeight * static_cast<float>(index);
    auto& o = theme::Frame(card, std::string(row.name) + "Row", "ui/panel_dark",
                           theme::At({0.5f, 1}, {0, y}, {cardSize.x - 24, rowHeight - 8}))
                  .object();
    theme::Picture(o, "Icon", row.icon, theme::At({0, 0.5f}, {6, 0}, {44, 44})).raycastTarget = false;
    theme::Text(o, "Title", row.title, theme::At({0, 1}, {textX, -6}, {140, 26}), 20, theme::cream,
                pf::HAlign::Left);
    // `row.level` is read first and then applied to `game`, so this assigns the field that the
    // table names. The label ends 19 below the row's top and the buy button begins at 22, so the
    // two stay clear of each other.
    game.*row.level =
        &theme::Text(o, "Level", "Level 0", theme::At({1, 1}, {-8, -1}, {96, 18}), 14, theme::teal);
    // Two lines between the icon and the buy button.
    const float descWidth = cardSize.x - 24 - textX - buyButtonSize.x - 12;
    // The width comes to 340 - 24 - 56 - 84 - 12 = 164. Text starting at 56 therefore ends at 220,
    // just short of the buy button, whose left edge is at 316 - 8 - 84 = 224.
    auto& desc = theme::Text(o, "Description", "", theme::At({0, 0}, {textX, 6}, {descWidth, 44}), 12,
                             theme::cream, pf::HAlign::Left);
    game.*row.desc = &desc;
    auto& buy = theme::TextButton(o, "upgradeButton_" + std::string(row.name), "",
                                  theme::At({1, 0}, {-8, 6}, buyButtonSize), theme::ButtonStyle::Secondary);
    auto& arrow = theme::Picture(buy.object(), "Arrow", "icons/upgrade",
                                 theme::At({0.5f, 1}, {0, -4}, pf::Vec2(arrowSize)));
    // The arrow lies on the button, and must let presses through to it.
    arrow.raycastTarget = false;
    // The button's own caption is hidden because the arrow and the price take its place.
    buy.object().Find("Text")->SetActive(false);
    // The first-time hints move on to the play button with the first upgrade bought.
    buy.onClick.Add([ref = pf::Ref<GameManager>(&game)] { ref->ToggleFingerTutStepUpgrades(); });
    auto& price = theme::Text(buy.object(), "Price", "",
                              theme::At({0.5f, 0}, {0, 4}, {buyButtonSize.x - 6, 26}), 18, theme::gold);
    // The prices of the top levels run to many figures: set smaller, they stay on the button.
    FitOnOneLine(price, smallestPrice);
    game.*row.price = &price;
    game.*row.button = &buy;
    game.*row.arrow = &arrow;
    // An empty node that marks a spot on the buy button for the controller. Its x is -8 - 42 =
    // -50, the button's middle measured from the row's right edge, so it follows any change to the
    // button's width.
    auto& anchor =
        theme::Node(o, "HammerAnchor", theme::At({1, 0.5f}, {-8 - buyButtonSize.x / 2, 10}, {10, 10}));
    return {row.type, &buy, &anchor};
}

/// The hammer over the shop that strikes the bought row.
pf::Animator& BuildHammer(pf::Object& card) {
    // Built once for the whole card and shared by all the rows. It must not catch presses, since
    // it lies over the card's middle even while it can't be seen.
    auto& hammer =
        theme::Picture(card, "Hammer", "upgrades/hammer", theme::At({0.5f, 0.5f}, {0, 0}, {64, 64}));
    hammer.raycastTarget = false;
    pf::AnimationClip clip;
    // The swing goes from 40 to -30 in the first 0.3 seconds, then comes back to 0 by 0.5.
    clip.Add("", pf::Property::Rotation,
             {{0, 40, pf::Ease::OutQuad}, {strikeSeconds * 0.6f, -30, pf::Ease::InQuad}, {strikeSeconds, 0}});
    // The hammer is opaque until 0.45 seconds and fades out in the last 0.05. Ending at 0 leaves
    // it unseen between strikes.
    clip.Add("", pf::Property::Alpha, {{0, 1}, {strikeSeconds * 0.9f, 1}, {strikeSeconds, 0}});
    auto& animator = hammer.object().Add<pf::Animator>();
    // The state is registered under the controller's own constant, so the name here and the name
    // there can't drift apart.
    animator.AddState(PickaxeUpgradeController::hammerClip, std::move(clip));
    // The object stays active, so it has to start transparent or it would show before the first
    // strike.
    hammer.color = theme::white.WithAlpha(0);
    return animator;
}

} // namespace

// Needs `scene.game` and `scene.canvas` to be set already. It fills in the game's label, button
// and arrow fields as well as the controller's.
void BuildClassicUpgrades(ClassicScene& scene) {
    GameManager& game = *scene.game;
    auto& card = ClassicCard(*scene.canvas, "ClassicUpgrades", "UPGRADES", cardSize);
    // Only the height is changed; the card keeps the x that ClassicCard gave it.
    card.Get<pf::RectTransform>()->anchoredPosition.y = cardY;
    auto& controller = card.Add<PickaxeUpgradeController>();
    controller.gameManager = &game;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        controller.upgrades.push_back(BuildRow(card, game, rows[static_cast<std::size_t>(i)], i));
    // The balance the prices are paid from, between the last row and the close button.
    CoinBalance(card, theme::At({0.5f, 0}, {0, balanceY}, {130, 30}), 20);
    // Comes after the rows and the balance, so that the hammer is a later child and stands over
    // them.
    auto& hammer = BuildHammer(card);
    controller.hammerAnimator = &hammer;
    controller.hammerTransform = &hammer.object();
    controller.upgradeAudioSource = &card.Add<pf::AudioSource>();
    // The scene keeps the card's parent, not the card, so switching the panel on or off takes
    // along everything under that parent.
    scene.upgradesPanel = card.parent();
}

} // namespace delvari
