/*
 * Plays a taken pickup's pop and shrink and, one frame in, tells the detector and its level
 * handler that the coin and summary may proceed.
 */
#include "session/pickups/GemFoundAnimation.h"

#include "platform/animation/Tween.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemDetector.h"

namespace delvari {

void GemFoundAnimation::Play(GemDetector& detector) { StartRoutine(Run(&detector)); }

pf::Routine GemFoundAnimation::Run(pf::Ref<GemDetector> detector) {
    const pf::Vec3 scale = object().localScale;
    auto sequence =
        pf::Sequence::Create(object())
            .Append(pf::Tween::Scale(object(), scale * popScale, popSeconds).Ease(pf::Ease::OutQuad))
            .Append(pf::Tween::Scale(object(), pf::Vec3(0), shrinkSeconds).Ease(pf::Ease::InQuad));
    // With the default times this comes 0.42 s after the start.
    if (destroyWhenDone) sequence.AppendCallback([this] { world().Destroy(&object()); });
    co_await pf::NextFrame();
    // The detector is held by a Ref because it may be gone after the wait.
    if (!detector) co_return;
    detector->allowedToAnimateCoins = true;
    if (detector->levelHandler) detector->levelHandler->gemFoundAnimationOver = true;
}

} // namespace delvari
