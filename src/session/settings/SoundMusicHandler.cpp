/*
 * Passes the two volumes to the engine's sound groups and taps the phone. Both functions do
 * nothing when the world lacks the engine part they need.
 */
#include "session/settings/SoundMusicHandler.h"

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"

namespace delvari {

// A changed volume field is heard only after this runs.
void SoundMusicHandler::Apply() {
    if (auto* audio = pf::Audio::Of(world())) {
        audio->SetVolume(pf::AudioGroup::Music, volume_Music);
        audio->SetVolume(pf::AudioGroup::Sounds, volume_Sounds);
    }
}

void LightHaptic(pf::World& world) {
    if (auto* services = pf::ServiceHub::Of(world); services && services->haptics)
        services->haptics->LightImpact();
}

} // namespace delvari
