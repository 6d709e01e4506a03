#pragma once
#include "platform/core/World.h"

namespace delvari {

class CaveEventManager;
class GemSpawning;
class NotificationManager;
class SkinHandler;

/// Gives the skin handler the three looks of each of the fourteen caves: its rock, its tunnel wall and
/// the bits a hit throws.
void BuildCaveLooks(SkinHandler& skins);

/// The hazard scheduler and the templates of the twelve hazards, their shots and the mini TNT's blast,
/// on `holder`, outside both loops: hazards saved in a cave come back with it in either.
CaveEventManager& BuildCaveEvents(pf::World& world, pf::Object& holder);

/// Creates the hazards from now on in the loop under `loopRoot`, where its pickaxe can meet them: the
/// session's at start-up, the classic run's once it is built.
void PlaceHazardsIn(CaveEventManager& events, pf::Object& loopRoot);

/// Lets a classic run bring hazards and lets them hurt its pickaxe: the scheduler follows the run's cave
/// through `gemSpawning`, and `pickaxe` takes damage (and disarms laser gems) by touch.
void BuildHazards(CaveEventManager& events, GemSpawning& gemSpawning, pf::Object& pickaxe,
                  NotificationManager* notifications);

/// The part of the hazards any pickaxe has: it disarms laser gems by touch, and takes damage during a
/// classic run.
void AddHazardDetector(pf::Object& pickaxe, NotificationManager* notifications);

} // namespace delvari
