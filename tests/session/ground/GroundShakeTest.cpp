/*
 * Checks the camera shake: a source passes its strength to a receiver, which moves the camera in x
 * and y and fades back to rest, driven by a noise function that must stay bounded and smooth.
 */
#include "GroundWorld.h"

#include "session/ground/BrkCameraShake.h"

namespace delvari::testing {
namespace {

using GroundShake = GroundWorld;

TEST_F(GroundShake, ASourceShakesEveryReceiverWhichThenComesToRest) {
    auto& camera = world.Create("Camera");
    camera.localPosition = {0, 0, -10};
    auto& receiver = camera.Add<BrkCameraShake>();
    world.Build([&] { world.Create("Hit").Add<BrkShake>().Shake = 0.4f; });
    // The source has acted by the time Build returns, before any frame has run.
    EXPECT_FLOAT_EQ(receiver.Shake, 0.4f);
    float furthest = 0;
    for (int i = 0; i < 6; ++i) {
        Step();
        furthest = std::max(furthest, glm::length(pf::Vec2(camera.localPosition)));
        EXPECT_LE(camera.localPosition.x, receiver.Shake * receiver.ShakeScale);
    }
    EXPECT_GT(furthest, 0.01f);
    // Only x and y may shake, since z is the camera's distance from the scene.
    EXPECT_EQ(camera.localPosition.z, -10);
    Step(60);
    EXPECT_LT(receiver.Shake, 1e-3f);
    EXPECT_LT(glm::length(pf::Vec2(camera.localPosition)), 1e-3f);
}

TEST_F(GroundShake, NoiseStaysWithinZeroAndOneAndChangesSmoothly) {
    float previous = BrkCameraShake::Noise(3.7f, 0);
    for (float t = 0.01f; t < 20; t += 0.01f) {
        const float n = BrkCameraShake::Noise(3.7f, t);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1);
        // With steps of 0.01 this bounds the slope to 5 per unit of time, so a jump between noise
        // cells would fail.
        ASSERT_LT(std::abs(n - previous), 0.05f);
        previous = n;
    }
}

} // namespace
} // namespace delvari::testing
