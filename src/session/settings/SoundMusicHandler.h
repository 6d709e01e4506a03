#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// The game's two volumes, on the object tagged "VolumeComp". The settings' sliders set them; the saves
/// keep them. The engine's group volumes follow them, so that every sound and piece of music answers at once.
class SoundMusicHandler : public pf::Component {
public:
    static constexpr const char* tag = "VolumeComp";
    float volume_Music = 0;
    float volume_Sounds = 0;

    /// Hands both volumes to the engine.
    void Apply();
    void Awake() override { Apply(); }
};

/// A light tap of the phone's rumble, where there is one.
void LightHaptic(pf::World& world);

} // namespace delvari
