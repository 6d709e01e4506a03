#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace pf {
class AudioSource;
}

namespace delvari {

/// Sets the volume of every audio source of its object from the game's volumes, louder by `amplifier`
/// where `amplifiedSound` is set. The game's volumes reach the sources through the engine's groups, which
/// the volumes' handler sets; a source keeps only its group and its own gain.
class SoundVolumeControl : public pf::Component {
public:
    bool amplifiedSound = false;
    float amplifier = 0;
    bool isMusic = false;

    void UpdateAllVolumes();
    void OnEnable() override;

private:
    std::vector<pf::Ref<pf::AudioSource>> _audioSources;
};

} // namespace delvari
