// Out of oxygen: the free revive offer and the failed-dive panel.
#include "scene/session/SessionDivePanels.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/dive/checkpointIndicator_Distance.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/services/AdManager.h"

namespace delvari {
namespace {

constexpr pf::Vec2 cardSize{300, 400}, ribbonSize{260, 68}, iconSize{56, 56}, buttonSize{240, 56};
/// The icon's top edge under the ribbon, then three lines of text under the icon, clear of it.
constexpr float iconAt = -52, textAt = -152, textHeight = 76;
constexpr float ribbonTextSize = 24, bodyTextSize = 16, coinsTextSize = 32;
constexpr float cardIn = 0.3f, cardStartScale = 0.6f;

/// A shaded panel over the screen with a card, its ribbon title, an icon and a line of text.
pf::Object& Card(pf::Object& canvas, const std::string& name, const std::string& title,
                 const std::string& icon, const std::string& text) {
    // The theme returns the inner card, whose parent is the shaded panel. The panel is what gets
    // returned, so switching it hides shade and card together, and callers find the card again by
    // its name, "Card".
    auto& card = theme::ShadedCard(canvas, name, title, cardSize, 0, {ribbonSize, ribbonTextSize});
    auto& panel = *card.parent();
    theme::Picture(card, "Icon", icon, theme::At({0.5f, 1}, {0, iconAt}, iconSize));
    theme::Text(card, "Text", text, theme::Row(1, textAt, textHeight, 16), bodyTextSize, theme::deep);
    // Set up before the panel is hidden: on being shown it grows from 0.6 of its size in 0.3
    // seconds.
    theme::EaseInOnShow(panel, cardIn, cardStartScale);
    panel.SetActive(false);
    return panel;
}

// Left blank here; the session keeps the label and puts in the number of lost coins. The revive
// and failed-dive cards both use this same row.
pf::Label& CoinsLine(pf::Object& card, const std::string& name) {
    return theme::Text(card, name, "", theme::Row(1, -218, 40, 20), coinsTextSize, theme::red);
}

// The callback holds a Ref to the session and passes the session to the call, so the callers'
// lambdas capture nothing and a press after the session is gone is ignored.
template <class F>
pf::Button& Button(pf::Object& card, const std::string& name, const std::string& text, float y,
                   theme::ButtonStyle style, SessionHandler& session, F call) {
    auto& button = theme::TextButton(card, name, text, theme::At({0.5f, 0}, {0, y}, buttonSize), style);
    button.onClick.Add([ref = pf::Ref<SessionHandler>(&session), call] {
        if (ref) call(*ref);
    });
    return button;
}

void BuildRevivePanel(SessionScene& scene, SessionHandler& session) {
    const std::string offer = "Breathe again for free once,\nor head home and lose\nyour pocket:";
    auto& panel = Card(*scene.canvas, "RevivePanel", "OUT OF OXYGEN", "icons/oxygen", offer);
    auto& card = *panel.Find("Card");
    session.reviveOfferText = card.Find("Text")->Get<pf::Label>();
    // Two wordings for the one label: the first repeats the text the card is built with, the
    // second is for a launch whose free breath is spent. Both have three lines, which is what the
    // text row has room for.
    session.reviveOfferWords = {offer,
                                "The free breath is used for\nthis launch: head home and\nlose your pocket:"};
    session.losePocketCoinsText = &CoinsLine(card, "LosePocketCoins");
    // The buttons stand 100 - 36 = 64 apart and are 56 high, which leaves a gap of 8 between them.
    Button(card, "reviveButton", "Free breath", 100, theme::ButtonStyle::Primary, session,
           [](SessionHandler& s) { s.DoRevive(); });
    Button(card, "giveUpButton", "Head home", 36, theme::ButtonStyle::Secondary, session,
           [](SessionHandler& s) { s.DoNotRevive(); });
    session.panel_revive = &panel;
}

// Builds the panel that ends a failed dive; its one button leads to ReturnFromFailedDive. The
// session also gets the button and the saving line as objects, so that it can show or hide them.
void BuildFailedPanel(SessionScene& scene, SessionHandler& session) {
    auto& panel = Card(*scene.canvas, "SessionFailedPanel", "DIVE FAILED", "icons/home",
                       "Out of air! You were brought\nhome and your pocket\nwas lost:");
    auto& card = *panel.Find("Card");
    session.coinsLostText = &CoinsLine(card, "CoinsLost");
    auto& back = Button(card, "returnButton", "Back to the mine", 40, theme::ButtonStyle::Primary, session,
                        [](SessionHandler& s) { s.ReturnFromFailedDive(); });
    session.SavingText =
        &theme::Text(card, "SavingText", "Saving...", theme::Row(0, 110, 30), bodyTextSize, theme::lilac)
             .object();
    // Card has already hidden the panel, so a source that plays on awake stays silent during the
    // build and sounds when the panel is shown.
    auto& sound = panel.Add<pf::AudioSource>();
    sound.clip = "divefailed";
    sound.group = pf::AudioGroup::Music;
    sound.playOnAwake = true;
    session.returnButton = &back.object();
    session.panel_SessionFailed = &panel;
}

} // namespace

void BuildOutOfOxygenPanels(SessionScene& scene) {
    BuildRevivePanel(scene, *scene.session);
    BuildFailedPanel(scene, *scene.session);
}

// Needs the panels and the ads to be built already, since both are dereferenced without a test.
// The menus, the distance pill and the pickaxe may be absent, and their links are then left out.
void WireDivePanels(SessionScene& scene) {
    // The video service's hook, built with the settings, hides the offer and its button for a video.
    auto& revive = *scene.session->panel_revive;
    // The path must match the names given at build time, "Card" and "reviveButton"; renaming the
    // button there breaks this lookup.
    scene.ads->reviveObjectsToHideOnAdShow = {&revive, revive.Find("Card/reviveButton")};
    if (scene.menus) {
        scene.menus->panel_revivePanel = scene.session->panel_revive;
        scene.menus->panel_SessionFailed = scene.session->panel_SessionFailed;
    }
    // Completes the indicator that BuildCheckpointDistance began: it looks up the component on the
    // pill and sets the pickaxe only if both are present.
    if (auto* indicator =
            scene.homeBase->checkpointDistanceIndicator
                ? scene.homeBase->checkpointDistanceIndicator->Get<checkpointIndicator_Distance>()
                : nullptr;
        indicator && scene.pickaxe)
        indicator->pickaxe = &scene.pickaxe->object();
}

} // namespace delvari
