/*
 * Polls the condition once a frame and calls SetActive only on a change.
 */
#include "session/hud/ShowWhile.h"

namespace delvari {

void ShowWhile::LateUpdate() {
    if (const bool shown = when(); target->activeSelf() != shown) target->SetActive(shown);
}

} // namespace delvari
