// The lesson on securing coins: once the player has found a handful of gems, a card over the game shows
// the way of the coins, from the pocket through the home base into the bank, and that air running out
// can cost the pocket. It holds play like any menu until it is closed.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/hud/MenuScreenActivationDetector.h"

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{300, 430}, ribbonSize{286, 68}, iconSize{60, 60}, buttonSize{200, 56};
constexpr float ribbonTextSize = 20, bodyTextSize = 16, stepTextSize = 13, arrowTextSize = 30;
constexpr float iconsY = -88, stepsY = -146, spacing = 92; ///< The row of the coins' way, under the ribbon.
constexpr float cardIn = 0.3f, cardStartScale = 0.6f;

struct Stage {
    const char* icon;
    const char* caption;
};
constexpr Stage stages[] = {{"icons/gem", "Pocket"}, {"icons/home", "Home base"}, {"icons/coin", "Bank"}};

/// The coins' way across the card: each stage's picture over its name, with an arrow between two.
void CoinsWay(pf::Object& card) {
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * spacing;
        theme::Picture(card, std::string("Stage_") + stages[i].caption, stages[i].icon,
                       theme::At({0.5f, 1}, {x, iconsY}, iconSize));
        theme::Text(card, std::string("Caption_") + stages[i].caption, stages[i].caption,
                    theme::At({0.5f, 1}, {x, stepsY}, {spacing, 24}), stepTextSize, theme::lilac);
        if (i > 0)
            theme::Text(card, "Arrow_" + std::to_string(i), ">",
                        theme::At({0.5f, 1}, {x - spacing / 2, iconsY}, {28, 40}), arrowTextSize,
                        theme::orange);
    }
}

} // namespace

void BuildSecureCoinsPanel(SessionScene& scene) {
    auto& card = theme::ShadedCard(*scene.canvas, "panel_howToSecureCoins", "SECURE YOUR COINS", cardSize, 0,
                                   {ribbonSize, ribbonTextSize});
    auto& panel = *card.parent();
    CoinsWay(card);
    theme::Text(
        card, "Text",
        "Gems fill your pocket, but it is\nnot yours yet. Stay in your home\nbase a moment "
        "and the pocket\nis banked for good.\n\nRun out of air on the way,\nand the pocket may be lost!",
        theme::Row(1, -252, 170, 14), bodyTextSize, theme::deep);
    auto& close = theme::TextButton(card, "close", "Got it", theme::At({0.5f, 0}, {0, 36}, buttonSize));
    close.onClick.Add([p = pf::Ref<pf::Object>(&panel)] { p->SetActive(false); });
    theme::EaseInOnShow(panel, cardIn, cardStartScale, "pop");
    panel.SetActive(false);
    if (scene.menus) scene.menus->panel_howToSecureCoins = &panel;
}

} // namespace delvari
