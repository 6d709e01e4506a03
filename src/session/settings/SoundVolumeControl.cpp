#include "session/settings/SoundVolumeControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "session/settings/SoundMusicHandler.h"

namespace delvari {

void SoundVolumeControl::OnEnable() {
    _soundMusicHandler = world().FindComponent<SoundMusicHandler>();
    _audioSources.clear();
    for (auto* source : object().GetAll<pf::AudioSource>())
        _audioSources.emplace_back(source);
    UpdateAllVolumes();
}

void SoundVolumeControl::UpdateAllVolumes() {
    if (!_soundMusicHandler) return;
    // The engine's group volume carries the game's volume, so the source keeps only its own gain; the
    // engine stops an amplified sound at full scale rather than let it clip.
    const float gain = amplifiedSound ? amplifier : 1;
    for (auto& source : _audioSources)
        if (source) {
            if (isMusic) source->group = pf::AudioGroup::Music;
            source->SetVolume(gain);
            source->SetEnabled(true);
        }
}

} // namespace delvari
