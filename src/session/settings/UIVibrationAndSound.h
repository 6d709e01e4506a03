#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class AudioSource;
}

namespace delvari {

class MenuScreenActivationDetector;
class SettingsHandler;

/// The answer of every interface button: a click sound and, with the interface haptics on, a light tap.
/// Silent while the loading screen shows.
class UIVibrationAndSound : public pf::Component {
public:
    PF_NEEDS(settings, buttonSounds_source, menuScreen)
    pf::Ref<SettingsHandler> settings;
    pf::Ref<pf::AudioSource> buttonSounds_source;
    std::string clip_buttonPress = "click";
    pf::Ref<MenuScreenActivationDetector> menuScreen;

    void VibratePhone();

    /// Every button's click comes here while this component is enabled.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace delvari
