/*
 * Writes the time to the next potion on the display and shifts the indicator when the
 * double-experience one is visible.
 */
#include "session/potions/potionIndicator_Distance.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/potions/PotionSpawner.h"

namespace delvari {

void potionIndicator_Distance::Start() { rect_ = object().Get<pf::RectTransform>(); }

void potionIndicator_Distance::Update() {
    // The text is left as it is during super mode, when the potion timer does not run.
    if (potionHandler && !potionHandler->superMode && timeText)
        timeText->SetText("in " + SecondsText(potionHandler->timeTillPotion));
    if (!rect_ || !object().activeInHierarchy()) return;
    const bool besideOther = doubleXPIndicator->activeInHierarchy();
    rect_->anchoredPosition = besideOther ? besideDoubleXP : alone;
}

} // namespace delvari
