/*
 * Sends fingers and keys through the input system and checks which control hears them. Canvas
 * points become pixels through Px, a frame delivers the queued input, and a Recorder, Joystick or
 * Button on the target shows the result. Hit testing picks the object under a new finger, and from
 * then on that finger belongs to the control it landed on. Calls made without a frame after them
 * have not reached the UI yet, so the tests run Frames before they look.
 */
#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"

using namespace pf;
using pf::testing::Recorder;
using pf::testing::UiFixture;

using Events = std::vector<std::string>;

TEST_F(UiFixture, AFingerStaysWithItsControlWhileThatIsHidden) {
    auto& under = Target("under", {180, 390}, {100, 100}).object().Add<Recorder>();
    // Both targets fill the same rectangle. This one is made later in the same canvas, so it lies
    // on top and takes the finger.
    RectTransform& over = Target("over", {180, 390}, {100, 100});
    auto& owner = over.object().Add<Recorder>();

    input.FingerDown(3, Px({180, 390}));
    Frames();
    over.object().SetActive(false);
    input.FingerMove(3, Px({190, 390}));
    Frames();
    input.FingerUp(3);
    Frames();
    // The hidden owner hears the lift, to let go, but no drag and no click; nothing else hears a thing.
    EXPECT_EQ((Events{"down 3", "up 3"}), owner.events);
    EXPECT_EQ(Events{}, under.events);

    // Only a fresh landing looks for a target again: finger 3 never passed to the lower control,
    // while finger 4 finds it at once.
    Tap(4, {180, 390});
    EXPECT_EQ((Events{"down 4", "up 4", "click 4"}), under.events) << "a new finger finds what is shown now";
}

TEST_F(UiFixture, AFingerDragsAndClicksTheControlItLandedOn) {
    auto& control = Target("control", {180, 390}, {100, 100}).object().Add<Recorder>();
    input.FingerDown(0, Px({180, 390}));
    Frames();
    // The control spans x from 130 to 230, so 300 is outside it. The drag is heard all the same,
    // and the click depends only on where the finger is lifted.
    input.FingerMove(0, Px({300, 390})); // off the control
    Frames();
    input.FingerMove(0, Px({185, 390})); // and back over it
    Frames();
    input.FingerUp(0);
    Frames();
    EXPECT_EQ((Events{"down 0", "drag 0", "drag 0", "up 0", "click 0"}), control.events);

    control.events.clear();
    input.FingerDown(0, Px({180, 390}));
    Frames();
    input.FingerMove(0, Px({300, 390}));
    // Move and lift are queued together. The two frames below give both time to arrive, and the
    // drag must still be heard before the lift.
    input.FingerUp(0);
    Frames();
    Frames();
    EXPECT_EQ((Events{"down 0", "drag 0", "up 0"}), control.events) << "lifted elsewhere: no click";
}

TEST_F(UiFixture, APanelStopsTouchesToWhatIsUnderIt) {
    auto& button = Target("button", {180, 390}, {100, 40}).object().Add<Recorder>();
    // The panel has a picture but no pointer handler. It fills the canvas and still swallows the
    // touch, so blocking does not depend on anyone listening.
    RectTransform& panel = Target("panel", {180, 390}, {360, 780});

    Tap(0, {180, 390});
    EXPECT_EQ(Events{}, button.events) << "covered by the panel";

    panel.object().Get<Image>()->raycastTarget = false;
    Tap(0, {180, 390});
    EXPECT_EQ((Events{"down 0", "up 0", "click 0"}), button.events) << "a picture that takes no touches";

    // A panel in a stage that stands still does not count.
    button.events.clear();
    panel.object().Get<Image>()->raycastTarget = true;
    Object& menuRoot = world.Create("menu");
    Stage& menu = world.CreateStage("menu", menuRoot);
    auto& menuCanvas = world.Create("menuCanvas", &menuRoot).Add<Canvas>();
    // The panel changes canvas, and with it stage, so that suspending the menu decides whether it
    // blocks.
    panel.object().SetParent(&menuCanvas.object(), false);
    menu.SetSuspended(true);
    Tap(0, {180, 390});
    EXPECT_EQ((Events{"down 0", "up 0", "click 0"}), button.events);
    menu.SetSuspended(false);
    Tap(0, {180, 390});
    // The events were not cleared after the last tap, so three means that this tap added none.
    EXPECT_EQ(3u, button.events.size()) << "the menu runs again and covers the button";
}

