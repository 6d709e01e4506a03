/*
 * Turns the pickaxe's position and the coin balance into text, rewriting the depth only when its
 * whole metre changes.
 */
#include "classic/ClassicDisplays.h"

#include "classic/GameManager.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace delvari::classic {

namespace {
constexpr float startX = 3.5f; ///< Where the depth count begins.
}

void DepthDisplayer::LateUpdate() {
    // At x = 13.7 the distance 10.2 shows as 10; left of the start the negative floor becomes 0.
    const int depth = std::max(0, static_cast<int>(std::floor(pickaxe->position().x - startX)));
    if (depth == lastDepth) return;
    depthText->SetText(fmt::format("Depth: {}m", depth));
    lastDepth = depth;
}

void PanelManager_Menu::Update() {
    menu_coinsDisplay->SetText(GameManager::FormatCoinText(GameManager::coins));
}

} // namespace delvari::classic
