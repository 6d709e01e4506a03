/*
 * Keeps five switches in the setting_ fields and passes each change on. A toggle flips its field
 * first, then gives the new value to the pictures and, for the camera shake and the tools, to the
 * component that acts on it. The haptic methods read their fields at the moment of the tap, so
 * those toggles have nothing more to hand over. Update polls the TNT to keep the removal button
 * and its text current.
 */
#include "session/settings/SettingsHandler.h"

#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/BrkCameraShake.h"
#include "session/settings/SoundMusicHandler.h"
#include "session/shop/ToolsBrain.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tnt/TNTHandler.h"

namespace delvari {

void SettingsHandler::UiHaptic() const {
    if (setting_vibrations_UI) LightHaptic(world());
}

void SettingsHandler::MiningHaptic() const {
    if (setting_vibrations_Mining) LightHaptic(world());
}

void SettingsHandler::ShowSwitch(const pf::Ref<pf::Object>& on, const pf::Ref<pf::Object>& off, bool value) {
    on->SetActive(value);
    off->SetActive(!value);
}

void SettingsHandler::ApplyCameraShake() { cameraShaker->SetEnabled(setting_cameraShake); }

// Needed after the setting_ fields are written directly, since only the toggles redraw by
// themselves. It changes no setting, so a second call leaves the same picture.
void SettingsHandler::ShowAll() {
    ShowSwitch(checkbox_on_cameraShake, checkbox_off_cameraShake, setting_cameraShake);
    ShowSwitch(checkbox_on_vibrations_Mining, checkbox_off_vibrations_Mining, setting_vibrations_Mining);
    ShowSwitch(checkbox_on_vibrations_UI, checkbox_off_vibrations_UI, setting_vibrations_UI);
    ShowSwitch(checkbox_on_showTools, checkbox_off_showTools, setting_showTools);
    ShowSwitch(checkbox_on_autosave, checkbox_off_autosave, setting_autosave);
    ApplyCameraShake();
}

void SettingsHandler::ToggleCameraShake() {
    setting_cameraShake = !setting_cameraShake;
    ApplyCameraShake();
    ShowSwitch(checkbox_on_cameraShake, checkbox_off_cameraShake, setting_cameraShake);
}

void SettingsHandler::ToggleVibrationsMining() {
    setting_vibrations_Mining = !setting_vibrations_Mining;
    ShowSwitch(checkbox_on_vibrations_Mining, checkbox_off_vibrations_Mining, setting_vibrations_Mining);
}

void SettingsHandler::ToggleVibrationsUI() {
    setting_vibrations_UI = !setting_vibrations_UI;
    ShowSwitch(checkbox_on_vibrations_UI, checkbox_off_vibrations_UI, setting_vibrations_UI);
}

void SettingsHandler::ToggleShowTools() {
    setting_showTools = !setting_showTools;
    ShowSwitch(checkbox_on_showTools, checkbox_off_showTools, setting_showTools);
    // The tools keep their own copy of this switch, so it is written before their display is
    // refreshed.
    toolsComponent->setting_showTools = setting_showTools;
    toolsComponent->UpdateToolUI();
}

void SettingsHandler::ToggleAutosave() {
    setting_autosave = !setting_autosave;
    ShowSwitch(checkbox_on_autosave, checkbox_off_autosave, setting_autosave);
}

void SettingsHandler::ManualSave() { StartRoutine(sessionHandler->ManualSaveProgress()); }

void SettingsHandler::PressedDebugInfoButton() {
    // Counts before comparing: presses 1 to 9 return here, the tenth goes on. The count then
    // restarts at 0, so another copy takes ten more presses.
    if (++pressedDebugInfoTimes < debugCopyPresses) return;
    pressedDebugInfoTimes = 0;
    auto* services = pf::ServiceHub::Of(world());
    // With no clipboard nothing is copied, yet the ten presses are spent.
    if (services && services->clipboard) services->clipboard->SetText(stats->debugStatsText->text());
}

void SettingsHandler::Update() {
    const bool active = tntComponent->tntIsActive;
    removeTNT_Button->interactable = active;
    removeTNT_text->SetText(active ? "Remove active TNT (full refund)" : "No active TNT found");
}

} // namespace delvari
