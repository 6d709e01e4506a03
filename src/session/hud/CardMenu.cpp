#include "session/hud/CardMenu.h"

#include "platform/animation/Tween.h"

namespace delvari {

bool CardMenu::IsOpen() const { return panel->activeSelf() && !closing_; }

void CardMenu::Open() {
    if (IsOpen()) return;
    pf::Tween::KillAll(*card);
    card->localScale = pf::Vec3(1);
    closing_ = false;
    panel->SetActive(true);
    Opened();
}

void CardMenu::Close() {
    if (!IsOpen()) return;
    closing_ = true;
    pf::Tween::Scale(*card, closedScale, closeSeconds)
        .Ease(pf::Ease::InBack)
        .OnComplete([self = pf::Ref<CardMenu>(this)] {
            // The menu may be gone with its scene before the card has shrunk.
            if (!self) return;
            self->closing_ = false;
            self->panel->SetActive(false);
            self->card->localScale = pf::Vec3(1);
        });
}

} // namespace delvari
