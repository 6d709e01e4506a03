#pragma once
#include "platform/core/World.h"
#include "platform/physics/Layers.h"
#include "scene/Particles.h"

#include <string>

namespace pf {
class Joystick;
}

namespace delvari {

class SettingsHandler;

// The parts both loops' pickaxes are made of.

/// The light body that a turn swings and rock stops, with its two impact polygons.
void AddPickaxeBody(pf::Object& pickaxe);
/// The drawn pickaxe ("Handle" and "Head") and its two circles: the core, and a trigger about the head.
pf::Object& AddPickaxeSprite(pf::Object& pickaxe);
pf::Object& AddPickaxeLight(pf::Object& parent, const std::string& name, pf::Color color, float size);
/// The layers a pickaxe mines: the ground's and the broken-off pieces'.
pf::LayerMask PickaxeGroundLayers(const pf::World& world);
/// Rock bits flung from a hole, `rockBits` their picture unless the cave has bits of its own; over the
/// ground, falling as they fly.
pf::ParticleSystem& AddRockBits(pf::Object& o, const Burst& burst, const std::string& rockBits);
/// A hit: the hole, rock bits of the cave's kind thrown from it, its sound and a little shake, and a tap of
/// the phone when `settings` let mining vibrate.
pf::Object& BuildMiningHit(pf::World& world, pf::Object* parent, const std::string& rockBits,
                           const pf::Ref<SettingsHandler>& settings);
/// The stick at the bottom left that steers.
pf::Joystick& BuildPickaxeJoystick(pf::Object& canvas);

} // namespace delvari
