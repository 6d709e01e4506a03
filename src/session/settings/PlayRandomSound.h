#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace delvari {

/// Plays one of several clips, chosen at random, on its object's audio source as the object appears, with
/// a light tap of the phone just after the sound starts. The source itself does not play on waking.
class PlayRandomSound : public pf::Component {
public:
    static constexpr float hapticDelay = 0.06f;
    std::vector<std::string> audioClips;

    void Start() override;
    void Update() override;

private:
    pf::Routine Tap();
    bool hasVibrated = false;
};

} // namespace delvari
