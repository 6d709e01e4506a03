// The services outside both loops, and the video service's forms on the top canvas.
#include "classic/AdHandler.h"
#include "classic/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "scene/LoopScene.h"
#include "scene/Theme.h"
#include "scene/services/AdForms.h"
#include "scene/services/ServicePanels.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/services/AdManager.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/settings/UIVibrationAndSound.h"

#include <array>
#include <utility>

using delvari::classic::AdHandler;
using delvari::classic::AnalyticsManager;

namespace delvari {
namespace {

// Only objects are built here; what happens later is left to the components that are added.
// `BuildServices` makes the stage, its canvas and the service components, then has two helpers
// draw the video forms and hand the parts to `AdForms`. Presses travel back through `pf::Ref`s in
// the click handlers, to `AdForms` or `AdHandler`. The screens and the revive button start hidden
// and wait for a holder of their reference to show them. `BuildServices` looks up components in
// the world, so the loops have to be built before it.
constexpr float defaultMusicVolume = 0.4f, defaultSoundsVolume = 0.8f;
constexpr pf::Vec2 cardSize{330, 460}, ribbonSize{290, 68}, buttonSize{250, 56};
constexpr pf::Vec2 reviveSize{264, 52}; ///< Over a game-over card's "Play again".
constexpr float ribbonTextSize = 24, bodyTextSize = 16, smallTextSize = 13, countdownSize = 30;
constexpr pf::Vec2 intermissionSize{330, 480}, screenSize{290, 170};
constexpr float tipTextSize = 15;
constexpr float strikeCycle = 1.1f, strikeAt = 0.32f; ///< Seconds of a swing, and of its way down.
/// The gems the pickaxe strikes at, about the picture's middle.
const std::array<std::pair<const char*, pf::Vec2>, 3> strikeGems = {
    {{"gems/ruby", {70, -50}}, {"gems/emerald", {104, -18}}, {"gems/sapphire", {118, -58}}}};
/// Where the pickaxe's head comes down, and which way the bits it breaks fly from there.
constexpr pf::Vec2 strikePoint{50, -22};
constexpr std::array<pf::Vec2, 3> bitFlights = {{{-26, 30}, {6, 40}, {30, 22}}};

/// A dimmed screen with a card and a ribbon title.
pf::Object& Screen(pf::Object& canvas, const std::string& name, const std::string& title, pf::Object*& card,
                   pf::Vec2 size = cardSize) {
    // `ShadedCard` returns the card, but the whole screen is its parent, the shade. Callers fill
    // `card` and switch the returned panel; hiding just the card would leave the shade over the
    // game.
    card = &theme::ShadedCard(canvas, name, title, size, 0, {ribbonSize, ribbonTextSize});
    auto& panel = *card->parent();
    panel.SetActive(false);
    return panel;
}

pf::Button& ButtonAt(pf::Object& card, const std::string& name, const std::string& text, float y,
                     theme::ButtonStyle style = theme::ButtonStyle::Primary) {
    // `y` counts up from the card's bottom edge. The pairs on the cards stand at 112 and 46, which
    // leaves 112 - 46 - 56 = 10 units between two buttons.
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
    // The handlers outlive this function, so each copies the `Ref`; capturing the local by
    // reference would leave it dangling.
    pf::Ref<AdForms> ref(&forms);
    ButtonAt(*card, "videoConsentAllow", "Allow videos", 112).onClick.Add([ref] {
        ref->Answer(pf::AdConsent::Granted);
    });
    ButtonAt(*card, "videoConsentDeny", "No videos", 46, theme::ButtonStyle::Secondary).onClick.Add([ref] {
        ref->Answer(pf::AdConsent::Denied);
    });
    forms.consentForm = &form;
}

/// A pickaxe that strikes at the gems of a lit tunnel, over and over, in the intermission's picture.
pf::AnimationClip StrikeClip() {
    pf::AnimationClip clip;
    clip.loop = true;
    // The stroke from 32 to -58 takes 0.32 s and speeds up; the way back takes the other 0.78 s.
    // First and last key are equal here and in the tracks below, so the loop closes without a
    // jump.
    clip.Add("Pickaxe", pf::Property::Rotation,
             {{0, 32, pf::Ease::InQuad}, {strikeAt, -58, pf::Ease::OutQuad}, {strikeCycle, 32}});
    for (std::size_t i = 0; i < bitFlights.size(); ++i) {
        const std::string bit = "Bit" + std::to_string(i);
        const float land = strikeAt + 0.4f;
        // A bit waits for the strike, flies until 0.72 s, then goes back to its start while the
        // alpha track below keeps it invisible.
        clip.Add(bit, pf::Property::PositionX,
                 {{0, 0}, {strikeAt, 0}, {land, bitFlights[i].x}, {strikeCycle, 0}});
        clip.Add(bit, pf::Property::PositionY,
                 {{0, 0}, {strikeAt, 0, pf::Ease::OutQuad}, {land, bitFlights[i].y}, {strikeCycle, 0}});
        // Without the key at 0.31 s the bit would fade in during the whole downstroke; with it,
        // the bit appears at the strike.
        clip.Add(bit, pf::Property::Alpha,
                 {{0, 0}, {strikeAt - 0.01f, 0}, {strikeAt, 1}, {land, 0}, {strikeCycle, 0}});
    }
    // The gems hop 0.06 s apart, at 0.32, 0.38 and 0.44 s. The last sparkle ends at 0.44 + 0.5 =
    // 0.94 s, inside the 1.1 s cycle; a sixth gem would end at 0.62 + 0.5 = 1.12 s, past the
    // closing key.
    for (std::size_t i = 0; i < strikeGems.size(); ++i) {
        const float hop = strikeAt + 0.06f * static_cast<float>(i);
        const std::string gem = "Gem" + std::to_string(i);
        clip.Add(gem, pf::Property::PositionY,
                 {{0, 0},
                  {hop, 0, pf::Ease::OutQuad},
                  {hop + 0.18f, 9, pf::Ease::InQuad},
                  {hop + 0.36f, 0},
                  {strikeCycle, 0}});
        clip.Add(gem + "/Sparkle", pf::Property::Alpha,
                 {{0, 0}, {hop, 0}, {hop + 0.12f, 1}, {hop + 0.5f, 0}, {strikeCycle, 0}});
    }
    return clip;
}

/// The picture the player watches: a lit tunnel, its gems, and a pickaxe at work.
void BuildStrikePicture(pf::Object& card) {
    // The names given to the pickaxe, gems, sparkles and bits are the ones `StrikeClip` animates,
    // as paths from this object; a name has to change in both places.
    auto& screen = theme::Frame(card, "Screen", "ui/panel_dark", theme::At({0.5f, 1}, {0, -62}, screenSize));
    screen.raycastTarget = false;
    auto& o = screen.object();
    auto& tunnel = theme::Picture(o, "Tunnel", "caves/background_dirt", theme::Fill(8));
    tunnel.preserveAspect = false;
    tunnel.raycastTarget = false;
    theme::Picture(o, "Light", "world/light", theme::At({0.5f, 0.5f}, {34, -6}, {260, 170}),
                   pf::Color::Hex(0xfff1c9, 0.8f))
        .raycastTarget = false;
    for (std::size_t i = 0; i < strikeGems.size(); ++i) {
        const auto& [sprite, at] = strikeGems[i];
        auto& gem =
            theme::Picture(o, "Gem" + std::to_string(i), sprite, theme::At({0.5f, 0.5f}, at, {38, 38}));
        gem.raycastTarget = false;
        // Starts transparent, as the bits do, so that it shows just when the clip raises its
        // alpha.
        auto& sparkle = theme::Picture(gem.object(), "Sparkle", "gems/sparkle",
                                       theme::At({1, 1}, {0, 0}, {22, 22}), theme::white.WithAlpha(0));
        sparkle.raycastTarget = false;
    }
    for (std::size_t i = 0; i < bitFlights.size(); ++i)
        theme::Picture(o, "Bit" + std::to_string(i), "caves/rockbit_dirt",
                       theme::At({0.5f, 0.5f}, strikePoint, {16, 16}), theme::white.WithAlpha(0))
            .raycastTarget = false;
    auto& pickaxe =
        theme::Picture(o, "Pickaxe", "world/pickaxe", theme::At({0.5f, 0.5f}, {-30, -58}, {84, 100}));
    pickaxe.raycastTarget = false;
    pickaxe.object().Get<pf::RectTransform>()->pivot = {0.5f, 0.08f}; // it swings from the grip
    theme::AnimateOnShow(o, StrikeClip());
}

// Gives `forms` the parts of the running video: the countdown, the bar and the close button's
// text. The "5" is a literal that matches `AdForms::videoSeconds`, so the two have to change
// together.
void BuildIntermission(pf::Object& canvas, AdForms& forms) {
    pf::Object* card = nullptr;
    auto& screen = Screen(canvas, "Intermission", "INTERMISSION", card, intermissionSize);
    BuildStrikePicture(*card);
    theme::Text(*card, "Tip", "Tip: upgrade Durability, and every hit\ncosts your pickaxe less health.",
                theme::Row(1, -260, 44, 16), tipTextSize, theme::deep);
    forms.countdown =
        &theme::Text(*card, "Countdown", "5", theme::Row(1, -304, 36, 16), countdownSize, theme::orange);
    forms.progress = &theme::Bar(*card, "Progress", theme::Row(0, 138, 18, 40), theme::teal);
    auto& close = ButtonAt(*card, "intermissionClose", "Close", 46, theme::ButtonStyle::Secondary);
    close.onClick.Add([ref = pf::Ref<AdForms>(&forms)] { ref->CloseVideo(); });
    // The label is the child that `TextButton` names "Text"; this line depends on that name.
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
    // Searched for once, now: a settings handler or menu detector created later would not be
    // picked up. The detector may be missing, which is why it is tested before the consent form is
    // given to it below.
    clicks.settings = world.FindComponent<SettingsHandler>();
    clicks.menuScreen = world.FindComponent<MenuScreenActivationDetector>();

    world.Create("AdHandler", &services).Add<AdHandler>();
    world.Create("AnalyticsManager", &services).Add<AnalyticsManager>().fileAccess =
        &TheOne<SaveFileHandler>(world);
    world.Create("InAppReviewManager", &services).Add<InAppReviewManager>();
    auto& debugger = world.Create("Debugger", &services);
    debugger.SetTag(GameDebugger::tag);
    world.Create("DebugOverlay", &services).Add<DebugActivator>().debugger = &debugger.Add<GameDebugger>();

    // Added with its six needed references empty. `BuildConsentForm` fills `consentForm` and
    // `consentState`, `BuildIntermission` the other four, so both have to run before the component
    // is put to use.
    auto& forms = services.Add<AdForms>();
    BuildConsentForm(canvas, forms);
    // The question holds the dive behind it, as the mine's own cards do.
    if (clicks.menuScreen) clicks.menuScreen->panel_videoConsentForm = forms.consentForm;
    BuildIntermission(canvas, forms);
    return handler;
}

pf::Object& BuildConsentScreen(pf::Object& canvas, std::function<void()> accepted) {
    pf::Object* card = nullptr;
    auto& screen = Screen(canvas, "ConsentScreen", "WELCOME, MINER", card, {330, 470});
    theme::Text(
        *card, "Text",
        "May Delvari keep a few numbers\nabout your play (levels, gems a\nminute, coins) to tune the game,"
        "\nand offer reward videos that\nrevive a failed run?\n\nThey stay on this device. You can\n"
        "change your mind in the settings.",
        theme::Row(1, -168, 226, 16), bodyTextSize, theme::deep);
    // The default argument arrives as an empty function, and calling an empty `std::function`
    // throws, so it is replaced before it becomes a click handler.
    if (!accepted)
        accepted = [] {
            // `Instance` is read at the press and not while building, so the screen may be built
            // before the ad handler exists. Without one, the press just closes the screen.
            if (AdHandler::Instance) AdHandler::Instance->AppleATTRequest();
        };
    auto& accept = ButtonAt(*card, "consentAccept", "Yes, that's fine", 112);
    accept.onClick.Add(std::move(accepted));
    auto& decline = ButtonAt(*card, "consentDecline", "No thanks", 46, theme::ButtonStyle::Secondary);
    // Added to the accept button after `accepted`, so that the consent is dealt with first and the
    // screen closes second.
    for (auto* button : {&accept, &decline})
        button->onClick.Add([s = pf::Ref<pf::Object>(&screen)] { s->SetActive(false); });
    return screen;
}

pf::Object& BuildReviveButton(pf::Object& parent, AdHandler& ads) {
    auto& button =
        theme::TextButton(parent, "reviveButton", "Watch to revive",
                          theme::At({0.5f, 0}, {0, 152}, reviveSize), theme::ButtonStyle::Secondary);
    button.onClick.Add([ref = pf::Ref<AdHandler>(&ads)] { ref->OnPressedReviveButton(); });
    button.object().SetActive(false);
    // The ad handler keeps one button: a second call with the same `ads` replaces this reference.
    ads.reviveButton = &button.object();
    return button.object();
}

} // namespace delvari
