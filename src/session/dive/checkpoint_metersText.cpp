/*
 * Writes the parent's x in whole metres onto the sign each frame; WorldText ignores an unchanged
 * text, so repeats cost no new layout.
 */
#include "session/dive/checkpoint_metersText.h"

#include "platform/core/Object.h"
#include "session/dive/WorldText.h"

#include <cmath>
#include <string>

namespace delvari {

void checkpoint_metersText::Update() {
    if (!metersText || !object().parent()) return;
    const long metres = std::lround(object().parent()->position().x);
    metersText->SetText(std::to_string(metres) + " meters");
}

} // namespace delvari
