/*
 * Gathers what the game has played and buzzed since the last call into one JSON object, emptying
 * the mixer's start record and the device's haptic counts as it goes. The clips sounding now are
 * read without being changed, so they can appear again in the next answer.
 */
#include "drive/Heard.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/services/Services.h"

namespace delvari {

std::optional<nlohmann::json> TakeHeard(pf::Application& app) {
    auto* audio = pf::Audio::Of(app.world());
    pf::RecordingMixer* mixer = audio ? audio->recording() : nullptr;
    pf::ServiceRecord* device = app.services().record();
    if (!mixer || !device) return std::nullopt;
    nlohmann::json heard;
    heard["clips"] = nlohmann::json::array();
    for (const auto& start : mixer->played())
        heard["clips"].push_back(start.sound.clip);
    mixer->Clear();
    // A voice held by its suspended stage, or by the paused game, is not heard.
    heard["playing"] = nlohmann::json::array();
    for (const auto& [voice, sounding] : mixer->voices())
        if (!sounding.paused) heard["playing"].push_back(sounding.sound.clip);
    if (const auto& track = mixer->track(); track && !track->paused)
        heard["playing"].push_back(track->sound.clip);
    heard["haptics"] = nlohmann::json::array();
    // The device keeps a count for each kind, so a kind counted 3 times is listed 3 times.
    for (const auto& [kind, count] : device->haptics)
        for (int i = 0; i < count; ++i)
            heard["haptics"].push_back(kind);
    device->haptics.clear();
    return heard;
}

} // namespace delvari
