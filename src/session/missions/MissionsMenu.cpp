/*
 * Opens and closes the missions panel, shrinking its card away on close. closing_ makes IsOpen
 * false as soon as the shrink starts, so Open can interrupt it and a second Close does nothing.
 */
#include "session/missions/MissionsMenu.h"

#include "platform/animation/Tween.h"

namespace delvari {

bool MissionsMenu::IsOpen() const { return panel_Missions && panel_Missions->activeSelf() && !closing_; }

void MissionsMenu::Open() {
    if (!panel_Missions || IsOpen()) return;
    if (card) {
        // Reopening during the shrink has to stop that tween, or its completion would hide the
        // panel again.
        pf::Tween::KillAll(*card);
        card->localScale = pf::Vec3(1);
    }
    closing_ = false;
    panel_Missions->SetActive(true);
    if (notify_missions) notify_missions->SetActive(false);
}

void MissionsMenu::Close() {
    if (!IsOpen()) return;
    if (!card) {
        panel_Missions->SetActive(false);
        return;
    }
    closing_ = true;
    pf::Tween::Scale(*card, closedScale, closeSeconds)
        .Ease(pf::Ease::InBack)
        .OnComplete([self = pf::Ref<MissionsMenu>(this)] {
            if (!self) return;
            self->closing_ = false;
            if (self->panel_Missions) self->panel_Missions->SetActive(false);
            if (self->card) self->card->localScale = pf::Vec3(1);
        });
}

} // namespace delvari
