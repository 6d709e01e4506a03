/*
 * Checks how finger and key calls made between frames turn into the touches, pointer and axes that
 * a frame shows. Each test queues calls on the input system, runs Frame and reads the outcome, the
 * touches mostly through Seen as pairs of id and phase. Their order counts as much as their
 * phases, since touches are also read by index.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

struct InputFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    // The world takes ownership of the system and this reference points into it, so clock, world
    // and input must stay declared in this order.
    Input& input = world.AddSystem(std::make_unique<Input>());

    void Frame() { world.Frame(1.0f / 60); }
    std::vector<std::pair<int, Touch::Phase>> Seen() const {
        std::vector<std::pair<int, Touch::Phase>> seen;
        for (const Touch& t : input.touches())
            seen.emplace_back(t.id, t.phase);
        return seen;
    }
};

using P = Touch::Phase;
using Fingers = std::vector<std::pair<int, Touch::Phase>>;

} // namespace

TEST_F(InputFixture, FingersGoThroughTheirPhasesInLandingOrder) {
    input.FingerDown(5, {10, 10});
    input.FingerDown(0, {50, 50});
    Frame();
    EXPECT_EQ((Fingers{{5, P::Began}, {0, P::Began}}), Seen());
    Frame();
    EXPECT_EQ((Fingers{{5, P::Stationary}, {0, P::Stationary}}), Seen());
    input.FingerMove(0, {60, 40});
    input.FingerUp(5);
    Frame();
    EXPECT_EQ((Fingers{{5, P::Ended}, {0, P::Moved}}), Seen());
    // Finger 5 still fills slot 0 in the frame it ends, so finger 0 is at index 1 until the next
    // frame drops the ended touch.
    EXPECT_EQ(Vec2(60, 40), input.touches()[1].position);
    EXPECT_EQ(Vec2(50, 50), input.touches()[1].start);
    Frame();
    EXPECT_EQ((Fingers{{0, P::Stationary}}), Seen());
}

TEST_F(InputFixture, AFingerLiftedInTheFrameItLandedIsSeenDownFirst) {
    input.FingerDown(0, {10, 10});
    input.FingerUp(0);
    // Three calls on one id are spread over three frames: Began at (10, 10), then Ended, then
    // Began at (30, 30). No quick click is lost.
    input.FingerDown(0, {30, 30}); // a second click before the frame
    Frame();
    EXPECT_EQ((Fingers{{0, P::Began}}), Seen());
    EXPECT_EQ(Vec2(10, 10), input.touches()[0].position);
    Frame();
    EXPECT_EQ((Fingers{{0, P::Ended}}), Seen());
    Frame();
    EXPECT_EQ((Fingers{{0, P::Began}}), Seen());
    EXPECT_EQ(Vec2(30, 30), input.touches()[0].position);
}

TEST_F(InputFixture, ThePrimaryPointerIsTheFirstFingerStillDown) {
    EXPECT_FALSE(input.PointerHeld());
    input.FingerDown(1, {10, 10});
    input.FingerDown(2, {20, 20});
    Frame();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(Vec2(10, 10), input.PointerPosition());
    input.FingerUp(1);
    Frame();
    EXPECT_EQ(Vec2(20, 20), input.PointerPosition());
    input.FingerUp(2);
    Frame();
    EXPECT_FALSE(input.PointerHeld());
    // With no finger left, the position stays where the last one was.
    EXPECT_EQ(Vec2(20, 20), input.PointerPosition());
}

TEST_F(InputFixture, MovementKeysGiveAxesAndCountAsAHeldPointer) {
    struct {
        std::vector<Key> held;
        Vec2 axes;
        bool pointer;
    } const cases[] = {
        {{}, {0, 0}, false},
        {{Key::Right}, {1, 0}, true},
        {{Key::Left, Key::Up}, {-1, 1}, true},
        {{Key::Down}, {0, -1}, true},
        {{Key::Left, Key::Right}, {0, 0}, true},
        {{Key::Space}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        input.ReleaseAll();
        for (Key k : c.held)
            input.SetKey(k, true);
        EXPECT_EQ(Vec2(0), input.KeyAxes()) << "keys wait for the next frame";
        Frame();
        EXPECT_EQ(c.axes, input.KeyAxes());
        EXPECT_EQ(c.pointer, input.PointerHeld());
        // The release needs a frame of its own, or the next case would still find these axes when
        // it expects zero.
        input.ReleaseAll();
        Frame();
    }
}

TEST_F(InputFixture, ReleaseAllLiftsEveryFinger) {
    input.FingerDown(1, {10, 10});
    input.FingerDown(2, {20, 20});
    Frame();
    input.FingerDown(3, {30, 30}); // not yet seen when the focus goes
    input.ReleaseAll();
    Frame();
    // The unseen finger 3 still gets its Began first; its lift follows a frame later.
    EXPECT_EQ((Fingers{{1, P::Ended}, {2, P::Ended}, {3, P::Began}}), Seen());
    Frame();
    EXPECT_EQ((Fingers{{3, P::Ended}}), Seen());
    EXPECT_FALSE(input.PointerHeld());
}
