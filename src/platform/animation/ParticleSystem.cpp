/*
 * Keeps the living particles packed at the front of one array, with alive_ marking where the free
 * slots begin. Each step ages and moves the living ones, then runs the emission cycle, whose rate
 * and bursts both give birth through Spawn. In World space positions are world coordinates; in
 * Local space they are relative to the object, whose transform is applied only when drawing.
 */
#include "platform/animation/ParticleSystem.h"

#include "platform/animation/Easing.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// The cycle's clock before its first step, so that a burst at 0 counts as passed in that step.
constexpr float BeforeStart = -1;

} // namespace

// Accepts ends in either order. Equal ends draw nothing from the generator, so giving a fixed
// range some spread shifts the random numbers that follow.
float ParticleSystem::Range::Pick(Random& random) const {
    return min == max ? min : random.Range(std::min(min, max), std::max(min, max));
}

void ParticleSystem::Awake() {
    Reserve();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = BeforeStart;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) { Spawn(count, Origin()); }

void ParticleSystem::EmitAt(Vec3 world, int count) {
    Spawn(count, Vec2(space == Space::World ? world : object().InverseTransformPoint(world)));
}

Vec2 ParticleSystem::Origin() const { return space == Space::World ? Vec2(object().position()) : Vec2(0); }

void ParticleSystem::Simulate(float dt) {
    // Ageing comes first, so particles born in this step's cycle keep age 0 and their birthplace
    // until the next one.
    Age(dt);
    RunCycle(dt);
}

void ParticleSystem::Age(float dt) {
    // With drag 2, a step of 0.1 keeps 0.8 of the velocity. The floor at 0 stops a long step from
    // reversing it.
    const float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
    for (std::size_t i = 0; i < alive_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_[--alive_]; // the last one takes its place; order does not matter
            // The index stays put, so the particle just moved here is aged in this step too.
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleSystem::RunCycle(float dt) {
    if (!playing_) return;
    rateCarry_ += rate * dt;
    // At rate 10 and steps of 0.016, each step adds 0.16; the seventh reaches 1.12, so one is born
    // and 0.12 carries over.
    const int owed = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(owed);
    Spawn(owed, Origin());
    const float before = cycleTime_;
    // Lifts the starting mark to 0 first, so that it does not count as time.
    cycleTime_ = std::max(cycleTime_, 0.0f) + dt;
    FireBursts(before, cycleTime_);
    while (duration > 0 && cycleTime_ >= duration) {
        if (!looping) {
            playing_ = false;
            return;
        }
        // Each wrap fires the new cycle's bursts from 0 on, so a step longer than several cycles
        // still gives each its bursts.
        cycleTime_ -= duration;
        FireBursts(BeforeStart, cycleTime_);
    }
}

void ParticleSystem::FireBursts(float after, float upTo) {
    for (const auto& burst : bursts)
        if (burst.time > after && burst.time <= upTo) Spawn(burst.count, Origin());
}

// Runs before every birth, so a changed maxParticles takes hold then; lowering it drops the
// particles beyond the new limit.
void ParticleSystem::Reserve() {
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.size() != capacity) particles_.resize(capacity);
    alive_ = std::min(alive_, capacity);
}

void ParticleSystem::Spawn(int count, Vec2 origin) {
    Reserve();
    Random& random = world().random;
    // Local particles get the object's rotation when drawn, so adding it here would turn them
    // twice.
    const float turn = space == Space::World ? object().rotation() : 0;
    for (int n = 0; n < count && alive_ < particles_.size(); ++n) {
        Particle& p = particles_[alive_++];
        const float heading = (direction + turn + cone * (random.Value() - 0.5f)) * Deg2Rad;
        // The square root spreads births evenly over the disc: a quarter of them fall within half
        // the radius, as a quarter of the area does.
        const float reach = radius > 0 ? radius * std::sqrt(random.Value()) : 0;
        const float around = radius > 0 ? random.Range(0.0f, 2 * Pi) : 0;
        p.position = origin + reach * Vec2(std::cos(around), std::sin(around));
        p.velocity = speed.Pick(random) * Vec2(std::cos(heading), std::sin(heading));
        p.age = 0;
        // The lower limit keeps Draw from dividing an age by zero.
        p.lifetime = std::max(lifetime.Pick(random), 1e-3f);
        p.rotation = startRotation.Pick(random);
        p.spin = spin.Pick(random);
        p.startSize = startSize.Pick(random);
        p.endSize = endSize.Pick(random);
    }
}

const Sprite* ParticleSystem::Picture() {
    if (picture) return picture;
    // The result is kept until the name changes, even when it is null.
    if (lookedName_ != sprite) {
        lookedName_ = sprite;
        looked_ = renderer() && !sprite.empty() ? renderer()->art().Get(sprite) : nullptr;
    }
    return looked_;
}

bool ParticleSystem::Visible() const {
    return alive_ > 0 && (picture || !sprite.empty()) && DrawnComponent::Visible();
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite* shown = Picture();
    if (!shown || alive_ == 0) return;
    const Affine placement = space == Space::Local ? object().DrawAffine() : Affine{};
    // Size sets the height: a picture twice as wide as high, at size 0.2, is drawn 0.4 wide.
    const float aspect = shown->size.y > 0 ? shown->size.x / shown->size.y : 1;
    const Vec2 half(aspect / 2, 0.5f);
    // The quad's lower edge takes uvMax.y, as v runs against the quad's y.
    const Vec2 uvAtMin(shown->uvMin.x, shown->uvMax.y), uvAtMax(shown->uvMax.x, shown->uvMin.y);
    auto quads = list.Quads(shown->atlas, material, alive_);
    for (std::size_t i = 0; i < alive_; ++i) {
        const Particle& p = particles_[i];
        const float life = p.age / p.lifetime;
        const float size = Mix(p.startSize, p.endSize, life);
        const Affine at = placement * Affine::Make(Vec3(p.position, 0), p.rotation, Vec2(size));
        PlaceQuad(&quads[4 * i], at, -half, half, uvAtMin, uvAtMax,
                  PackColor(Mix(startColor, endColor, life)));
    }
}

} // namespace pf
