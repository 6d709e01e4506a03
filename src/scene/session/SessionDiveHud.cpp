// The dive's heads-up elements: oxygen, the banking ring, the checkpoint distance and moving the base.
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/Theme.h"
#include "scene/session/SessionDivePanels.h"
#include "scene/session/SessionScene.h"
#include "session/coins/HudFollowers.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/dive/checkpointIndicator_Distance.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {

namespace {

constexpr float iconSize = 24, oxygenTextSize = 14, hintTextSize = 16;
constexpr pf::Vec2 ringSize{96, 96};
constexpr pf::Vec2 cancelSize{150, 52};
constexpr float hintHeight = 60;
constexpr float margin = 10;
constexpr float noticeTextSize = 14, percentWidth = 38; ///< The low-oxygen banner's, as the bar's.
constexpr pf::Vec2 ringOverPickaxe{0, 95};              ///< Clear of the pickaxe's head.

// The callback holds a Ref to the owner and tests it first, so a press that comes after the owner
// is gone does nothing. Whatever else the call captures by reference must live as long as the
// button can be pressed.
template <class F> void OnClick(pf::Button& button, pf::Component& owner, F call) {
    button.onClick.Add([ref = pf::Ref<pf::Component>(&owner), call] {
        if (ref) call();
    });
}

/// A soft pulse that draws the eye while the element is shown.
void Pulse(pf::Object& o) {
    pf::AnimationClip clip;
    // Grows from 1 to 1.08 in half a second and is back at 1 after a full second. The first and
    // last keys are equal, so the loop has no visible jump.
    clip.Add("", pf::Property::Scale,
             {{0, 1.0f, pf::Ease::InOutQuad}, {0.5f, 1.08f, pf::Ease::InOutQuad}, {1.0f, 1.0f}});
    clip.loop = true;
    theme::AnimateOnShow(o, std::move(clip));
}

// Uses the display's slot when the scene has one and otherwise makes its own near the canvas's top
// right corner. Must run before BuildOxygenNotice, which looks for the slot in the session.
void BuildOxygenBar(SessionScene& scene, OxygenHandler& oxygen) {
    pf::Object& slot = scene.hudOxygenSlot ? *scene.hudOxygenSlot
                                           : theme::Node(*scene.canvas, "OxygenSlot",
                                                         theme::At({1, 1}, {-margin - 90, -88}, {180, 26}));
    // Moving the centre by 24 / 2 + 2 = 14 and cutting the width by 24 + 4 = 28 frees 28 units on
    // the left and leaves the right edge in place: in a slot 180 wide the bar runs from 28 to 180.
    auto& bar =
        theme::Bar(slot, "OxygenBar",
                   {{0, 0}, {1, 1}, {0.5f, 0.5f}, {iconSize / 2 + 2, 0}, {-iconSize - 4, -6}}, theme::oxygen);
    // The icon belongs to the bar, so that the tutorial shows both together.
    theme::Picture(bar.object(), "OxygenIcon", "icons/oxygen",
                   theme::At({0, 0.5f}, {-iconSize / 2 - 2, 0}, {iconSize, iconSize}));
    oxygen.oxygen_slider = &bar;
    oxygen.oxygen_percentageText =
        &theme::Text(bar.object(), "OxygenText", "100%", theme::Fill(), oxygenTextSize);
    // The session and the base handler get the slot, not the bar, so hiding it takes the icon, the
    // percentage and the low-oxygen notice along.
    scene.session->oxygenSlider = &slot;
    scene.homeBase->oxygenSlider = &slot;
}

/// A red banner over the oxygen bar, which it stands for while the air runs low: the title on one line and
/// the percentage beside it. It goes with the bar where the bar goes.
void BuildOxygenNotice(SessionScene& scene, OxygenHandler& oxygen) {
    auto& slot = scene.session->oxygenSlider ? *scene.session->oxygenSlider : *scene.canvas;
    // Stretched over the slot and larger by 4 and 10, so the bar does not show around it: a slot
    // of 180 by 26 gets a banner of 184 by 36.
    auto& banner = theme::Frame(slot, "LowOxygenNotice", "ui/button_grey",
                                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {4, 10}}, theme::red);
    banner.raycastTarget = false;
    auto& notice = banner.object();
    theme::Picture(notice, "Icon", "icons/oxygen", theme::At({0, 0.5f}, {5, 0}, {20, 20}));
    // Starts 28 in, after the icon, and gives up 28 + 38 + 4 = 70 of the width, which leaves 42 on
    // the right for the percentage.
    theme::Text(notice, "Title", "Low oxygen!",
                {{0, 0}, {1, 1}, {0, 0.5f}, {28, 0}, {-28 - percentWidth - 4, 0}}, noticeTextSize,
                theme::cream, pf::HAlign::Left);
    oxygen.noti_PercentageText =
        &theme::Text(notice, "Percentage", "", theme::At({1, 0.5f}, {-6, 0}, {percentWidth, 24}),
                     noticeTextSize, theme::gold);
    Pulse(notice);
    // Starts hidden; the pulse set just before plays when the notice is shown.
    notice.SetActive(false);
    oxygen.noti_OxygenLow = &notice;
}

