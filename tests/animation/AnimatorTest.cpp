/*
 * Plays short clips on objects of a simulated world and checks the poses, events and state changes
 * that result. A test builds its objects, fills a clip with keyed tracks or timed events, hands it
 * to an Animator as a named state and plays that state. Time then moves only through Frames, so
 * the expected numbers follow from the frame lengths chosen. Play itself already applies the pose
 * at time 0, before any frame has run.
 */
#include "Fixture.h"

#include <vector>

using namespace pf;
using namespace animtest;

namespace {

struct AnimatorTest : AnimationFixture {
    // The clip is moved into the state, so it must be complete before this call. The state is not
    // started, which leaves room to set the speed first.
    Animator& Animate(Object& o, AnimationClip clip, const std::string& state = "Show") {
        auto& animator = o.Add<Animator>();
        animator.AddState(state, std::move(clip));
        return animator;
    }
};

} // namespace

TEST_F(AnimatorTest, ClipEndsExactlyOnItsLastKeyWhateverTheCurveAndFrames) {
    // Most lengths are not whole multiples of their frame, so the last step goes past the end and
    // has to be held to the last key.
    struct Case {
        Ease ease;
        float length, dt;
    } cases[] = {{Ease::Linear, 0.3f, 1.0f / 60},  {Ease::OutBack, 0.35f, 0.07f},
                 {Ease::OutElastic, 0.5f, 0.033f}, {Ease::OutBounce, 0.25f, 1.0f / 30},
                 {Ease::InOutSine, 0.2f, 0.1f},    {Ease::Step, 0.3f, 0.045f}};
    for (const auto& c : cases) {
        auto& root = Make("Panel");
        auto& glow = Make("Glow", &Make("Sprite", &root));
        auto& paint = glow.Add<Paint>();
        AnimationClip clip;
        clip.Add("", Property::Scale, {{0, 0.0f, c.ease}, {c.length, 1.0f}})
            .Add("", Property::Rotation, {{0, 0.1f, c.ease}, {c.length, 0.7f}})
            .Add("Sprite/Glow", Property::Alpha, {{0, 0.2f, c.ease}, {c.length, 0.9f}})
            .Add("Sprite", Property::Position,
                 {{0, Vec2(0.3f, 0.1f), c.ease}, {c.length, Vec2(-1.3f, 2.7f)}});
        auto& animator = Animate(root, std::move(clip));
        animator.Play("Show");
        EXPECT_EQ(root.localScale.x, 0.0f) << "Play shows the first pose at once";
        // The cast rounds down, so two frames are added to get past the end: 0.3 / 0.045 gives 6,
        // and 8 frames make 0.36 s.
        Frames(static_cast<int>(c.length / c.dt) + 2, c.dt);
        EXPECT_EQ(root.localScale.x, 1.0f) << "curve " << int(c.ease);
        EXPECT_EQ(root.localScale.y, 1.0f);
        EXPECT_EQ(root.localRotation, 0.7f);
        EXPECT_EQ(paint.color.a, 0.9f);
        EXPECT_EQ(Vec2(root.Find("Sprite")->localPosition), Vec2(-1.3f, 2.7f));
        EXPECT_FALSE(animator.IsPlaying());
        EXPECT_EQ(animator.normalizedTime(), 1.0f);
        // The removal is finished by a frame, so one runs before the next case builds objects with
        // the same names.
        world.Destroy(&root);
        Frames(1);
    }
}

