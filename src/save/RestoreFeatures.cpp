// The loading states' part for the shop, the TNT, the statistics, the museum, the missions and the streak.
#include "caves/CaveUnlock.h"
#include "platform/core/World.h"
#include "platform/storage/References.h"
#include "save/Restore.h"
#include "save/SaveFeatures.h"
#include "save/SaveFileHandler.h"
#include "save/SaveParts.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/LocalDay.h"
#include "session/museum/MuseumManager.h"
#include "session/services/Links.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"

#include <fmt/format.h>

namespace delvari {
namespace {

using enum LoadingState;

// Replaces the whole list instead of merging, so tools set up in the scene don't stay beside the
// saved ones. The path index is built once for all the tools, and the display is refreshed once at
// the end.
void RestoreTools(ToolsBrain& brain, const std::vector<SavedTool>& saved) {
    const pf::References names = pf::ScenePaths(brain.world());
    brain.tools.clear();
    for (const SavedTool& tool : saved)
        brain.tools.push_back(RestoreTool(tool, names));
    brain.UpdateToolUI();
}

} // namespace

// Handles the features in a fixed order within a state: bonuses and caves go first, because later
// steps of the same call read what they restored.
void SessionRestore::ApplyFeatures(LoadingState state, SaveFileHandler& hub, bool caveChange) const {
    const SaveParts parts = SaveParts::Of(hub);
    // The lambda turns a statistic's index into its key's name, which lets RestoreStatistics tell
    // a statistic missing from the file from one saved as zero.
    if (state == player)
        RestoreStatistics(
            values_.statistics, [this](std::size_t i) { return Has(StatisticKeys()[i].name); }, parts.stats,
            parts.Caves());
    ApplyBonuses(state, parts);
    ApplyCaves(state, parts);
    // The pool is built once a launch, around a cave open as just restored; a cave change keeps the cave
    // its missions were built for.
    if (state == caveData && !caveChange) parts.missions->InitializePool(parts.unlocks->cavesUnlocked);
    if (state == progress) {
        if (Has("lastLoginDate")) parts.streak->lastLoginDate = values_.lastLoginDate;
        if (Has("currentStreak")) parts.streak->currentStreak = values_.currentStreak;
        // Follows the saved date and count, so the update works on the restored streak. A cave
        // change is no new login and leaves it alone.
        if (!caveChange) parts.streak->UpdateStreak(true);
        // A saved empty list empties the tools, while a missing key keeps those the scene came
        // with.
        if (Has("tools")) RestoreTools(*parts.tools, values_.tools);
        ApplyMissions(parts);
        if (Has("collectedItems")) parts.museum->collectedItems = values_.collectedItems;
    }
    if (state == musicVolume && Has("volume_Music")) {
        parts.sound->volume_Music = values_.volume_Music;
        parts.sound->Apply();
    }
    if (state == settings) ApplySettings(parts);
    if (state == pickaxeTurn && Has("shownRatingPanel"))
        RatePanel::shownRatingPanel = values_.shownRatingPanel;
    // Restores the flag alone. The TNT itself appears when LoadingPercentage closes the loading
    // screen, by which time the pickaxe has its place.
    if (state == pickaxePlace && Has("tntIsActive")) parts.tnt->tntIsActive = values_.tntIsActive;
}

// A setting found in the file is stored and its pair of checkboxes is switched to match; one that
// is missing keeps both its value and its checkboxes. A new setting needs both steps, or the panel
// would show something other than what is in force.
void SessionRestore::ApplySettings(const SaveParts& parts) const {
    if (Has("volume_Sounds")) {
        parts.sound->volume_Sounds = values_.volume_Sounds;
        parts.sound->Apply();
    }
    SettingsHandler* s = parts.settings;
    const SessionSnapshot& v = values_;
    if (Has("setting_cameraShake")) {
        s->setting_cameraShake = v.setting_cameraShake;
        SettingsHandler::ShowSwitch(s->checkbox_on_cameraShake, s->checkbox_off_cameraShake,
                                    v.setting_cameraShake);
        // Storing the value is not enough for this one; it has to be applied as well.
        s->ApplyCameraShake();
    }
    if (Has("setting_vibrations_UI")) {
        s->setting_vibrations_UI = v.setting_vibrations_UI;
        SettingsHandler::ShowSwitch(s->checkbox_on_vibrations_UI, s->checkbox_off_vibrations_UI,
                                    v.setting_vibrations_UI);
    }
    if (Has("setting_vibrations_Mining")) {
        s->setting_vibrations_Mining = v.setting_vibrations_Mining;
        SettingsHandler::ShowSwitch(s->checkbox_on_vibrations_Mining, s->checkbox_off_vibrations_Mining,
                                    v.setting_vibrations_Mining);
    }
    if (Has("setting_showTools")) {
        s->setting_showTools = v.setting_showTools;
        SettingsHandler::ShowSwitch(s->checkbox_on_showTools, s->checkbox_off_showTools, v.setting_showTools);
        // The tools component keeps its own copy of the setting. Both copies must be set, and this
        // one before UpdateToolUI, which redraws the tools.
        s->toolsComponent->setting_showTools = v.setting_showTools;
        s->toolsComponent->UpdateToolUI();
    }
    if (Has("setting_autosave")) {
        s->setting_autosave = v.setting_autosave;
        SettingsHandler::ShowSwitch(s->checkbox_on_autosave, s->checkbox_off_autosave, v.setting_autosave);
    }
}

void SessionRestore::ApplyMissions(const SaveParts& parts) const {
    DailyMissionController* controller = parts.missions;
    DailyMissionManager* manager = controller->missionManager();
    const pf::WallTime now = controller->world().clock().Now();
    // The slots are the day's: a save from another day gets a new draw.
    if (Has("lastSessionDateTime") &&
        LocalDay::StartOf(values_.lastSessionDateTime) == LocalDay::StartOf(now)) {
        for (int slot = 0; slot < SessionSnapshot::missionSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            // Titles are saved under one key for each slot, such as "MissionTitle_0". A slot
            // without its key is passed over and the others still load.
            if (Has(fmt::format("MissionTitle_{}", slot)))
                manager->LoadMission(slot, values_.missionTitles[i], values_.missionsCompleted[i]);
        }
    } else {
        manager->SelectDailyMissions();
    }
    if (Has("canRefreshMission")) controller->canRefreshMission = values_.canRefreshMission;
    // Assigning the range replaces the whole list, so nothing from before the load stays in it.
    if (Has("recentMissionIndices"))
        manager->recentMissionIndices.assign(values_.recentMissionIndices.begin(),
                                             values_.recentMissionIndices.end());
    if (Has("nextResetTime")) manager->nextResetTime = values_.nextResetTime;
}

} // namespace delvari
