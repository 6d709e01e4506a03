#pragma once
#include "platform/core/Math.h"

namespace pf {
class Object;
}

namespace delvari {

class CameraMover;
class CaveEventManager;
class CaveHandler;
class ConfirmationHandler_caveUnlock;
class CoinHandler;
class DailyMissionController;
class DailyStreakTracker;
class DoubleXPComponent;
class GemDetector;
class GemSpawner;
class GroundInstantiator;
class HomeBaseHandler;
class LevelHandler;
class MuseumManager;
class OxygenHandler;
class PickaxePropertiesHandler;
class PotionSpawner;
class SaveFileHandler;
class SessionHandler;
class SettingsHandler;
class SoundMusicHandler;
class StatisticsHandler;
class TNTHandler;
class ToolsBrain;
class TreasureHuntHandler;

/// The session's components whose values a save writes and a load restores, found in the running scene.
/// Any of them may be missing (a test scene, a stage being torn down); its values are then left alone.
struct SaveParts {
    CaveHandler* caves = nullptr;
    GroundInstantiator* ground = nullptr;
    GemSpawner* spawner = nullptr;
    GemDetector* gemDetector = nullptr;
    CameraMover* camera = nullptr;
    HomeBaseHandler* homeBase = nullptr;
    CoinHandler* coins = nullptr;
    OxygenHandler* oxygen = nullptr;
    LevelHandler* levels = nullptr;
    PickaxePropertiesHandler* properties = nullptr;
    SessionHandler* session = nullptr;
    ToolsBrain* tools = nullptr;
    TNTHandler* tnt = nullptr;
    StatisticsHandler* statistics = nullptr;
    MuseumManager* museum = nullptr;
    DailyMissionController* missions = nullptr;
    DailyStreakTracker* streak = nullptr;
    PotionSpawner* potions = nullptr;
    DoubleXPComponent* doubleXP = nullptr;
    TreasureHuntHandler* treasure = nullptr;
    CaveEventManager* hazards = nullptr;
    ConfirmationHandler_caveUnlock* unlocks = nullptr;
    SettingsHandler* settings = nullptr;
    SoundMusicHandler* sound = nullptr;

    static SaveParts Of(const SaveFileHandler& hub);

    pf::Object* Pickaxe() const;
    /// The home-base object's position; the camera's stand-in when there is no such object.
    pf::Vec3 HomeBasePosition() const;
    /// Moves the home base (object and the camera's stand-in) to `at`.
    void MoveHomeBase(pf::Vec3 at) const;
    /// The caves of the game, for the lists of one entry a cave.
    int Caves() const;
};

} // namespace delvari
