#pragma once
// The parts of the game whose values a save writes and a load restores, listed once: the class, the save
// hub's reference to it, and the name the scene's builders and the save's code know it by. The hub's
// references, the scene's pointers, the wiring between them and the check that a save reaches every part
// are all made from this list, so that a part added here is wired and checked everywhere. (The gem
// detector is there for the coins flying into the pocket, which a save counts in.)

#define DELVARI_SAVE_HUB_PARTS(X)                                                                            \
    X(GemSpawner, _gemSpawner, gems)                                                                         \
    X(GroundInstantiator, _groundComponent, ground)                                                          \
    X(CoinHandler, _coinHandler, coins)                                                                      \
    X(SkinHandler, _skinHandler, skins)                                                                      \
    X(CameraMover, _camHandler, cameraMover)                                                                 \
    X(CaveHandler, _caveHandler, caves)                                                                      \
    X(UITextUpdater, _textUpdater, texts)                                                                    \
    X(LevelHandler, _levelHandler, levels)                                                                   \
    X(SoundMusicHandler, _soundMusicHandler, sound)                                                          \
    X(MuseumManager, _museumHandler, museum)                                                                 \
    X(SettingsHandler, _settingsHandler, settings)                                                           \
    X(StatisticsHandler, _statistics, stats)                                                                 \
    X(PickaxePropertiesHandler, _pickProperties, properties)                                                 \
    X(TNTHandler, _tntHandler, tnt)                                                                          \
    X(PotionSpawner, _potionSpawner, potions)                                                                \
    X(ToolsBrain, _tools, tools)                                                                             \
    X(ConfirmationHandler_caveUnlock, _confirmationHandlerCavesUnlock, unlocks)                              \
    X(TreasureHuntHandler, _treasureHuntHandler, treasure)                                                   \
    X(DailyMissionController, _missionController, missions)                                                  \
    X(HomeBaseHandler, _homeBaseHandler, homeBase)                                                           \
    X(OxygenHandler, _oxygenHandler, oxygen)                                                                 \
    X(DoubleXPComponent, _doubleXPComponent, doubleXp)                                                       \
    X(DailyStreakTracker, _dailyStreaks, streak)                                                             \
    X(CaveEventManager, _caveEventManager, hazards)                                                          \
    X(SessionHandler, _sessionHandler, session)                                                              \
    X(TutorialHandler, _tutHandler, tutorial)                                                                \
    X(AdManager, _adManager, ads)                                                                            \
    X(AnalyticsHandler, _analyticsHandler, analytics)                                                        \
    X(GemDetector, _gemDetector, gemDetector)

namespace delvari {

#define DELVARI_SAVE_HUB_PART_CLASS(Class, hubField, name) class Class;
DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_CLASS)
#undef DELVARI_SAVE_HUB_PART_CLASS

/// The parts as the scene builds them, by their names: each builder sets its own, and the hub takes them
/// all at once (`SaveFileHandler::Wire`).
struct SaveHubParts {
#define DELVARI_SAVE_HUB_PART_POINTER(Class, hubField, name) Class* name = nullptr;
    DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_POINTER)
#undef DELVARI_SAVE_HUB_PART_POINTER
};

} // namespace delvari
