/*
 * Fills the feature part of a session snapshot from the live game components, one field at a time.
 * Lists, flags and settings go over as plain values, while a shop tool's links to scene objects
 * are swapped for names, since a pointer means nothing in the next run of the game. SaveTool and
 * RestoreTool mirror each other through NameOf and Named, so a field added to one needs its
 * counterpart in the other.
 */
#include "save/SaveFeatures.h"

#include "platform/core/World.h"
#include "platform/storage/References.h"
#include "platform/ui/Label.h"
#include "save/SaveParts.h"
#include "save/SavedValues.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/potions/PotionSpawner.h"
#include "session/services/Links.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

std::string NameOf(const pf::Object* object, const pf::References& names) {
    return object ? names.nameOf(*object) : std::string();
}

pf::Object* Named(const std::string& name, const pf::References& names) {
    // Undoes NameOf: a null object was stored as the empty string, so an empty name comes back as
    // null without a search.
    return name.empty() ? nullptr : names.find(name);
}

void CopyTools(const ToolsBrain& brain, SessionSnapshot& into) {
    const pf::References names = pf::ScenePaths(brain.world());
    // The snapshot may already hold tools; without the clear, a second copy would append the whole
    // list again.
    into.tools.clear();
    for (const auto& tool : brain.tools)
        into.tools.push_back(SaveTool(tool, names));
}

void CopyMissions(const DailyMissionController& controller, SessionSnapshot& into) {
    into.canRefreshMission = controller.canRefreshMission;
    const DailyMissionManager* manager = controller.missionManager();
    for (int slot = 0; slot < SessionSnapshot::missionSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        into.missionTitles[i] = manager->GetMissionDetails(slot).first;
        into.missionsCompleted[i] = manager->IsMissionCompleted(slot);
    }
    into.recentMissionIndices.assign(manager->recentMissionIndices.begin(),
                                     manager->recentMissionIndices.end());
    into.nextResetTime = manager->nextResetTime;
}

} // namespace

SavedTool SaveTool(const ToolsBrain::Tool& tool, const pf::References& names) {
    // The label is a component rather than a scene object, so its owning object is named here, and
    // RestoreTool asks that object for its pf::Label again.
    const pf::Object* priceText = tool.toolPriceText ? &tool.toolPriceText->object() : nullptr;
    // The values fill SavedTool by position. The last four are all strings, so swapping two of
    // them would still compile and give a tool the wrong widget.
    return {tool.name,
            tool.isBought,
            tool.price,
            tool.isConsumable,
            tool.isEquipped,
            NameOf(tool.checkbox_On.get(), names),
            NameOf(tool.checkbox_Off.get(), names),
            NameOf(tool.priceTag.get(), names),
            NameOf(priceText, names)};
}

ToolsBrain::Tool RestoreTool(const SavedTool& saved, const pf::References& names) {
    ToolsBrain::Tool tool;
    tool.name = saved.name;
    tool.isBought = saved.isBought;
    tool.price = saved.price;
    tool.isConsumable = saved.isConsumable;
    tool.isEquipped = saved.isEquipped;
    tool.checkbox_On = Named(saved.checkbox_On, names);
    tool.checkbox_Off = Named(saved.checkbox_Off, names);
    tool.priceTag = Named(saved.priceTag, names);
    // With no object under that name, the label reference stays as the new tool has it, instead of
    // Get being called through null.
    if (pf::Object* text = Named(saved.toolPriceText, names)) tool.toolPriceText = text->Get<pf::Label>();
    return tool;
}

// The parts are dereferenced unchecked, so the caller must know that they are all wired, as
// SaveFileHandler::MayWrite finds out through SaveParts::Missing.
void CopyFeatureValues(const SaveParts& parts, SessionSnapshot& into) {
    into.statistics = CopyStatistics(parts.stats, parts.Caves());
    into.collectedItems = parts.museum->collectedItems;
    CopyTools(*parts.tools, into);
    CopyMissions(*parts.missions, into);
    into.currentStreak = parts.streak->currentStreak;
    into.lastLoginDate = parts.streak->lastLoginDate;
    into.tntIsActive = parts.tnt->tntIsActive;
    saved::PotionValues(*parts.potions, into, saved::Take);
    saved::DoubleXPValues(*parts.doubleXp, into, saved::Take);
    saved::HuntValues(*parts.treasure, into, saved::Take);
    into.volume_Music = parts.sound->volume_Music;
    into.volume_Sounds = parts.sound->volume_Sounds;
    const SettingsHandler& s = *parts.settings;
    into.setting_cameraShake = s.setting_cameraShake;
    into.setting_showTools = s.setting_showTools;
    into.setting_autosave = s.setting_autosave;
    into.setting_vibrations_UI = s.setting_vibrations_UI;
    into.setting_vibrations_Mining = s.setting_vibrations_Mining;
    into.shownRatingPanel = RatePanel::shownRatingPanel;
}

} // namespace delvari
