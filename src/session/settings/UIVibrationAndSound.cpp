/*
 * Places VibratePhone in the interface system's click hook while the component is enabled, and
 * empties the hook when it is disabled.
 */
#include "session/settings/UIVibrationAndSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/UiSystem.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/settings/SettingsHandler.h"
#include "session/settings/SoundMusicHandler.h"

namespace delvari {

void UIVibrationAndSound::VibratePhone() {
    // The loading panel may be unset, which counts as not loading. Returning here skips both the
    // tap and the sound.
    if (menuScreen->panel_Loading && menuScreen->panel_Loading->activeInHierarchy()) return;
    if (settings->setting_vibrations_UI) LightHaptic(world());
    buttonSounds_source->PlayOneShot(clip_buttonPress);
}

void UIVibrationAndSound::OnEnable() {
    // Taken back as the component is disabled, so it never outlives it.
    pf::UiSystem::Of(world())->clickSound = [this] { VibratePhone(); };
}

void UIVibrationAndSound::OnDisable() { pf::UiSystem::Of(world())->clickSound = nullptr; }

} // namespace delvari
