#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace pf {
class AudioSource;
}

namespace delvari {

class SoundMusicHandler;

/// Sets the volume of every audio source of its object from the game's volumes, louder by `amplifier`
/// where `amplifiedSound` is set.
class SoundVolumeControl : public pf::Component {
public:
    bool amplifiedSound = false;
    float amplifier = 0;
    bool isMusic = false;

    void UpdateAllVolumes();
    void OnEnable() override;

private:
    pf::Ref<SoundMusicHandler> _soundMusicHandler;
    std::vector<pf::Ref<pf::AudioSource>> _audioSources;
};

} // namespace delvari
