/*
 * Calls the easing curves and Mix directly, without a world or frames. The ends are compared
 * exactly, because animations must land on their targets, while values in between get a small
 * tolerance.
 */
#include "platform/animation/Easing.h"

#include <gtest/gtest.h>

using namespace pf;

TEST(Easing, EveryCurveStartsAndEndsExactly) {
    // This covers the whole enumeration only as long as Step stays its last entry.
    for (int i = 0; i <= static_cast<int>(Ease::Step); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << "curve " << i;
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << "curve " << i;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "curve " << i << " clamps before the start";
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "curve " << i << " clamps after the end";
    }
}

TEST(Easing, CurvesHaveTheirShapeInBetween) {
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 =
    // 0.875. Step still gives 0 just before its end.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::Step, 0.99f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "curve " << int(c.ease) << " at " << c.t;
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f) << "InBack pulls back first";
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f), Evaluate(Ease::OutBounce, 0.3f));
}

TEST(Easing, MixHitsBothEndsExactly) {
    // a + (b - a) * 1 misses b for values like these; the game compares against exact targets.
    const float a = 0.1f, b = 0.7f;
    EXPECT_EQ(Mix(a, b, 0.0f), a);
    EXPECT_EQ(Mix(a, b, 1.0f), b);
    // The third channel has equal ends and alpha falls, so more than rising values are covered.
    const Color from{0.1f, 0.2f, 0.3f, 0.4f}, to{0.9f, 0.7f, 0.3f, 0.1f};
    EXPECT_EQ(Mix(from, to, 1.0f), to);
    EXPECT_EQ(Mix(from, to, 0.0f), from);
}
