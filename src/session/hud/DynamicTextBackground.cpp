/*
 * Each frame, gives the background the text's preferred size plus the padding, and the text's
 * anchored position.
 */
#include "session/hud/DynamicTextBackground.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace delvari {

void DynamicTextBackground::Update() {
    auto* text = myText->object().Get<pf::RectTransform>();
    auto* background = backgroundImage->object().Get<pf::RectTransform>();
    if (!text || !background) return;
    // The padding is added once to the whole size: 20 makes the background 20 wider, not 40.
    background->SetSize(myText->PreferredSize() + padding);
    background->anchoredPosition = text->anchoredPosition;
}

} // namespace delvari
