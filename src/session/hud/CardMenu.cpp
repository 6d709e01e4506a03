#include "session/hud/CardMenu.h"

#include "platform/animation/Tween.h"

namespace delvari {

bool CardMenu::IsOpen() const { return panel && panel->activeSelf() && !closing_; }

void CardMenu::Open() {
    if (!panel || IsOpen()) return;
    if (card) {
        pf::Tween::KillAll(*card);
        card->localScale = pf::Vec3(1);
    }
    closing_ = false;
    panel->SetActive(true);
    Opened();
}

void CardMenu::Close() {
    if (!IsOpen()) return;
    if (!card) {
        panel->SetActive(false);
        return;
    }
    closing_ = true;
    pf::Tween::Scale(*card, closedScale, closeSeconds)
        .Ease(pf::Ease::InBack)
        .OnComplete([self = pf::Ref<CardMenu>(this)] {
            if (!self) return;
            self->closing_ = false;
            if (self->panel) self->panel->SetActive(false);
            if (self->card) self->card->localScale = pf::Vec3(1);
        });
}

} // namespace delvari
