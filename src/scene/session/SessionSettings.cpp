// The settings: switches, volumes, the save button, the TNT refund, links out, privacy and credits, on a
// scrolled card; and the rating and credits cards it opens.
#include "classic/AdHandler.h"
#include "classic/AnalyticsManager.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/session/SessionDivePanels.h"
#include "scene/session/SessionScene.h"
#include "session/camera/CameraMover.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/BrkCameraShake.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/services/AdManager.h"
#include "session/services/AnalyticsHandler.h"
#include "session/services/Links.h"
#include "session/services/ServiceSettings.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/settings/SoundVolumeControl.h"
#include "session/settings/music_mainMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"
#include "session/tutorial/TutorialHandler.h"

using delvari::classic::AdHandler;
using delvari::classic::AnalyticsManager;

namespace delvari {
namespace {

// These sizes are the settings card's own. The rating and credits cards pass theirs to Card, and
// only closeSize is shared: by each card's close button and by the rating card's main button.
constexpr pf::Vec2 cardSize{340, 700}, closeSize{200, 56};
constexpr float headingSize = 17, rowTextSize = 15, smallTextSize = 12;
constexpr float inset = 14, rowHeight = 48, buttonHeight = 50, gap = 8, headingHeight = 30;
constexpr float switchSize = 44, sliderWidth = 150, sliderHeight = 22, knobSize = 30;
constexpr float cardIn = 0.3f, closedScale = 0.6f;

using SettingsRef = pf::Ref<SettingsHandler>;

/// Lays rows down the scrolled content, top to bottom.
struct Column {
    // The rows hang from this object's top edge, so the column works only if the content's pivot
    // is at its top.
    pf::Object& content;
    // The depth already used, counted downward as a positive number, while Row negates it for the
    // layout. After the last row it is the height the content needs.
    float y = 0;
    pf::Object& Row(const std::string& name, float height) {
        // The row is placed by its middle. Starting from y = 8, a heading 30 high is centred at -8
        // - 15 = -23 and moves y to 8 + 30 + 8 = 46; a switch row 48 high then lands at -46 - 24 =
        // -70 and moves y to 102.
        auto& row = theme::Node(content, name, theme::Row(1, -y - height / 2, height, inset));
        y += height + gap;
        return row;
    }
    // The heading is a row like the others, so it takes its height and a gap from the column; its
    // text also names the row.
    void Heading(const std::string& text) {
        theme::Text(Row(text + "Heading", headingHeight), "Text", text, theme::Fill(), headingSize,
                    theme::gold, pf::HAlign::Left);
    }
    pf::Button& Button(const std::string& name, const std::string& text,
                       theme::ButtonStyle style = theme::ButtonStyle::Secondary) {
        // The button fills a row of its own named after it, so its width follows the content's
        // width less the inset.
        return theme::TextButton(Row(name + "Row", buttonHeight), name, text, theme::Fill(), style);
    }
};

pf::Label& RowLabel(pf::Object& row, const std::string& text) {
    // The label spans the row but gives up 44 + 8 = 52 units of its width, and with its pivot at
    // the left all of that comes off the right end, where the switch stands.
    return theme::Text(row, "Label", text, {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-switchSize - gap, 0}},
                       rowTextSize, theme::deep, pf::HAlign::Left);
}

/// A switch: its label and a button showing the on or the off picture. Returns the two pictures.
std::pair<pf::Object*, pf::Object*> Switch(Column& column, const std::string& name, const std::string& text,
                                           std::function<void()> toggle) {
    auto& row = column.Row(name + "Row", rowHeight);
    RowLabel(row, text);
    // The frame itself carries the button, and both pictures lie inside it as children.
    // BuildPrivacy relies on this when it reaches the button through a picture's parent.
    auto& button =
        theme::Frame(row, name, "ui/panel", theme::At({1, 0.5f}, {-switchSize / 2, 0}, pf::Vec2{switchSize}))
            .object()
            .Add<pf::Button>();
    button.onClick.Add(std::move(toggle));
    auto& on = theme::Picture(button.object(), "On", "ui/check_on", theme::Fill(4));
    auto& off = theme::Picture(button.object(), "Off", "ui/check_off", theme::Fill(4));
    // Neither picture may take the touch; it belongs to the button's frame under them.
    on.raycastTarget = off.raycastTarget = false;
    // No state is chosen here: both pictures exist at once, and whoever receives the pair must see
    // that only one is shown. The first is always the on picture, an order that Bind and
    // BuildPrivacy count on.
    return {&on.object(), &off.object()};
}

// Takes the pair in the order Switch returns it and stores it in the handler's two fields, given
// on first, then off. Swapping the arguments at a call would make that switch show the opposite of
// its state.
void Bind(std::pair<pf::Object*, pf::Object*> pictures, pf::Ref<pf::Object>& on, pf::Ref<pf::Object>& off) {
    on = pictures.first;
    off = pictures.second;
}

/// A volume: its label and a slider the finger moves.
pf::Slider& Volume(Column& column, const std::string& name, const std::string& text, pf::Color color) {
    auto& row = column.Row(name + "Row", rowHeight);
    // The same layout as RowLabel, but with the slider's 150 units and the gap kept free at the
    // right, 158 in all.
    theme::Text(row, "Label", text, {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-sliderWidth - gap, 0}}, rowTextSize,
                theme::deep, pf::HAlign::Left);
    // The extra quarter of a knob moves the bar in from the row's end, because the knob is wider
    // than the bar is high and reaches past the bar's end at full volume.
    auto& slider = theme::Bar(
        row, name, theme::At({1, 0.5f}, {-sliderWidth / 2 - knobSize / 4, 0}, {sliderWidth, sliderHeight}),
        color);
    // A plain theme bar is turned into a control here: the slider accepts input, its track catches
    // the finger, and the knob only shows the value. The touch thus lands on the track wherever it
    // falls, also under the knob.
    slider.interactable = true;
    if (auto* track = slider.object().Get<pf::Image>()) track->raycastTarget = true;
    auto& area = theme::Node(slider.object(), "Handle Slide Area", theme::Fill());
    auto& knob = theme::Picture(area, "Handle", "ui/knob", theme::At({0, 0.5f}, {0, 0}, pf::Vec2{knobSize}));
    knob.raycastTarget = false;
    // The slider moves whatever rectangle it is given as its handle. The knob sits in an area that
    // fills the slider, so its travel is measured along the whole bar.
    slider.handleRect = knob.object().Get<pf::RectTransform>();
    return slider;
}

