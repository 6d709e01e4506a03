#pragma once
#include "platform/core/World.h"
#include "platform/render/Drawn.h"

#include <span>
#include <string>
#include <vector>

namespace pf {

/// Many small sprites born, moved and faded together: rock bits, sparkles, coins, blasts. The whole system
/// draws as one batch, and its particles live in storage made once, so a burst costs no allocation.
/// Every random choice comes from the world's generator, so a replayed run shows the same particles.
class ParticleSystem : public DrawnComponent {
public:
    enum class Space : std::uint8_t {
        World, ///< Particles stay where they were born when the object moves.
        Local, ///< Particles move, turn and scale with the object.
    };
    /// A number drawn afresh for each particle; the same number when both ends agree.
    struct Range {
        float min = 1, max = 1;
        float Pick(Random& random) const;
    };
    struct Burst {
        float time = 0; ///< Into the emission cycle.
        int count = 10;
    };
    struct Particle {
        Vec2 position{0}, velocity{0}; ///< In the simulation space.
        float age = 0, lifetime = 1;
        float rotation = 0, spin = 0; ///< Degrees, degrees a second.
        float startSize = 1, endSize = 1;
    };

    // --- emission
    bool playOnAwake = true;
    float duration = 1; ///< Length of the emission cycle.
    bool looping = true;
    float rate = 10; ///< Particles a second while playing.
    std::vector<Burst> bursts;
    int maxParticles = 100; ///< Births beyond this many alive are dropped.

    // --- each particle
    Range lifetime{1, 1};
    Range speed{1, 1};
    float direction = 90; ///< Degrees in the object's frame: 0 right, 90 up.
    float cone = 30;      ///< Width of the cone of directions, in degrees; 360 for all around.
    float radius = 0;     ///< Births spread over a disc this wide around the object.
    Range startSize{0.2f, 0.2f}, endSize{0.2f, 0.2f};
    Range startRotation{0, 0}, spin{0, 0};
    Color startColor, endColor;
    Vec2 gravity{0}; ///< World units a second squared, in the simulation space.
    float drag = 0;  ///< Share of the speed lost a second.
    Space space = Space::World;

    // --- drawing
    std::string sprite;              ///< The picture by name; or
    const Sprite* picture = nullptr; ///< one given directly, which wins.
    Material material = Material::Sprite;

    /// Starts the emission cycle from its beginning; its first step fires the bursts at 0.
    void Play();
    /// Ends emission; the particles alive live out their lives unless `clear`.
    void Stop(bool clear = false);
    /// Gives birth to `count` particles now (as far as `maxParticles` allows).
    void Emit(int count);
    /// The same, born around a world point instead of the object: one system serves many places.
    void EmitAt(Vec3 world, int count);
    void Clear() { alive_ = 0; }
    bool isPlaying() const { return playing_; }
    /// Emitting or with particles still alive.
    bool IsAlive() const { return playing_ || alive_ > 0; }
    std::span<const Particle> particles() const { return {particles_.data(), alive_}; }

    /// Moves the particles and the emission cycle on; the frame does it after animations.
    void Simulate(float dt);

    void Awake() override;
    void LateUpdate() override { Simulate(time().deltaTime); }
    void Draw(DrawList& list) override;
    bool Visible() const override;

private:
    void Age(float dt);
    void RunCycle(float dt);
    /// Bursts timed after `after` and up to `upTo` in the cycle.
    void FireBursts(float after, float upTo);
    void Spawn(int count, Vec2 origin);
    Vec2 Origin() const;
    void Reserve();
    const Sprite* Picture();

    std::vector<Particle> particles_;
    std::size_t alive_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0; ///< Piece of a particle owed by the rate, carried to the next step.
    const Sprite* looked_ = nullptr;
    std::string lookedName_; ///< The name `looked_` was looked up for.
};

} // namespace pf
