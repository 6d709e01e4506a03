/*
 * Draws one of the listed tracks at random, sets it up as looping music and starts it unless the
 * music volume is zero.
 */
#include "classic/RandomTrackPlayer.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace delvari::classic {

void RandomTrackPlayer::AssignRandomTrack() {
    if (tracks.empty()) {
        log().Warning("RandomTrackPlayer: No tracks assigned.");
        return;
    }
    // The integer Range has to leave out its upper end here, since size() is one past the last
    // index.
    audioSource->clip = tracks[static_cast<std::size_t>(random().Range(0, static_cast<int>(tracks.size())))];
    audioSource->group = pf::AudioGroup::Music;
    audioSource->loop = true;
    audioSource->volume = trackVolume;
    auto* audio = pf::Audio::Of(world());
    if (audio && audio->volume(pf::AudioGroup::Music) == 0) return;
    audioSource->Play();
}

void RandomTrackPlayer::Pause() { audioSource->SetPaused(true); }

void RandomTrackPlayer::Resume() { audioSource->SetPaused(false); }

} // namespace delvari::classic