/// Strips of the card's colour, thicker toward the list's edges, so that a row scrolled to one fades into
/// the card instead of showing as a cut-off sliver under the ribbon or over the close button.
void FadeOut(pf::Object& window) {
    // Six strips of 4 units cover 24 units at each end of the list.
    constexpr int strips = 6;
    constexpr float strip = 4;
    for (int i = 0; i < strips; ++i) {
        // The outermost strip is opaque and each further one loses a sixth: strip 0 is centred 2
        // units from the edge with alpha 1, strip 3 at 14 units with 0.5, strip 5 at 22 units with
        // about 0.17. The cast keeps the division from being done in whole numbers, which would
        // make every strip opaque.
        const float a = 1 - static_cast<float>(i) / strips, from = strip * (static_cast<float>(i) + 0.5f);
        for (const float edge : {0.0f, 1.0f})
            theme::Picture(window, "FadeOut", "", theme::Row(edge, edge > 0 ? -from : from, strip),
                           theme::cream.WithAlpha(a))
                .raycastTarget = false;
    }
}

/// A dimmed screen with a card, a ribbon title and a close button.
pf::Object& Card(SessionScene& scene, const std::string& name, const std::string& title, pf::Vec2 size,
                 pf::Object*& card) {
    // Two objects come out of this: the card, handed back through the parameter for the caller to
    // fill, and its parent, the dimmed panel, which is returned. Showing and hiding is done on the
    // panel, so that the shade goes with the card.
    card = &theme::ShadedCard(*scene.canvas, name, title, size, -6);
    auto& panel = *card->parent();
    theme::EaseInOnShow(panel, cardIn, closedScale, "pop");
    panel.SetActive(false);
    return panel;
}

