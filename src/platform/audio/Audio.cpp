/*
 * Keeps account of what plays and passes each change on to one mixer: the device's, a recording
 * one or a null one. Sounds are voices in a list; music has one slot for the current track and one
 * for a track set aside while its stage is suspended. Volumes and holds are worked out here, from
 * the sound, its group, its owner's stage and the application's pause. OnEndOfFrame has to run
 * each frame: it drops ended voices and starts a track that was waiting for the last one to fade.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace pf {

Audio::Audio(const std::filesystem::path& clips, bool silent, Log* log) : clips_(clips), silent_(silent) {
    // ownLog_ is declared before mixer_, so it is destroyed after the mixer that was given it.
    Log& out = log ? *log : ownLog_;
    if (silent) {
        auto recording = std::make_unique<RecordingMixer>(clips, out);
        // A plain pointer into what mixer_ owns; it stays good because mixer_ is set nowhere but
        // in this constructor.
        recording_ = recording.get();
        mixer_ = std::move(recording);
        return;
    }
    std::string whyNot;
    mixer_ = OpenDeviceMixer(clips, out, whyNot);
    if (!mixer_) {
        out.Info("No sound device ({}); the game runs silent", whyNot);
        mixer_ = std::make_unique<NullMixer>();
        silent_ = true;
    }
}

// Defined here because the header just declares Mixer, and deleting it needs the full type.
Audio::~Audio() = default;

void Audio::SetVolume(AudioGroup group, float volume) {
    volumes_[Index(group)] = std::clamp(volume, 0.0f, 1.0f);
    for (auto& voice : voices_)
        if (voice.sound.group == group) mixer_->SetVolume(voice.id, FinalVolume(voice.sound));
    // A track not yet started is passed over, since the mixer may still be fading out the one
    // before it. StepTrack works out the volume afresh when it starts.
    if (group == AudioGroup::Music && track_ && track_->started)
        mixer_->SetTrackVolume(FinalVolume(track_->sound));
}

bool Audio::Preload(const std::string& clip) { return mixer_->Load(clip); }

// Null for 0 or an id no longer kept. The pointer goes into voices_ or a track slot, so it must
// not be held across a call that changes them.
Audio::Voice* Audio::Find(VoiceId voice) {
    if (voice == 0) return nullptr;
    if (track_ && track_->id == voice) return &*track_;
    if (waitingTrack_ && waitingTrack_->id == voice) return &*waitingTrack_;
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void Audio::SetVoiceVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    // No upper limit here: a gain of 2 in a group at 0.3 plays at 0.6, and at 0.8 FinalVolume cuts
    // 1.6 down to 1.
    v->sound.volume = std::max(volume, 0.0f);
    if (v == (waitingTrack_ ? &*waitingTrack_ : nullptr)) return; // taken up as it comes back
    if (v == (track_ ? &*track_ : nullptr)) {
        if (v->started) mixer_->SetTrackVolume(FinalVolume(v->sound));
    } else {
        mixer_->SetVolume(voice, FinalVolume(v->sound));
    }
}

void Audio::SetVoicePaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) {
        v->paused = paused;
        HoldOrRelease();
    }
}

float Audio::ClipLength(const std::string& clip) const {
    auto file = ClipFile(clips_, clip);
    return file.empty() ? 0.0f : ClipSeconds(file);
}

VoiceId Audio::Play(const Sound& sound, Component* owner) {
    Voice voice{nextId_, sound, owner};
    if (!mixer_->Start(voice.id, sound, FinalVolume(sound))) return 0;
    ++nextId_;
    // A sound begun while something holds it is paused at once and waits for HoldOrRelease.
    if (Held(voice)) mixer_->SetPaused(voice.id, true);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

VoiceId Audio::PlayMusic(const std::string& clip, float volume, Component* owner) {
    Voice track{nextId_++, Sound{clip, volume, 1, true, AudioGroup::Music}, owner, false};
    if (track_ && track_->started && track_->sound.clip == clip && mixer_->TrackPlaying()) {
        // The same piece plays on under its new volume and owner.
        track.started = true;
        // The track now answers to the new id; calls with the old one no longer find it.
        track_ = std::move(track);
        mixer_->SetTrackVolume(FinalVolume(track_->sound));
        mixer_->SetTrackPaused(Held(*track_));
        return track_->id;
    }
    // Loaded before anything is touched, so a missing clip leaves the current music playing.
    if (!mixer_->LoadTrack(clip)) return 0;
    // Must come before the fade and before track_ is overwritten, as it reads the old track's
    // position and moves it aside.
    KeepIfWaiting();
    if (mixer_->TrackPlaying()) mixer_->FadeOutTrack(musicFade);
    track_ = std::move(track);
    // Starts the track now if the mixer is free. A failed start empties track_, hence the check on
    // return.
    StepTrack();
    return track_ ? track_->id : 0;
}

void Audio::StopMusic() {
    if (!track_) return;
    if (track_->started) mixer_->FadeOutTrack(musicFade);
    track_.reset();
}

// Takes the track one step on: a started one is dropped when it has ended, an unstarted one stays
// until the mixer is free and then starts or is dropped.
void Audio::StepTrack() {
    if (!track_) return;
    if (track_->started) {
        if (!mixer_->TrackPlaying()) track_.reset(); // the device let it go
        return;
    }
    if (mixer_->TrackPlaying()) return; // the last track is still fading out
    track_->started = mixer_->StartTrack(track_->sound, FinalVolume(track_->sound), musicFade);
    if (!track_->started) {
        track_.reset();
        return;
    }
    if (Held(*track_)) mixer_->SetTrackPaused(true);
}

void Audio::KeepIfWaiting() {
    if (!track_ || !track_->started || !StageHeld(*track_)) return;
    waitingFrom_ = mixer_->TrackPosition();
    // One track can wait; an earlier one still waiting is replaced.
    waitingTrack_ = std::move(track_);
    // An optional that was moved from still holds a value, so it is emptied by hand.
    track_.reset();
}

void Audio::BringBackWaiting() {
    if (!waitingTrack_) return;
    // A track without an owner is not set aside in the first place, so an empty owner means the
    // component has gone since.
    if (!waitingTrack_->owner) {
        waitingTrack_.reset(); // its source is gone
        return;
    }
    if (StageHeld(*waitingTrack_) || (track_ && !StageHeld(*track_))) return;
    if (!mixer_->LoadTrack(waitingTrack_->sound.clip)) return;
    // Position and track are taken out first, because KeepIfWaiting may fill both members with the
    // track now giving way.
    const double from = waitingFrom_;
    Voice back = std::move(*waitingTrack_);
    waitingTrack_.reset();
    KeepIfWaiting();
    if (mixer_->TrackPlaying()) mixer_->FadeOutTrack(0);
    // No fade: it goes on as the player left it, held or not.
    if (!mixer_->StartTrack(back.sound, FinalVolume(back.sound), 0, from)) return;
    track_ = std::move(back);
    track_->started = true;
    if (Held(*track_)) mixer_->SetTrackPaused(true);
}

void Audio::Stop(VoiceId voice) {
    if (voice == 0) return;
    if (waitingTrack_ && waitingTrack_->id == voice) {
        waitingTrack_.reset();
        return;
    }
    if (track_ && track_->id == voice) {
        StopMusic();
        return;
    }
    mixer_->Stop(voice);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Audio::StopAllOf(const Component& owner) {
    if (waitingTrack_ && waitingTrack_->owner.get() == &owner) waitingTrack_.reset();
    if (track_ && track_->owner.get() == &owner) StopMusic();
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner.get() != &owner) return false;
        mixer_->Stop(v.id);
        return true;
    });
}

bool Audio::Playing(VoiceId voice) const {
    if (voice == 0) return false;
    if (track_ && track_->id == voice) return true;
    if (waitingTrack_ && waitingTrack_->id == voice) return true;
    return mixer_->Playing(voice);
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    HoldOrRelease();
}

// Any one of three reasons holds a voice, so ending one does not wake a voice held by another: a
// sound its player paused stays paused when the application comes back.
bool Audio::Held(const Voice& voice) const { return paused_ || voice.paused || StageHeld(voice); }

bool Audio::StageHeld(const Voice& voice) const {
    const Component* owner = voice.owner.get();
    return owner && owner->stage().suspended();
}

// Works out each hold afresh, so callers need not say what changed.
void Audio::HoldOrRelease() {
    for (const auto& voice : voices_)
        mixer_->SetPaused(voice.id, Held(voice));
    if (track_ && track_->started) mixer_->SetTrackPaused(Held(*track_));
}

void Audio::OnStageSuspended(Stage&, bool) {
    HoldOrRelease();
    BringBackWaiting();
}

void Audio::OnEndOfFrame(World&) {
    mixer_->EndOfFrame();
    std::erase_if(voices_, [this](const Voice& v) { return !mixer_->Playing(v.id); });
    StepTrack();
}

} // namespace pf
