#include "session/upgrades/UpgradesMenu.h"

#include "platform/animation/Tween.h"
#include "session/upgrades/PlayUpgradeAnimation.h"

namespace delvari {

bool UpgradesMenu::IsOpen() const { return panel_Upgrades && panel_Upgrades->activeSelf() && !closing_; }

void UpgradesMenu::Open() {
    if (!panel_Upgrades || IsOpen()) return;
    if (card) {
        pf::Tween::KillAll(*card);
        card->localScale = pf::Vec3(1);
    }
    closing_ = false;
    panel_Upgrades->SetActive(true);
    if (hammer) hammer->UIReopened();
}

void UpgradesMenu::Close() {
    if (!IsOpen()) return;
    if (!card) {
        panel_Upgrades->SetActive(false);
        return;
    }
    closing_ = true;
    pf::Tween::Scale(*card, closedScale, closeSeconds)
        .Ease(pf::Ease::InBack)
        .OnComplete([self = pf::Ref<UpgradesMenu>(this)] {
            if (!self) return;
            self->closing_ = false;
            self->panel_Upgrades->SetActive(false);
            if (self->card) self->card->localScale = pf::Vec3(1);
        });
}

} // namespace delvari
