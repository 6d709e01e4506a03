#include "session/museum/MuseumMenu.h"

#include "platform/animation/Tween.h"
#include "platform/ui/ScrollView.h"
#include "session/museum/MuseumManager.h"

namespace delvari {

bool MuseumMenu::IsOpen() const { return panel_Museum && panel_Museum->activeSelf() && !closing_; }

void MuseumMenu::Open() {
    if (!panel_Museum || IsOpen()) return;
    if (card) {
        pf::Tween::KillAll(*card);
        card->localScale = pf::Vec3(1);
    }
    closing_ = false;
    panel_Museum->SetActive(true);
    if (tiles) tiles->ScrollToStart();
    if (museum && museum->NewItemNotification) museum->NewItemNotification->SetActive(false);
}

void MuseumMenu::Close() {
    if (!IsOpen()) return;
    if (!card) {
        panel_Museum->SetActive(false);
        return;
    }
    closing_ = true;
    pf::Tween::Scale(*card, closedScale, closeSeconds)
        .Ease(pf::Ease::InBack)
        .OnComplete([self = pf::Ref<MuseumMenu>(this)] {
            if (!self) return;
            self->closing_ = false;
            self->panel_Museum->SetActive(false);
            if (self->card) self->card->localScale = pf::Vec3(1);
        });
}

} // namespace delvari
