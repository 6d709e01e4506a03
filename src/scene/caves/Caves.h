#pragma once
#include "platform/core/World.h"

namespace delvari {

class CaveEventManager;
class NotificationManager;
class SkinHandler;
namespace classic {
class GemSpawning;
} // namespace classic

/// Gives the skin handler the three looks of each of the fourteen caves: its rock, its tunnel wall and
/// the bits a hit throws.
void BuildCaveLooks(SkinHandler& skins);

/// The hazard scheduler and the templates of the twelve hazards, their shots and the mini TNT's blast,
/// on `holder`, outside both loops: hazards saved in a cave of the mine come back with it.
CaveEventManager& BuildCaveEvents(pf::World& world, pf::Object& holder);

/// Lets a classic run bring hazards and lets them hurt its pickaxe: the scheduler follows the run's cave
/// through `gemSpawning` and creates the hazards in the loop of `pickaxe`, which takes damage (and
/// disarms laser gems) by touch.
void BuildHazards(CaveEventManager& events, classic::GemSpawning& gemSpawning, pf::Object& pickaxe,
                  NotificationManager* notifications);

} // namespace delvari