// Builds the ring hidden and gives the session its object to show, its image to fill and the coin
// in the middle. The pickaxe must already exist.
void BuildBankingRing(SessionScene& scene, SessionHandler& session) {
    auto& ring =
        theme::Picture(*scene.canvas, "BankingRing", "ui/rotation_ring", theme::At({0, 0}, {0, 0}, ringSize));
    // The ring belongs to the canvas while the pickaxe is in the world, so the follower needs the
    // camera and the enclosing canvas to match their positions.
    auto& follow = ring.object().Add<UIFollowsPickaxe>();
    follow.offset = ringOverPickaxe;
    follow.camera = scene.camera;
    follow.canvas = pf::Canvas::Above(*scene.canvas);
    follow.pickaxe = &scene.pickaxe->object();
    // A filled image can be drawn in part, which lets the ring show how far the banking has come.
    ring.type = pf::Image::Type::Filled;
    ring.raycastTarget = false;
    auto& title = theme::Picture(ring.object(), "Coin", "icons/coin", theme::Fill(ringSize.x * 0.28f));
    title.raycastTarget = false;
    session.radialTransferNotifier = &ring.object();
    session.radialImage = &ring;
    session.radialTitleImage = &title;
    ring.object().SetActive(false);
}

// Leaves the indicator without its pickaxe, which WireDivePanels sets later. The handler keeps the
// pill, and the wiring finds the indicator through it.
void BuildCheckpointDistance(SessionScene& scene, HomeBaseHandler& handler) {
    auto& pill = theme::Frame(*scene.canvas, "CheckpointDistance", "ui/panel_dark",
                              theme::At({1, 1}, checkpointPillAt, distancePillSize))
                     .object();
    theme::Picture(pill, "Icon", "icons/checkpoint", theme::At({0, 0.5f}, {8, 0}, {iconSize, iconSize}));
    auto& indicator = pill.Add<checkpointIndicator_Distance>();
    indicator.distanceText = &theme::Text(pill, "Text", "", {{0, 0}, {1, 1}, {0, 0.5f}, {36, 0}, {-40, 0}},
                                          distanceTextSize, theme::cream, pf::HAlign::Left);
    // A gold copy in the same rectangle as the plain icon and added after it, so it covers that
    // icon while it is shown.
    auto& near = theme::Picture(pill, "Near", "icons/checkpoint",
                                theme::At({0, 0.5f}, {8, 0}, {iconSize, iconSize}), theme::gold);
    Pulse(near.object());
    indicator.notify_checkpoint = &near.object();
    // Copies the pointer as it is now, so BuildCheckpoint must have run.
    indicator.checkpoint = handler.checkpoint;
    handler.checkpointDistanceIndicator = &pill;
}

/// The hint and the way out of placing the base; the shop's "Move base" starts it.
void BuildPlacingHint(SessionScene& scene, HomeBaseHandler& handler) {
    // Right of the shortcuts' column, which it would cover while its buttons still took presses.
    constexpr float left = shortcutsRight + 4, right = 8;
    // Stretches across the top with unequal margins: shifting the centre by (left - right) / 2 and
    // cutting the width by left + right puts the edges exactly left and right units in.
    auto& hint =
        theme::Frame(*scene.canvas, "PlaceBaseText", "ui/panel_dark",
                     {{0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2, -190}, {-left - right, hintHeight}});
    theme::Text(hint.object(), "Text", "Tap open ground to the right\nto move your base there",
                theme::Fill(8), hintTextSize);
    // The hint asks for a tap on the ground, so it must not catch that tap itself.
    hint.raycastTarget = false;
    hint.object().SetActive(false);
    // A child of the canvas and not of the hint, so the two are shown and hidden separately.
    auto& cancel =
        theme::TextButton(*scene.canvas, "cancelPlacingButton", "Cancel",
                          theme::At({0.5f, 0}, {0, 60}, cancelSize), theme::ButtonStyle::Secondary);
    // Hides the button itself after the cancel; the hint is not touched here and is reachable
    // through the handler's placeBaseText.
    OnClick(cancel, handler, [&handler, &cancel] {
        handler.CancelPlacingHB();
        cancel.object().SetActive(false);
    });
    cancel.object().SetActive(false);
    handler.placeBaseText = &hint.object();
    handler.cancelPlacingButton = &cancel.object();
}

} // namespace

// The bar goes before the notice that is laid over it. The out-of-oxygen panels come after the
// other elements on the same canvas, so that their shade lies over them.
void BuildDivePanels(SessionScene& scene) {
    BuildOxygenBar(scene, *scene.oxygen);
    BuildOxygenNotice(scene, *scene.oxygen);
    BuildBankingRing(scene, *scene.session);
    BuildCheckpointDistance(scene, *scene.homeBase);
    BuildPlacingHint(scene, *scene.homeBase);
    BuildOutOfOxygenPanels(scene);
    BuildAutosaveIndicator(scene);
}

} // namespace delvari
