/*
 * Starts tweens on objects of the fixture's world and checks the values they write, the moment
 * they end and what becomes of their handles. A tween is configured right after it is made, with a
 * curve, delay, loops or a completion callback, and then runs as Frames steps the world. Final
 * values are compared exactly and values on the way with a tolerance. Several tests also check
 * that ended tweens leave the system's count at zero.
 */
#include "Fixture.h"
#include "platform/render/SpriteRenderer.h"

#include <functional>
#include <vector>

using namespace pf;
using namespace animtest;

namespace {

using TweenTest = AnimationFixture;

} // namespace

TEST_F(TweenTest, EveryKindEndsExactlyOnItsTarget) {
    // Each case starts one kind of tween and tells, without tolerance, whether its target was
    // reached.
    struct Case {
        const char* kind;
        std::function<Tween(Object&)> start;
        std::function<bool(Object&)> reached;
    } cases[] = {
        {"Move",
         [](Object& o) {
             return Tween::Move(o, {0.7f, -2.3f, 0}, 0.35f);
         },
         [](Object& o) { return o.position() == Vec3(0.7f, -2.3f, 0); }},
        {"MoveLocal",
         [](Object& o) {
             return Tween::MoveLocal(o, {1.1f, 0.3f, 0}, 0.35f);
         },
         [](Object& o) { return o.localPosition == Vec3(1.1f, 0.3f, 0); }},
        {"Scale", [](Object& o) { return Tween::Scale(o, 1.0f, 0.35f); },
         [](Object& o) { return o.localScale == Vec3(1, 1, 1); }},
        {"Rotate", [](Object& o) { return Tween::Rotate(o, 270.3f, 0.35f); },
         [](Object& o) { return o.localRotation == 270.3f; }},
        {"Jump",
         [](Object& o) {
             return Tween::Jump(o, {2.1f, 0.7f, 0}, 1.5f, 3, 0.35f);
         },
         [](Object& o) { return o.position() == Vec3(2.1f, 0.7f, 0); }},
        {"JumpLocal",
         [](Object& o) {
             return Tween::JumpLocal(o, {-1.3f, 0.4f, -7}, 0.5f, 1, 0.35f);
         },
         [](Object& o) { return o.localPosition == Vec3(-1.3f, 0.4f, -7); }},
        {"Fade", [](Object& o) { return Tween::Fade(o, 0.3f, 0.35f); },
         [](Object& o) { return o.Get<Paint>()->color.a == 0.3f; }},
        {"TintTo",
         [](Object& o) {
             return Tween::TintTo(o, Color{0.1f, 0.2f, 0.7f, 0.9f}, 0.35f);
         },
         [](Object& o) {
             return o.Get<Paint>()->color == Color{0.1f, 0.2f, 0.7f, 0.9f};
         }},
    };
    for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::OutElastic, Ease::InOutSine}) {
        for (const auto& c : cases) {
            auto& parent = Make("Parent");
            // The parent's offset and scale keep world and local positions apart. For Move to
            // reach x = 0.7 the local x must be (0.7 - 0.3) / 2 = 0.2, so writing the target
            // straight into localPosition would fail.
            parent.localPosition = {0.3f, 0.1f, 0};
            parent.localScale = {2, 2, 1};
            auto& o = Make("Thing", &parent);
            o.localScale = {0, 0, 1};
            // Fade and TintTo can find this colour because the fixture registers Paint with Tint.
            o.Add<Paint>().color = Color{1, 1, 1, 1};
            bool completed = false;
            c.start(o).Ease(ease).OnComplete([&] { completed = true; });
            // 0.99 s against a length of 0.35, so the value must also stay on its target after the
            // end.
            Frames(30, 0.033f);
            EXPECT_TRUE(c.reached(o)) << c.kind << " with curve " << int(ease);
            EXPECT_TRUE(completed) << c.kind;
            // Takes the child along. The frame after it completes the removal before the next
            // case.
            world.Destroy(&parent);
            Frames(1);
        }
    }
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, SpritesFadeWithoutBeingMadeKnown) {
    auto& o = Make("Gem");
    auto& sprite = o.Add<SpriteRenderer>();
    // The fixture registers only Paint, so the sprite's colour must be found without any
    // registration.
    Tween::Fade(o, 0.25f, 0.2f);
    Frames(3, 0.1f);
    EXPECT_EQ(sprite.color.a, 0.25f);
}

