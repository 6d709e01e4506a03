// The dive's touches of light and its signs: the glow behind the base, the lantern's sway, the
// checkpoint's depth.
#include "platform/render/SpriteRenderer.h"
#include "scene/session/SessionScene.h"
#include "session/coins/HudFollowers.h"
#include "session/coins/HudMotions.h"
#include "session/dive/WorldText.h"
#include "session/dive/checkpoint_metersText.h"
#include "session/pickaxe/PickaxeMover.h"

#include <string>

namespace delvari {
namespace {

constexpr int raysBehindBase = 1;
constexpr int rayCount = 4; ///< Each a long glow through the centre: twice as many rays.
constexpr pf::Vec2 raySize{0.45f, 3.4f};
constexpr pf::Color rayColor = pf::Color::Hex(0xffd23f, 0.3f);
constexpr float lanternSize = 8.5f;
constexpr pf::Color lanternColor = pf::Color::Hex(0xffb347, 0.16f);
constexpr int lanternBehindAll = -11; ///< Under the pickaxe's own flashlight.
constexpr float signAbove = 1.15f;    ///< The checkpoint's sign, over its post.
constexpr float signHeight = 0.36f;
constexpr int signOverPost = 3;

pf::SpriteRenderer& Light(pf::Object& o, pf::Vec2 size, pf::Color color, int order) {
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = "world/light";
    sprite.material = pf::Material::Additive;
    sprite.size = size;
    sprite.color = color;
    sprite.sortOrder = order;
    return sprite;
}

} // namespace

/// A slowly turning star of light behind the base: the one warm place of the dive.
void AddRays(pf::Object& base) {
    auto& world = base.world();
    auto& rays = world.Create("ForceField", &base);
    rays.Add<forceField_constantRotation>();
    for (int i = 0; i < rayCount; ++i) {
        auto& ray = world.Create("Ray" + std::to_string(i), &rays);
        ray.localRotation = 180.0f * static_cast<float>(i) / rayCount;
        Light(ray, raySize, rayColor, raysBehindBase);
    }
}

/// A wide warm glow that drifts after the pickaxe, so the light sways as it digs.
void AddLanternGlow(SessionScene& scene) {
    auto& glow = scene.world->Create("LanternGlow", scene.root);
    Light(glow, {lanternSize, lanternSize}, lanternColor, lanternBehindAll);
    glow.localPosition = scene.pickaxe->object().position();
    glow.Add<FollowPickaxe>().pickaxe = &scene.pickaxe->object();
}

/// The checkpoint's sign: its depth in metres, kept on screen.
void AddMetersSign(pf::Object& checkpoint) {
    auto& sign = checkpoint.world().Create("MetersText", &checkpoint);
    sign.localPosition = {0, signAbove, 0};
    auto& text = sign.Add<WorldText>();
    text.height = signHeight;
    text.sortOrder = signOverPost;
    sign.Add<checkpoint_metersText>().metersText = &text;
    sign.Add<StayWithinScreenBounds>();
}

} // namespace delvari
