/*
 * Each frame, writes the rounded x distance from pickaxe to checkpoint into the label and switches
 * the notice by it.
 */
#include "session/dive/checkpointIndicator_Distance.h"

#include "platform/ui/Label.h"

#include <cmath>
#include <string>

namespace delvari {

void checkpointIndicator_Distance::Update() {
    if (!pickaxe || !checkpoint) return;
    const long metres = std::lround(checkpoint->position().x - pickaxe->position().x);
    distanceText->SetText("in " + std::to_string(metres) + "m");
    // The rounded value is compared, so 15.4 metres already shows the notice.
    notify_checkpoint->SetActive(static_cast<float>(metres) <= nearWithin);
}

} // namespace delvari
