// The services outside both loops, and the video service's forms on the top canvas.
#include "classic/AdHandler.h"
#include "classic/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/Theme.h"
#include "scene/services/AdForms.h"
#include "scene/services/ServicePanels.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/services/AdManager.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/settings/UIVibrationAndSound.h"

namespace delvari {
namespace {

constexpr float defaultMusicVolume = 0.4f, defaultSoundsVolume = 0.8f;
constexpr pf::Vec2 cardSize{330, 460}, ribbonSize{290, 68}, buttonSize{250, 56};
constexpr pf::Vec2 reviveSize{264, 52}; ///< Over a game-over card's "Play again".
constexpr float ribbonTextSize = 24, bodyTextSize = 16, smallTextSize = 13, countdownSize = 30;

/// A dimmed screen with a card and a ribbon title.
pf::Object& Screen(pf::Object& canvas, const std::string& name, const std::string& title, pf::Object*& card,
                   pf::Vec2 size = cardSize) {
    card = &theme::ShadedCard(canvas, name, title, size, 0, {ribbonSize, ribbonTextSize});
    auto& panel = *card->parent();
    panel.SetActive(false);
    return panel;
}

pf::Button& ButtonAt(pf::Object& card, const std::string& name, const std::string& text, float y,
                     theme::ButtonStyle style = theme::ButtonStyle::Primary) {
    return theme::TextButton(card, name, text, theme::At({0.5f, 0}, {0, y}, buttonSize), style);
}

void BuildConsentForm(pf::Object& canvas, AdForms& forms) {
    pf::Object* card = nullptr;
    auto& form = Screen(canvas, "VideoConsentForm", "REWARD VIDEOS", card);
    theme::Text(
        *card, "Text",
        "A failed run can be revived by\nwatching a short intermission.\nMay Delvari offer these videos?\n\n"
        "You can change this at any time\nin the settings.",
        theme::Row(1, -160, 200, 18), bodyTextSize, theme::deep);
    forms.consentState =
        &theme::Text(*card, "State", "", theme::Row(1, -282, 24, 18), smallTextSize, theme::lilac);
    pf::Ref<AdForms> ref(&forms);
    ButtonAt(*card, "videoConsentAllow", "Allow videos", 112).onClick.Add([ref] {
        if (ref) ref->Answer(pf::AdConsent::Granted);
    });
    ButtonAt(*card, "videoConsentDeny", "No videos", 46, theme::ButtonStyle::Secondary).onClick.Add([ref] {
        if (ref) ref->Answer(pf::AdConsent::Denied);
    });
    forms.consentForm = &form;
}

void BuildIntermission(pf::Object& canvas, AdForms& forms) {
    pf::Object* card = nullptr;
    auto& screen = Screen(canvas, "Intermission", "INTERMISSION", card);
    auto& glow = theme::Picture(*card, "Glow", "world/light", theme::At({0.5f, 1}, {0, -150}, {170, 170}));
    glow.raycastTarget = false;
    auto& pickaxe =
        theme::Picture(*card, "Pickaxe", "world/pickaxe", theme::At({0.5f, 1}, {0, -150}, {110, 110}));
    pickaxe.raycastTarget = false;
    forms.spinner = &pickaxe.object();
    theme::Text(*card, "Tip", "Tip: bank your pocket coins at\nthe home base before the air runs out.",
                theme::Row(1, -262, 44, 16), smallTextSize, theme::deep);
    forms.countdown =
        &theme::Text(*card, "Countdown", "5", theme::Row(1, -306, 40, 16), countdownSize, theme::orange);
    forms.progress = &theme::Bar(*card, "Progress", theme::Row(0, 128, 18, 40), theme::teal);
    auto& close = ButtonAt(*card, "intermissionClose", "Close", 46, theme::ButtonStyle::Secondary);
    close.onClick.Add([ref = pf::Ref<AdForms>(&forms)] {
        if (ref) ref->CloseVideo();
    });
    forms.closeText = close.object().Find("Text")->Get<pf::Label>();
    forms.intermission = &screen;
}

} // namespace

SoundMusicHandler& BuildServices(pf::World& world) {
    // A stage of its own, after both loops, so that its forms lie over either loop's screens.
    auto& services = world.Create("Services");
    world.CreateStage("Services", services);
    auto& canvas = theme::MakeCanvas(world, &services, "ServicesCanvas").object();
    auto& volumes = world.Create("Volumes", &services);
    volumes.SetTag(SoundMusicHandler::tag);
    auto& handler = volumes.Add<SoundMusicHandler>();
    handler.volume_Music = defaultMusicVolume;
    handler.volume_Sounds = defaultSoundsVolume;

    auto& clicks = services.Add<UIVibrationAndSound>();
    clicks.buttonSounds_source = &services.Add<pf::AudioSource>();
    clicks.settings = world.FindComponent<SettingsHandler>();
    clicks.menuScreen = world.FindComponent<MenuScreenActivationDetector>();

    world.Create("AdHandler", &services).Add<AdHandler>();
    world.Create("AnalyticsManager", &services).Add<AnalyticsManager>();
    world.Create("InAppReviewManager", &services).Add<InAppReviewManager>();
    auto& debugger = world.Create("Debugger", &services);
    debugger.SetTag(GameDebugger::tag);
    debugger.Add<GameDebugger>();
    world.Create("DebugOverlay", &services).Add<DebugActivator>();

    auto& forms = services.Add<AdForms>();
    BuildConsentForm(canvas, forms);
    // The question holds the dive behind it, as the mine's own cards do.
    if (clicks.menuScreen) clicks.menuScreen->panel_videoConsentForm = forms.consentForm;
    BuildIntermission(canvas, forms);
    return handler;
}

pf::Object& BuildConsentScreen(pf::Object& canvas, std::function<void()> accepted) {
    pf::Object* card = nullptr;
    auto& screen = Screen(canvas, "ConsentScreen", "WELCOME, MINER", card, {330, 500});
    theme::Text(
        *card, "Text",
        "May Delvari keep a few numbers\nabout your play (levels, gems a\nminute, coins) to tune the game,"
        "\nand offer reward videos that\nrevive a failed run?\n\nThey stay on this device. You can\n"
        "change your mind in the settings.",
        theme::Row(1, -180, 250, 16), bodyTextSize, theme::deep);
    if (!accepted)
        accepted = [] {
            if (AdHandler::Instance) AdHandler::Instance->AppleATTRequest();
        };
    auto& accept = ButtonAt(*card, "consentAccept", "Yes, that's fine", 112);
    accept.onClick.Add(std::move(accepted));
    auto& decline = ButtonAt(*card, "consentDecline", "No thanks", 46, theme::ButtonStyle::Secondary);
    for (auto* button : {&accept, &decline})
        button->onClick.Add([s = pf::Ref<pf::Object>(&screen)] {
            if (s) s->SetActive(false);
        });
    return screen;
}

pf::Object& BuildReviveButton(pf::Object& parent, AdHandler& ads) {
    auto& button =
        theme::TextButton(parent, "reviveButton", "Watch to revive",
                          theme::At({0.5f, 0}, {0, 152}, reviveSize), theme::ButtonStyle::Secondary);
    button.onClick.Add([ref = pf::Ref<AdHandler>(&ads)] {
        if (ref) ref->OnPressedReviveButton();
    });
    button.object().SetActive(false);
    ads.reviveButton = &button.object();
    return button.object();
}

} // namespace delvari