TEST_F(UiFixture, AStageWithoutACameraIsDrawnOverTheOthersAndTakesTheirTouches) {
    // The fixture's canvas stands in the scene's own stage, which has no camera, as a loading screen does;
    // a stage made after it has its camera, and a button under the screen.
    RectTransform& screen = Target("loadingScreen", {180, 390}, {360, 780});
    Object& mineRoot = world.Create("mine");
    world.CreateStage("mine", mineRoot);
    world.Create("camera", &mineRoot).Add<Camera>();
    auto& mineCanvas = world.Create("mineCanvas", &mineRoot).Add<Canvas>();
    // This button's stage is made last, so order of creation alone would put it on top. The
    // missing camera of the other stage is what decides.
    auto& button = Target("button", {180, 390}, {100, 40}, &mineCanvas.object()).object().Add<Recorder>();

    Tap(0, {180, 390});
    EXPECT_EQ(Events{}, button.events) << "under the loading screen";
    EXPECT_EQ(&screen.object(), ui.HitTest(Px({180, 390})));

    screen.object().SetActive(false);
    Tap(0, {180, 390});
    EXPECT_EQ((Events{"down 0", "up 0", "click 0"}), button.events) << "the screen closed";
}

TEST_F(UiFixture, TouchesPassToTheControlAboveTheirTarget) {
    // Element adds no picture, so the control itself offers nothing to hit. The icon sits at (50,
    // 50) of a 100 by 100 parent, which is the same canvas point (180, 390), and the touch climbs
    // from it to the parent's handler.
    RectTransform& control = Element("control", {180, 390}, {100, 100});
    auto& recorder = control.object().Add<Recorder>();
    Target("icon", {50, 50}, {20, 20}, &control.object());
    Tap(0, {180, 390});
    EXPECT_EQ((Events{"down 0", "up 0", "click 0"}), recorder.events);
    // HitTest gives the picture that was hit, not the handler that ends up with the event.
    EXPECT_EQ(&control.object(), ui.HitTest(Px({180, 390}))->parent());
}

TEST_F(UiFixture, TwoFingersDriveTheStickAndPressAButtonAtOnce) {
    RectTransform& base = Target("joystick", {80, 100}, {120, 120});
    auto& stick = base.object().Add<Joystick>();
    stick.range = 50;
    // Without a dead zone the axis is plain offset over range: 25 units of 50 give 0.5.
    stick.deadZone = 0;
    auto& button = Target("button", {300, 100}, {80, 40}).object().Add<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    input.FingerDown(11, Px({80, 100}));
    Frames();
    input.FingerMove(11, Px({105, 100})); // half the range to the right
    input.FingerDown(12, Px({300, 100}));
    Frames();
    EXPECT_FLOAT_EQ(0.5f, stick.Horizontal());
    EXPECT_FLOAT_EQ(0, stick.Vertical());
    EXPECT_TRUE(button.held());

    input.FingerUp(12);
    input.FingerDown(13, Px({80, 100})); // a third finger on the stick does not take it over
    Frames();
    // A move of the full range upward would show at once as vertical 1 if finger 13 had any say
    // over the stick.
    input.FingerMove(13, Px({80, 150}));
    Frames();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(11, stick.DrivingFinger());
    EXPECT_FLOAT_EQ(0.5f, stick.Horizontal());

    // 200 units up is four times the range. The deflection is cut to length 1 and keeps its
    // direction.
    input.FingerMove(11, Px({80, 300})); // far beyond the range: full deflection
    Frames();
    EXPECT_NEAR(0, stick.Horizontal(), 1e-6);
    EXPECT_FLOAT_EQ(1, stick.Vertical());
    input.FingerUp(11);
    Frames();
    EXPECT_FALSE(stick.Held());
    EXPECT_EQ(Vec2(0), stick.Axes());
}

