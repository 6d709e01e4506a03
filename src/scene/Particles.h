#pragma once
#include "platform/animation/ParticleSystem.h"

#include <string>

namespace delvari {

/// The looks of a spray of specks, each born somewhere on a disc about its object and flung off in a cone.
struct Specks {
    std::string sprite; ///< None: plain squares.
    float rate = 10;    ///< Specks a second.
    float cone = 360;   ///< Degrees wide, centred upward.
    float radius = 0;   ///< Of the disc they are born on.
    pf::ParticleSystem::Range lifetime, speed, startSize, endSize{0, 0}, spin{0, 0};
    pf::Color from, to; ///< Its colour over a speck's life.
    int sortOrder = 0;
};
/// Specks drawn as they are, playing from the start: the final gem's confetti.
pf::ParticleSystem& AddSpecks(pf::Object& o, const Specks& specks);
/// Specks that glow and twinkle from the start, as long as their object is shown: a gem's sparkle, a
/// potion's or a chest's glint, the super mode's sparks.
pf::ParticleSystem& AddGlint(pf::Object& o, const Specks& specks);
/// Specks that wait to be played: a fuse's sparks, the dust behind a falling rock, bubbles.
pf::ParticleSystem& AddStream(pf::Object& o, const Specks& specks);

/// Bits flung all round at once, when something bursts or is hit; the caller gives them their looks.
struct Burst {
    int count = 10;
    float duration = 1; ///< The system's cycle: the bits live within it.
    pf::ParticleSystem::Range lifetime, speed, startSize, endSize;
};
pf::ParticleSystem& AddBurst(pf::Object& o, const Burst& burst);

} // namespace delvari
