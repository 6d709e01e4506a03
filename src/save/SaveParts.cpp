/*
 * Carries the references to the session's components between the hub and a SaveParts, and reaches
 * through them for a few values. Of(), Missing() and Wire() expand the same DELVARI_SAVE_HUB_PARTS
 * list, so a part added there is fetched, checked and wired alike. The accessors follow the
 * references unchecked, so Missing() has to come back empty before they are used.
 */
#include "save/SaveParts.h"

#include "caves/CaveHandler.h"
#include "caves/CaveUnlock.h"
#include "caves/SkinHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "save/SessionSnapshot.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/services/AdManager.h"
#include "session/services/AnalyticsHandler.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

// The pointers are copied as they stand at this moment; a SaveParts taken before a Wire() does not
// see what that call changes.
SaveParts SaveParts::Of(const SaveFileHandler& hub) {
    SaveParts parts;
#define DELVARI_SAVE_HUB_PART_OF(Class, hubField, name) parts.name = hub.hubField.get();
    DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_OF)
#undef DELVARI_SAVE_HUB_PART_OF
    return parts;
}

// Tests the parts in the list's order and stops at the first null one. The name is a string
// literal made from the class, so the view stays valid after this object is gone.
std::string_view SaveParts::Missing() const {
#define DELVARI_SAVE_HUB_PART_MISSING(Class, hubField, name)                                                 \
    if (!name) return #Class;
    DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_MISSING)
#undef DELVARI_SAVE_HUB_PART_MISSING
    return {};
}

// The loading bar is followed for its object at the end, so loading.bar must not be null.
void SaveFileHandler::Wire(const SaveHubParts& parts, const LoadingScreenParts& loading) {
#define DELVARI_SAVE_HUB_PART_WIRE(Class, hubField, name) hubField = parts.name;
    DELVARI_SAVE_HUB_PARTS(DELVARI_SAVE_HUB_PART_WIRE)
#undef DELVARI_SAVE_HUB_PART_WIRE
    loadingScreen = loading.screen;
    loadingScreen_text = loading.text;
    loadingProgressSlider = loading.bar;
    loading_banner = loading.banner;
    loading_progressBar = &loading.bar->object();
}

pf::Object* SaveParts::Pickaxe() const { return cameraMover->pickaxe.get(); }

pf::Vec3 SaveParts::HomeBasePosition() const { return homeBase->homeBase_byCave->position(); }

// Both positions are written together: HomeBasePosition() and the save's cutoff read the object,
// while the camera keeps a copy of its own that would otherwise stay behind.
void SaveParts::MoveHomeBase(pf::Vec3 at) const {
    homeBase->homeBase_byCave->SetPosition(at);
    cameraMover->homeBasePosition = at;
}

int SaveParts::Caves() const {
    // The hub counts the caves as it wakes; before that a save reads a fresh game's number.
    return caves->totalCaves > 0 ? caves->totalCaves : SessionSnapshot::freshCaves;
}

} // namespace delvari