TEST_F(UiFixture, AStickHiddenUnderARestingFingerTakesItUpAgain) {
    RectTransform& base = Target("joystick", {80, 100}, {120, 120});
    auto& stick = base.object().Add<Joystick>();
    stick.range = 50;
    stick.deadZone = 0;
    input.FingerDown(11, Px({80, 100}));
    Frames();
    // The finger rests 25 units right of where it landed, which is the 0.5 expected again at the
    // end.
    input.FingerMove(11, Px({105, 100}));
    Frames();
    base.object().SetActive(false);
    Frames();
    EXPECT_FALSE(stick.Held());

    // No input call follows, so the stick must pick up the resting finger by itself, and must
    // measure from the same centre as before to read 0.5 again.
    base.object().SetActive(true); // the finger has not moved since
    Frames();
    EXPECT_EQ(11, stick.DrivingFinger());
    EXPECT_FLOAT_EQ(0.5f, stick.Horizontal());
}

TEST_F(UiFixture, MovementKeysDriveTheStickAsASecondFinger) {
    RectTransform& base = Target("joystick", {80, 100}, {120, 120});
    auto& stick = base.object().Add<Joystick>();
    // The knob starts at the middle of the base, with an anchored x of 60. The check below wants
    // 50, so the stick writes the offset itself, one full range, and does not add it to the
    // starting place.
    stick.knob = &Element("knob", {60, 60}, {40, 40}, &base.object());
    stick.range = 50;
    auto& button = Target("button", {300, 100}, {80, 40}).object().Add<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    input.SetKey(Key::Right, true);
    Frames();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(Input::KeysFinger, stick.DrivingFinger());
    EXPECT_FLOAT_EQ(1, stick.Horizontal());
    EXPECT_NE(0, stick.Vertical()) << "no axis is exactly 0 while keys are down";
    EXPECT_NEAR(0, stick.Vertical(), 1e-3);
    EXPECT_FLOAT_EQ(50, stick.knob->anchoredPosition.x) << "the knob follows the keys";

    Tap(0, {300, 100}); // the mouse, with the keys still down
    EXPECT_EQ(1, clicks);
    EXPECT_FLOAT_EQ(1, stick.Horizontal());

    input.SetKey(Key::Up, true);
    Frames();
    // Two keys make a diagonal of length 1, not 1 on each axis: the square root of 0.5 is about
    // 0.707.
    EXPECT_NEAR(std::sqrt(0.5f), stick.Horizontal(), 1e-6);
    EXPECT_NEAR(std::sqrt(0.5f), stick.Vertical(), 1e-6);

    input.FingerDown(0, Px({80, 100})); // a finger on the stick takes over from the keys
    Frames();
    EXPECT_EQ(0, stick.DrivingFinger());
    // Right and Up are still down here. The finger rests on the centre, so zero shows that the
    // keys no longer count.
    EXPECT_EQ(Vec2(0), stick.Axes());

    input.FingerUp(0);
    // The keys stay down while the stick is hidden, so the zero comes from hiding it and not from
    // a release.
    base.object().SetActive(false);
    Frames();
    EXPECT_EQ(Vec2(0), stick.Axes()) << "a hidden stick reads nothing";
    input.ReleaseAll();
    Frames();
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(UiFixture, AButtonShrinksWhileHeldAndClicksWithItsSound) {
    RectTransform& rect = Target("button", {180, 390}, {100, 40});
    auto& button = rect.object().Add<Button>();
    int sounds = 0, clicks = 0;
    // The sound belongs to the UI system and not to the button, so one hook serves whichever
    // button is clicked.
    ui.clickSound = [&] { ++sounds; };
    button.onClick.Add([&] { ++clicks; });

    input.FingerDown(0, Px({180, 390}));
    // The scale is eased over time. Ten frames, a sixth of a second, must be enough for it to
    // reach its end value in either direction.
    Frames(10);
    EXPECT_FLOAT_EQ(Button::PressedScale, rect.object().localScale.x);
    EXPECT_EQ(button.pressedTint, rect.object().Get<Image>()->tint);
    input.FingerUp(0);
    Frames(10);
    EXPECT_EQ(Vec3(1), rect.object().localScale) << "back exactly to its own scale";
    EXPECT_EQ(Color{}, rect.object().Get<Image>()->tint);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, sounds);

    // The counts below stay at 1 from the first click: a disabled button gives no click, no sound
    // and no shrinking, only its own tint.
    button.interactable = false;
    Tap(0, {180, 390});
    Frames(10);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, sounds);
    EXPECT_EQ(Vec3(1), rect.object().localScale);
    EXPECT_EQ(button.disabledTint, rect.object().Get<Image>()->tint);
}
