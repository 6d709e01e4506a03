#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace delvari {

class SettingsHandler;

/// Plays one of several clips, chosen at random, on its object's audio source as the object appears, with
/// a light tap of the phone just after the sound starts while "Vibrate when mining" is on. The source
/// itself does not play on waking: it has no clip until this one gives it one.
class PlayRandomSound : public pf::Component {
public:
    PF_NEEDS(settings)
    static constexpr float hapticDelay = 0.06f;
    std::vector<std::string> audioClips;
    /// Whose mining switch the tap follows.
    pf::Ref<SettingsHandler> settings;

    void Start() override;
    void Update() override;

private:
    pf::Routine Tap();
    bool hasVibrated = false;
};

} // namespace delvari