pf::Button& CloseButton(pf::Object& card, const std::string& name, pf::Object& panel) {
    auto& close = theme::TextButton(card, name, "Close", theme::At({0.5f, 0}, {0, 44}, closeSize),
                                    theme::ButtonStyle::Secondary);
    // Only hides the panel, so the card keeps its contents and can be shown again.
    close.onClick.Add([p = pf::Ref<pf::Object>(&panel)] { p->SetActive(false); });
    return close;
}

pf::Object& BuildRatingPanel(SessionScene& scene, pf::Object& holder) {
    pf::Object* card = nullptr;
    // From the top: the trophy under the ribbon, the words, then the two buttons.
    auto& panel = Card(scene, "RatePanel", "RATE US", {320, 450}, card);
    // The trophy and the words are anchored to the card's top edge, the buttons to its bottom
    // edge, so a change of the card's height moves the two groups apart or together.
    theme::Picture(*card, "Trophy", "items/trophy", theme::At({0.5f, 1}, {0, -58}, {90, 90}));
    theme::Text(*card, "Text", "Enjoying Delvari?\nA rating on the store helps\nother miners find the game.",
                theme::Row(1, -212, 100, 20), 17, theme::deep);
    // The component goes on the settings' holder and not on the panel, so that it stays active
    // while the card is hidden.
    auto& rate = holder.Add<RatePanel>();
    rate.rating_panel = &panel;
    auto& button =
        theme::TextButton(*card, "rateButton", "Rate Delvari", theme::At({0.5f, 0}, {0, 108}, closeSize));
    button.onClick.Add([r = pf::Ref<RatePanel>(&rate)] { r->PressedRate(); });
    // CloseButton writes "Close" on its button, so the label is found again by its child name and
    // changed. A new name for that child in the theme would break this chain.
    CloseButton(*card, "closeRatePanelButton", panel)
        .object()
        .Find("Text")
        ->Get<pf::Label>()
        ->SetText("Not now");
    if (scene.menus) scene.menus->panel_ratePanel = &panel;
    return panel;
}

/// Who made the game, over the settings.
pf::Object& BuildCredits(SessionScene& scene) {
    pf::Object* card = nullptr;
    // Built while the settings' rows are being laid, thus after the settings panel on the same
    // canvas, which puts the credits over it.
    auto& panel = Card(scene, "CreditsPanel", "CREDITS", {320, 340}, card);
    theme::Text(*card, "Text",
                "Made by the Delvari team.\n\nEvery picture, every tune\nand every sound is our own.",
                theme::Row(1, -140, 130, 20), 17, theme::deep);
    CloseButton(*card, "closeCreditsButton", panel);
    return panel;
}

/// The analytics switch follows the stored answer, whichever screen changed it.
struct FollowAnalyticsConsent : pf::Component {
    // The two pictures of the switch, set by BuildPrivacy right after the component is added.
    pf::Ref<pf::Object> on, off;
    void Update() override {
        // Polls the manager instead of waiting for a press, and counts a missing manager as no
        // consent, so the switch then shows off.
        SettingsHandler::ShowSwitch(
            on, off, AnalyticsManager::Instance && AnalyticsManager::Instance->playerConsented());
    }
};

