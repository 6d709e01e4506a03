#pragma once
#include "platform/core/Component.h"

namespace pf {
class Button;
class Label;
} // namespace pf

namespace delvari {

class BrkCameraShake;
class SessionHandler;
class StatisticsHandler;
class TNTHandler;
class ToolsBrain;

/// The settings menu: five switches, the manual save, the removal of an active TNT and, after ten presses
/// of a hidden button, a copy of the debug report. Each switch shows its state by a pair of pictures, the
/// "on" one exactly while it is on.
class SettingsHandler : public pf::Component {
public:
    PF_NEEDS(cameraShaker, tntComponent, toolsComponent, sessionHandler, stats, checkbox_on_cameraShake,
             checkbox_off_cameraShake, checkbox_on_vibrations_Mining, checkbox_off_vibrations_Mining,
             checkbox_on_vibrations_UI, checkbox_off_vibrations_UI, removeTNT_Button, removeTNT_text,
             checkbox_on_showTools, checkbox_off_showTools, checkbox_on_autosave, checkbox_off_autosave)
    static constexpr int debugCopyPresses = 10;

    pf::Ref<BrkCameraShake> cameraShaker;
    pf::Ref<TNTHandler> tntComponent;
    pf::Ref<ToolsBrain> toolsComponent;
    pf::Ref<SessionHandler> sessionHandler;
    pf::Ref<StatisticsHandler> stats;
    bool setting_cameraShake = true;
    pf::Ref<pf::Object> checkbox_on_cameraShake, checkbox_off_cameraShake;
    bool setting_vibrations_Mining = true;
    pf::Ref<pf::Object> checkbox_on_vibrations_Mining, checkbox_off_vibrations_Mining;
    bool setting_vibrations_UI = true;
    pf::Ref<pf::Object> checkbox_on_vibrations_UI, checkbox_off_vibrations_UI;
    pf::Ref<pf::Button> removeTNT_Button;
    pf::Ref<pf::Label> removeTNT_text;
    bool setting_showTools = true;
    pf::Ref<pf::Object> checkbox_on_showTools, checkbox_off_showTools;
    bool setting_autosave = true;
    pf::Ref<pf::Object> checkbox_on_autosave, checkbox_off_autosave;

    void ToggleCameraShake();
    void ToggleVibrationsMining();
    void ToggleVibrationsUI();
    void ToggleShowTools();
    void ToggleAutosave();
    void ManualSave();
    void PressedDebugInfoButton();
    void ResetDebugInfoCount() { pressedDebugInfoTimes = 0; }
    int debugInfoPresses() const { return pressedDebugInfoTimes; }

    /// Shows the pictures of every switch, and the camera shake, as the settings stand.
    void ShowAll();
    /// Shows one switch's pair of pictures.
    static void ShowSwitch(const pf::Ref<pf::Object>& on, const pf::Ref<pf::Object>& off, bool value);
    void ApplyCameraShake();
    /// A light tap for an interface moment (a landing coin), when the interface haptics are on.
    void UiHaptic() const;
    /// A light tap for a mining moment (a placement cancelled, a blast), when the mining haptics are on.
    void MiningHaptic() const;

    void Update() override;

private:
    int pressedDebugInfoTimes = 0;
};

} // namespace delvari