TEST_F(AnimatorTest, EventsFireOnceEachWhenAFrameJumpsOverSeveral) {
    std::vector<float> fired;
    AnimationClip clip;
    // Added out of order on purpose: the events must fire by time, not in the order they were
    // added.
    for (float t : {1.0f, 0.0f, 0.25f, 0.5f, 0.51f})
        clip.On(t, [&fired, t] { fired.push_back(t); });
    auto& o = Make("Door");
    auto& animator = Animate(o, std::move(clip));
    animator.speed = 4; // 0.4 of clip time a 0.1 s frame
    animator.Play("Show");
    Frames(1, 0.1f);
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.25f}));
    // The first of these frames goes from 0.4 to 0.8 and passes both 0.5 and 0.51; the next would
    // reach 1.2, beyond the event at 1.0.
    Frames(5, 0.1f);
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.51f, 1.0f})) << "the event at the very end too";
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryPass) {
    int starts = 0, ends = 0;
    AnimationClip clip;
    clip.loop = true;
    clip.Add("", Property::PositionX, {{0, 0.0f}, {0.2f, 1.0f}});
    clip.On(0, [&] { ++starts; }).On(0.2f, [&] { ++ends; });
    auto& o = Make("Spinner");
    auto& animator = Animate(o, std::move(clip));
    animator.Play("Show");
    Frames(1, 0.1f);
    Frames(1, 0.1f); // reaches 0.2: the end of the first pass, the start of the second
    Frames(5, 0.1f); // 0.7 s: three more ends
    EXPECT_EQ(ends, 3);
    // Passes begin at 0, 0.2, 0.4 and 0.6, and the last is still running. It is 0.1 into its 0.2,
    // hence the 0.5 below.
    EXPECT_EQ(starts, 4);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_NEAR(o.localPosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, NextStateTakesOverWithTheTimeLeft) {
    auto& o = Make("Gem");
    auto& animator = o.Add<Animator>();
    AnimationClip pop, idle;
    pop.Add("", Property::Scale, {{0, 0.0f}, {0.25f, 1.0f}});
    idle.loop = true;
    idle.Add("", Property::PositionY, {{0, 0.0f}, {1, 1.0f}});
    // The third argument names the state that follows. It may be named here before it has been
    // added.
    animator.AddState("Pop", pop, "Idle");
    animator.AddState("Idle", idle);
    animator.Play("Pop");
    Frames(3, 0.1f);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    // Idle has no scale track, so nothing overwrites what Pop left.
    EXPECT_EQ(o.localScale.x, 1.0f) << "the first clip left its last pose";
    EXPECT_NEAR(o.localPosition.y, 0.05f, 1e-4f) << "0.3 s played: 0.25 in Pop, 0.05 in Idle";
}

TEST_F(AnimatorTest, AnEventThatStartsAnotherStateEndsTheStep) {
    auto& o = Make("Chest");
    auto& animator = o.Add<Animator>();
    int laterEvents = 0;
    AnimationClip open, shut;
    open.Add("", Property::PositionX, {{0, 0.0f}, {1, 1.0f}});
    // At speed 3 one frame covers 0.3 of clip time and would pass both events. The first one
    // changes the state, so the second must stay silent.
    open.On(0.1f, [&] { animator.Play("Shut"); }).On(0.2f, [&] { ++laterEvents; });
    shut.Add("", Property::PositionX, {{0, 5.0f}, {1, 6.0f}});
    animator.AddState("Open", open);
    animator.AddState("Shut", shut);
    animator.Play("Open");
    animator.speed = 3;
    Frames(1, 0.1f);
    EXPECT_EQ(laterEvents, 0);
    EXPECT_TRUE(animator.IsPlaying("Shut"));
    // The 0.2 left of the step is dropped, not handed on as it is to a next state; otherwise x
    // would be 5.2.
    EXPECT_EQ(o.localPosition.x, 5.0f) << "Shut shows its first pose, not Open's later one";
}

TEST_F(AnimatorTest, ActiveTrackSwitchesAndStandsStillInASuspendedStage) {
    auto& root = Make("Popup");
    auto& badge = Make("Badge", &root);
    Stage& stage = world.CreateStage("popup", root);
    AnimationClip clip;
    clip.Add("Badge", Property::Active, {{0, 0.0f}, {0.3f, 1.0f}});
    auto& animator = Animate(root, std::move(clip));
    animator.Play("Show");
    EXPECT_FALSE(badge.activeSelf());
    stage.SetSuspended(true);
    // A full second goes by, over three times the length of the clip, and none of it may be made
    // up later.
    Frames(10, 0.1f);
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    stage.SetSuspended(false);
    Frames(2, 0.1f);
    EXPECT_FALSE(badge.activeSelf()) << "steps hold until their key";
    Frames(1, 0.1f);
    EXPECT_TRUE(badge.activeSelf());
}
