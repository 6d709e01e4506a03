#pragma once
#include "platform/core/Math.h"

#include <string_view>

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
class TutorialHandler;
class UITextUpdater;
class AdManager;
class AnalyticsHandler;

/// The session's components whose values a save writes and a load restores, as the scene wired them into
/// the hub. A save never stands in a default for a part it cannot reach: it writes nothing (`Missing`).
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
    TutorialHandler* tutorial = nullptr;
    UITextUpdater* texts = nullptr;
    AdManager* ads = nullptr;
    AnalyticsHandler* analytics = nullptr;

    static SaveParts Of(const SaveFileHandler& hub);
    /// The name of the first part the hub was not given (or that is gone), or empty when all are there.
    std::string_view Missing() const;

    pf::Object* Pickaxe() const;
    /// The home-base object's position; the camera's stand-in when there is no such object.
    pf::Vec3 HomeBasePosition() const;
    /// Moves the home base (object and the camera's stand-in) to `at`.
    void MoveHomeBase(pf::Vec3 at) const;
    /// The caves of the game, for the lists of one entry a cave.
    int Caves() const;
};

} // namespace delvari
