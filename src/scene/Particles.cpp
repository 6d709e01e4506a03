/*
 * Turns plain descriptions of looks into particle systems added to an object. AddGlint and
 * AddStream start from AddSpecks and change one setting each, while AddBurst sets up its own
 * system for a single shot.
 */
#include "scene/Particles.h"

namespace delvari {

pf::ParticleSystem& AddSpecks(pf::Object& o, const Specks& specks) {
    auto& system = o.Add<pf::ParticleSystem>();
    system.sprite = specks.sprite;
    system.rate = specks.rate;
    system.cone = specks.cone;
    system.radius = specks.radius;
    system.lifetime = specks.lifetime;
    system.speed = specks.speed;
    system.startSize = specks.startSize;
    system.endSize = specks.endSize;
    system.spin = specks.spin;
    system.startColor = specks.from;
    system.endColor = specks.to;
    system.sortOrder = specks.sortOrder;
    return system;
}

pf::ParticleSystem& AddGlint(pf::Object& o, const Specks& specks) {
    auto& system = AddSpecks(o, specks);
    system.material = pf::Material::Additive;
    return system;
}

pf::ParticleSystem& AddStream(pf::Object& o, const Specks& specks) {
    auto& system = AddSpecks(o, specks);
    system.playOnAwake = false;
    return system;
}

// With no steady rate and no looping, the one entry in `bursts` is the whole output: a default
// Burst gives 10 bits at time 0, then nothing more in that run.
pf::ParticleSystem& AddBurst(pf::Object& o, const Burst& burst) {
    auto& bits = o.Add<pf::ParticleSystem>();
    bits.looping = false;
    bits.rate = 0;
    bits.duration = burst.duration;
    bits.bursts = {{0, burst.count}};
    bits.lifetime = burst.lifetime;
    bits.speed = burst.speed;
    bits.cone = 360;
    bits.startSize = burst.startSize;
    bits.endSize = burst.endSize;
    return bits;
}

} // namespace delvari
