#include "session/settings/SoundVolumeControl.h"

#include "platform/audio/AudioSource.h"

namespace delvari {

void SoundVolumeControl::OnEnable() {
    _audioSources.clear();
    for (auto* source : object().GetAll<pf::AudioSource>())
        _audioSources.emplace_back(source);
    UpdateAllVolumes();
}

void SoundVolumeControl::UpdateAllVolumes() {
    // The engine stops an amplified sound at full scale rather than let it clip.
    const float gain = amplifiedSound ? amplifier : 1;
    for (auto& source : _audioSources)
        if (source) {
            if (isMusic) source->group = pf::AudioGroup::Music;
            source->SetVolume(gain);
            source->SetEnabled(true);
        }
}

} // namespace delvari
