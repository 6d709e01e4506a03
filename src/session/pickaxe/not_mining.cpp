/*
 * Shows a ring that fills while the mover's cooldown timer runs. Update decides each frame whether
 * it is visible and how full it is, and FixedUpdate places it while the pointer is held.
 */
#include "session/pickaxe/not_mining.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {

void not_mining::Start() { Show(false); }

void not_mining::Show(bool shown) {
    circleImage->SetEnabled(shown);
    pickaxeIcon->SetActive(shown);
}

void not_mining::Update() {
    const auto* input = pf::Input::Of(world());
    const PickaxeMover* mover = pickMover.get();
    const bool running = input->PointerHeld() && mover->countingUp &&
                         mover->cooldownTimer > mover->activateMiningNotAfterXSeconds && !mover->MenuActive();
    Show(running);
    if (!running) return;
    // Maps the timer from the span between the two limits to a share of the ring: with the mover's
    // default limits of 0.9 and 1, a timer of 0.95 fills half. The check on running keeps the
    // numerator above zero.
    circleFillAmount = (mover->cooldownTimer - mover->activateMiningNotAfterXSeconds) /
                       (mover->cooldownThreshold - mover->activateMiningNotAfterXSeconds);
    circleImage->SetFillAmount(circleFillAmount);
}

void not_mining::FixedUpdate() {
    const auto* input = pf::Input::Of(world());
    auto* rect = object().Get<pf::RectTransform>();
    if (!input->PointerHeld() || !rect) return;
    // The ring sits under the finger, measured from the canvas's centre where it is anchored.
    rect->anchoredPosition =
        canvas->ScreenToCanvasLocal(input->PointerPosition()) - canvas->CanvasSize() * 0.5f;
}

} // namespace delvari