TEST_F(TweenTest, ValueRunsFromItsStartToItsEnd) {
    auto& o = Make("Counter");
    std::vector<float> seen;
    Tween::Value(o, 10.0f, 0.3f, 0.5f, [&](float v) { seen.push_back(v); });
    Frames(6, 0.1f);
    // One call for each of the five frames of the 0.5 s; neither the creation nor the sixth frame
    // reports a value.
    ASSERT_EQ(seen.size(), 5u);
    // After 0.1 of 0.5 s the share is 0.2, which gives about 8.06.
    EXPECT_NEAR(seen.front(), Mix(10.0f, 0.3f, 0.2f), 1e-4f);
    EXPECT_EQ(seen.back(), 0.3f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
    auto& o = Make("Coin");
    Tween::MoveLocal(o, {10, 0, 0}, 1).Delay(0.5f);
    Frames(3, 0.1f);
    EXPECT_EQ(o.localPosition.x, 0.0f);
    o.localPosition.x = 4; // moved by someone else before the tween begins
    Frames(7, 0.1f);       // 1.0 s: half way
    // Half way from 4 to 10. Had the start been read when the tween was made, this would be 5.
    EXPECT_NEAR(o.localPosition.x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, ATweenDiesWithItsOwner) {
    auto& owner = Make("Owner");
    // Starts outside the tween's range of 0 to 1, so it cannot pass for a reported value.
    float last = -1;
    bool completed = false;
    auto tween =
        Tween::Value(owner, 0.0f, 1.0f, 1, [&](float v) { last = v; }).OnComplete([&] { completed = true; });
    auto moving = Tween::MoveLocal(owner, {5, 0, 0}, 1);
    Frames(3, 0.1f);
    world.Destroy(&owner);
    Frames(1, 0.1f); // the owner goes at the end of this frame
    // Read after the owner's last frame, in which the tween may still have reported.
    const float atDeath = last;
    Frames(20, 0.1f);
    EXPECT_EQ(last, atDeath);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(tweens.count(), 0u);
    tween.Complete(); // a handle outliving its tween does nothing
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TweensStandStillInASuspendedStage) {
    auto& root = Make("Shop");
    auto& panel = Make("Panel", &root);
    Stage& stage = world.CreateStage("shop", root);
    auto& outside = Make("Outside");
    // The panel hangs under the stage's root and stops with it; the other object does not and
    // keeps moving.
    Tween::MoveLocal(panel, {1, 0, 0}, 1);
    Tween::MoveLocal(outside, {1, 0, 0}, 1);
    Frames(3, 0.1f);
    stage.SetSuspended(true);
    Frames(4, 0.1f);
    EXPECT_NEAR(panel.localPosition.x, 0.3f, 1e-4f);
    EXPECT_NEAR(outside.localPosition.x, 0.7f, 1e-4f) << "other stages go on";
    stage.SetSuspended(false);
    Frames(6, 0.1f);
    // 0.3 s before the suspension and 0.6 after it. The 0.4 s in between are not caught up.
    EXPECT_NEAR(panel.localPosition.x, 0.9f, 1e-4f) << "it goes on from where it stood";
    Frames(1, 0.1f);
    EXPECT_EQ(panel.localPosition.x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndCompleteOnce) {
    auto& a = Make("Restart");
    auto& b = Make("Yoyo");
    int completions = 0;
    Tween::MoveLocal(a, {1, 0, 0}, 0.3f).Loops(3).OnComplete([&] { ++completions; });
    Tween::MoveLocal(b, {1, 0, 0}, 0.3f).Loops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // 0.4 s is 0.1 into the second loop of 0.3. Restarting gives 1/3, going back gives 1 - 1/3.
    Frames(4, 0.1f);
    EXPECT_NEAR(a.localPosition.x, 1.0f / 3, 1e-4f) << "the second loop starts over";
    EXPECT_NEAR(b.localPosition.x, 2.0f / 3, 1e-4f) << "the second loop comes back";
    Frames(6, 0.1f);
    EXPECT_EQ(a.localPosition.x, 1.0f);
    // Two yoyo loops are one way there and one back, so it ends where it began.
    EXPECT_EQ(b.localPosition.x, 0.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    auto& o = Make("Gem");
    int completions = 0;
    auto killed = Tween::MoveLocal(o, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    auto finished = Tween::Rotate(o, 90, 1).OnComplete([&] { ++completions; });
    Frames(2, 0.1f);
    // Leaves x at the 0.2 reached so far and does not call OnComplete.
    killed.Kill();
    // Writes the target and calls OnComplete within this call, without waiting for a frame.
    finished.Complete();
    EXPECT_EQ(o.localRotation, 90.0f);
    EXPECT_EQ(completions, 1);
    Frames(20, 0.1f);
    EXPECT_NEAR(o.localPosition.x, 0.2f, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, KillAllTakesEveryTweenOfAnOwner) {
    auto& a = Make("A");
    auto& b = Make("B");
    Tween::MoveLocal(a, {1, 0, 0}, 1);
    // Belongs to the same owner through its sequence, so KillAll must stop the scale inside it
    // too.
    Sequence::Create(a).Append(Tween::Scale(a, 2.0f, 1));
    Tween::MoveLocal(b, {1, 0, 0}, 1);
    Tween::KillAll(a);
    Frames(5, 0.1f);
    EXPECT_EQ(a.localPosition.x, 0.0f);
    EXPECT_EQ(a.localScale.x, 1.0f);
    EXPECT_NEAR(b.localPosition.x, 0.5f, 1e-4f);
}