void BuildPrivacy(Column& column) {
    column.Heading("Privacy");
    auto pictures = Switch(column, "analyticsSwitch", "Share anonymous play data", [] {
        // The manager is looked up at each press, not captured when the row is built, so it may
        // appear later; a press without one does nothing. The direction comes from the stored
        // answer and not from the pictures, which catch up through FollowAnalyticsConsent.
        auto* analytics = AnalyticsManager::Instance;
        if (!analytics) return;
        if (analytics->playerConsented())
            analytics->DisableDataCollection();
        else
            analytics->OnPlayerConsentGiven();
    });
    // The pictures' parent is the switch's button, so the follower lives and goes with the switch
    // it updates.
    auto& follow = pictures.first->parent()->Add<FollowAnalyticsConsent>();
    follow.on = pictures.first;
    follow.off = pictures.second;
    column.Button("deleteDataButton", "Delete my play data").onClick.Add([] {
        if (auto* analytics = AnalyticsManager::Instance) {
            // Collection is turned off before the deletion is requested, so that it is not left
            // running behind the request.
            analytics->DisableDataCollection();
            analytics->RequestDataDeletion();
        }
    });
    column.Button("privacyOptionsButton", "Video privacy options").onClick.Add([] {
        if (AdHandler::Instance) AdHandler::Instance->ShowPrivacyOptionsForm();
    });
}

} // namespace

