#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace pf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

/// A straight colour, 0..1 a channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// A 2D placement: rotation and scale as a 2x2 matrix, then a translation; z rides along.
struct Affine {
    glm::mat2 m{1.0f};
    Vec3 t{0.0f};

    Vec3 Apply(Vec3 p) const {
        Vec2 xy = m * Vec2(p.x, p.y);
        return {xy.x + t.x, xy.y + t.y, p.z + t.z};
    }
    Vec2 ApplyVector(Vec2 v) const { return m * v; }
    Affine operator*(const Affine& inner) const { return {m * inner.m, Apply(inner.t)}; }
    Affine Inverse() const {
        glm::mat2 inv = glm::inverse(m);
        Vec2 xy = -(inv * Vec2(t.x, t.y));
        return {inv, {xy.x, xy.y, -t.z}};
    }
    static Affine Make(Vec3 position, float degrees, Vec2 scale) {
        float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
        glm::mat2 rs(c * scale.x, s * scale.x, -s * scale.y, c * scale.y);
        return {rs, position};
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
/// Wraps a signed angle into [-180, 180].
inline float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}
/// Wraps an angle into [0, 360), as saved rotations are kept.
inline float OneTurnDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
/// Rounds halves to the even neighbour, as every displayed and priced value does.
inline long long RoundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

} // namespace pf
