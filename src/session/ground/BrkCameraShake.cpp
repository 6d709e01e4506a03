#include "session/ground/BrkCameraShake.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"

#include <cmath>
#include <cstdint>

namespace delvari {
namespace {

constexpr float offsetRange = 1000; ///< Each receiver reads the noise somewhere else.
constexpr float restingPull = 0.1f; ///< Per second: even an undamped shake comes to rest.

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

/// A gradient at a lattice point, from a hash of its coordinates.
pf::Vec2 Gradient(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    h ^= h >> 15;
    const float angle = static_cast<float>(h & 0xffffu) / 65536.0f * 2 * pf::Pi;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

std::vector<BrkCameraShake*> BrkCameraShake::enabled_;
const bool BrkCameraShake::classState_ = pf::ClassState::Register([] { enabled_.clear(); });

float BrkCameraShake::Noise(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const pf::Vec2 p(x - fx, y - fy);
    const auto corner = [&](int dx, int dy) {
        return glm::dot(Gradient(ix + dx, iy + dy), p - pf::Vec2(dx, dy));
    };
    const float u = Fade(p.x), v = Fade(p.y);
    const float n =
        pf::Lerp(pf::Lerp(corner(0, 0), corner(1, 0), u), pf::Lerp(corner(0, 1), corner(1, 1), u), v);
    // Two-dimensional gradient noise stays within ±√½.
    return pf::Clamp01(0.5f + n * std::sqrt(0.5f));
}

void BrkCameraShake::Awake() {
    offsetX = random().Range(-offsetRange, offsetRange);
    offsetY = random().Range(-offsetRange, offsetRange);
}

void BrkCameraShake::OnEnable() { enabled_.push_back(this); }
void BrkCameraShake::OnDisable() { std::erase(enabled_, this); }

void BrkCameraShake::LateUpdate() {
    const float dt = time().deltaTime;
    const float pull =
        ShakeDamping < 0 ? 1 : std::clamp(1 - std::exp(-ShakeDamping * dt) + restingPull * dt, 0.0f, 1.0f);
    Shake += (0 - Shake) * pull;
    const float t = static_cast<float>(time().time) * ShakeSpeed;
    object().localPosition.x = Shake * ShakeScale * Noise(offsetX, t);
    object().localPosition.y = Shake * ShakeScale * Noise(offsetY, t);
}

void BrkShake::Awake() {
    for (auto* receiver : BrkCameraShake::All())
        // A loop that stands still does not gather the other loop's shakes.
        if (&receiver->world() == &world() && !receiver->stage().suspended()) receiver->Shake += Shake;
}

} // namespace delvari