// Builds the components on one holder in the world and the cards on the canvas, and publishes both
// through the scene for the wiring that follows. It runs after the statistics' builder, since some
// buttons take their reference to the statistics here.
void BuildSessionSettings(SessionScene& scene) {
    auto& holder = scene.world->Create("Settings", scene.root);
    auto& settings = holder.Add<SettingsHandler>();
    auto& ads = holder.Add<AdManager>();
    // It shares the holder with the settings, which is how WireSessionSettings finds it again from
    // the settings' object.
    auto& analytics = holder.Add<AnalyticsHandler>();
    scene.ads = &ads;
    scene.analytics = &analytics;
    // The rows' callbacks each copy this reference, as they outlive this function.
    SettingsRef ref(&settings);

    pf::Object* card = nullptr;
    auto& panel = Card(scene, "SettingsPanel", "SETTINGS", cardSize, card);
    // The rows end clear of the close button, so that none is cut off across it.
    auto& window = theme::Node(*card, "Rows", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 22}, {-16, -176}});
    // The window is the part of the card in which rows show. Its rectangle is 176 shorter than the
    // card and raised by 22, so of 700 units it keeps 524, with 66 free above for the ribbon and
    // 110 below for the close button.
    auto& view = window.Add<pf::ScrollView>();
    // Clear, but it catches the finger between the rows, so that the whole card scrolls.
    theme::Picture(window, "Backdrop", "ui/panel", theme::Fill(), pf::Color{1, 1, 1, 0});
    auto& content = theme::Node(window, "Content", theme::Row(1, 0, 0));
    // With the pivot on its top edge the content grows downward when its height is set at the end.
    // With a centred pivot half of the new height would go upward, and the first rows would leave
    // the window.
    content.Get<pf::RectTransform>()->pivot = {0.5f, 1};
    view.content = content.Get<pf::RectTransform>();
    // Starting at one gap instead of 0 leaves 8 units above the first heading.
    Column column{content, gap};

    column.Heading("Game");
    Bind(Switch(column, "cameraShakeSwitch", "Camera shake", [ref] { ref->ToggleCameraShake(); }),
         settings.checkbox_on_cameraShake, settings.checkbox_off_cameraShake);
    Bind(Switch(column, "miningVibrationSwitch", "Vibrate when mining",
                [ref] { ref->ToggleVibrationsMining(); }),
         settings.checkbox_on_vibrations_Mining, settings.checkbox_off_vibrations_Mining);
    Bind(Switch(column, "interfaceVibrationSwitch", "Vibrate on buttons",
                [ref] { ref->ToggleVibrationsUI(); }),
         settings.checkbox_on_vibrations_UI, settings.checkbox_off_vibrations_UI);
    Bind(Switch(column, "showToolsSwitch", "Show tools", [ref] { ref->ToggleShowTools(); }),
         settings.checkbox_on_showTools, settings.checkbox_off_showTools);
    Bind(Switch(column, "autosaveSwitch", "Autosave", [ref] { ref->ToggleAutosave(); }),
         settings.checkbox_on_autosave, settings.checkbox_off_autosave);

    column.Heading("Sound");
    // The sliders have no effect yet: the volumes they move are built later, outside both loops,
    // and WireSessionSound ties them together.
    auto& music = Volume(column, "musicVolume", "Music", theme::teal);
    auto& sounds = Volume(column, "soundsVolume", "Sounds", theme::orange);

    column.Heading("Saving");
    column.Button("saveButton", "Save now", theme::ButtonStyle::Primary).onClick.Add([ref] {
        ref->ManualSave();
    });
    // The row starts with the text for no TNT, and the handler gets both the button and its label
    // so that it can change them. The press that removes the TNT is added in WireSessionSettings.
    auto& removeTnt = column.Button("removeTntButton", "No active TNT found");
    settings.removeTNT_Button = &removeTnt;
    settings.removeTNT_text = removeTnt.object().Find("Text")->Get<pf::Label>();

    column.Heading("Delvari");
    // The press is added further down, as the rating card must be created after this panel to lie
    // over it.
    auto& openRating = column.Button("openRatingButton", "Rate Delvari");
    auto& support = holder.Add<SupportContacter>();
    column.Button("supportButton", "Contact support").onClick.Add([s = pf::Ref<SupportContacter>(&support)] {
        s->SendSupportEmail();
    });
    auto& website = holder.Add<WebsiteVisiter>();
    website.url = ServiceSettings::website();
    // Copied at this moment into the callbacks below, so a scene.stats set after this builder
    // would not reach them.
    const pf::Ref<StatisticsHandler> stats = scene.stats;
    column.Button("websiteButton", "Visit the website")
        .onClick.Add([w = pf::Ref<WebsiteVisiter>(&website), stats] {
            stats->ClickedOnMenuButton_Website();
            w->VisitWebsite();
        });
    column.Button("creditsButton", "Credits")
        .onClick.Add([p = pf::Ref<pf::Object>(&BuildCredits(scene)), stats] {
            stats->ClickedOnMenuButton_Credits();
            p->SetActive(true);
        });
    BuildPrivacy(column);
    // Ten presses of the version line copy the debug report, for a bug report.
    auto& version =
        theme::Text(column.Row("VersionRow", rowHeight), "debugInfoButton",
                    "Version " + pf::AppInfo::version(), theme::Fill(), smallTextSize, theme::lilac);
    // The version line has no frame behind it, so the text itself has to catch the finger for its
    // button.
    version.raycastTarget = true;
    version.object().Add<pf::Button>().onClick.Add([ref] { ref->PressedDebugInfoButton(); });
    // Must follow the last row, since only now is the full height known: the rows add up to 1166
    // units, of which the window shows 524, so 642 are left to scroll. A row added after this line
    // would lie beyond the end of the scroll.
    content.Get<pf::RectTransform>()->sizeDelta.y = column.y;
    // Drawn on the window and not on the content, so the strips stay put while the rows move, and
    // created after the content so that they cover it.
    FadeOut(window);
    // An empty, hidden place for the report. WireSessionSettings finds it by this name and fills
    // it once the statistics are wired.
    theme::Node(*scene.canvas, "DebugReport", theme::Fill()).SetActive(false);

    CloseButton(*card, "closeSettingsButton", panel);
    // Over the settings, which open it.
    auto& rating = BuildRatingPanel(scene, holder);
    BuildManualSaveIndicator(scene);
    // Opening the card by hand also sets the static flag, before any button on the card is
    // pressed.
    openRating.onClick.Add([p = pf::Ref<pf::Object>(&rating)] {
        p->SetActive(true);
        RatePanel::shownRatingPanel = true;
    });
    if (scene.menus) scene.menus->panel_Settings = &panel;
    AddMenuBarButton(scene, MenuBarButton::Settings, "icons/settings",
                     [p = pf::Ref<pf::Object>(&panel), ref, v = pf::Ref<pf::ScrollView>(&view)] {
                         // Each opening starts afresh: the list returns to its top, and the count
                         // of version presses is reset, so presses from an earlier visit do not
                         // add up to the ten.
                         p->SetActive(true);
                         v->ScrollToStart();
                         ref->ResetDebugInfoCount();
                     });
    scene.settings = &settings;
    scene.musicSlider = &music;
    scene.soundsSlider = &sounds;
    scene.settingsPanel = &panel;
}

