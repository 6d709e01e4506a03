#pragma once
#include "platform/core/Component.h"

namespace pf {
class AudioSource;
}

namespace delvari {

class GemDetector;

/// A pickup's collect animation: it pops and shrinks away. The frame after it starts it lets the coin fly
/// and the summary show, as the detector waits for it to.
class GemFoundAnimation : public pf::Component {
public:
    PF_NEEDS(sound)
    pf::Ref<pf::AudioSource> sound; ///< The pickup's own, played as it is taken.
    float popScale = 1.35f;
    float popSeconds = 0.12f, shrinkSeconds = 0.3f;
    bool destroyWhenDone = false; ///< Set on pickups whose collection waits for them to be gone.

    void Play(GemDetector& detector);

private:
    pf::Routine Run(pf::Ref<GemDetector> detector);
};

} // namespace delvari