// Runs after all the builders, because it reads what they left in the scene. The settings,
// session, levels, tutorial and ads are taken as present; only the camera and the statistics'
// report are checked.
void WireSessionSettings(SessionScene& scene) {
    auto& settings = *scene.settings;
    settings.tntComponent = scene.tnt;
    // The TNT costs nothing, so taking it away refunds all of it.
    settings.removeTNT_Button->onClick.Add([t = pf::Ref<TNTHandler>(scene.tnt)] { t->EmergencyRemoveTNT(); });
    settings.toolsComponent = scene.tools;
    settings.sessionHandler = scene.session;
    settings.stats = scene.stats;
    if (scene.camera) settings.cameraShaker = scene.camera->object().Get<BrkCameraShake>();
    auto* analytics = settings.object().Get<AnalyticsHandler>();
    analytics->stats = scene.stats;
    analytics->fileAccess = scene.hub;
    // The links run both ways: the settings know the session, and the session knows the settings
    // and the analytics.
    scene.session->settings = &settings;
    scene.session->analytics = analytics;
    scene.levels->analytics = analytics;
    scene.tutorial->analytics = analytics;
    scene.ads->sessionHandler = scene.session;
    scene.ads->doubleXPHandler = scene.doubleXp;
    // The debug report the ten presses copy, kept out of sight.
    if (scene.stats && !scene.stats->debugStatsText)
        if (auto* report = scene.canvas->Find("DebugReport")) BuildStatsDebugText(scene, *report);
    // Comes last, so that the switches are shown with every reference above already in place.
    settings.ShowAll();
}

void WireSessionSound(SessionScene& scene) {
    const pf::Ref<SoundMusicHandler> volumes = scene.sound;
    // The music handler gets the same volumes object that the sliders write to, so both work on
    // one set of values.
    TheOne<music_mainMusicHandler>(*scene.world).soundMusicHandler = volumes;
    // The pointer to member lets one function serve both sliders: each callback stores its value
    // in the field it was given and then applies the volumes. The inner callback copies both
    // captures, as this helper is gone when a slider moves.
    auto bindVolume = [&](pf::Slider& slider, float SoundMusicHandler::*field) {
        slider.onValueChanged.Add([volumes, field](float value) {
            volumes.get()->*field = value;
            volumes->Apply();
        });
    };
    bindVolume(*scene.musicSlider, &SoundMusicHandler::volume_Music);
    bindVolume(*scene.soundsSlider, &SoundMusicHandler::volume_Sounds);
    // Opening the settings shows the volumes as a load left them.
    for (auto& [place, button] : scene.menuBarButtons)
        if (place == MenuBarButton::Settings)
            button->onClick.Add([volumes, m = pf::Ref<pf::Slider>(scene.musicSlider),
                                 s = pf::Ref<pf::Slider>(scene.soundsSlider)] {
                // Set without notifying, as the usual path would call the slider's own callback
                // and so write the value back and apply it while the player has changed nothing.
                m->SetValueWithoutNotify(volumes->volume_Music);
                s->SetValueWithoutNotify(volumes->volume_Sounds);
            });
}

} // namespace delvari
