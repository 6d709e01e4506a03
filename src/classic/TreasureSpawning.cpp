/*
 * Places one chest at a time ahead of the pickaxe, at a random height within a band of the
 * camera's view, and shows the distance to it. Start places the first chest and ResetTreasureHunt
 * swaps the current one for another further on. The distance is worked out every frame, but the
 * label is written only when its whole number changes.
 */
#include "classic/TreasureSpawning.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace delvari::classic {

namespace {
/// Of the view's height: over the thumbs' controls, where the pickaxe can go.
constexpr float lowestShare = 0.42f, highestShare = 0.8f;
} // namespace

void TreasureSpawning::Start() {
    nextTreasureX = pickaxe->position().x + firstDepth;
    SpawnTreasure();
}

void TreasureSpawning::SpawnTreasure() {
    if (treasurePrefabs.empty()) return;
    const float h = random().Range(lowestShare, highestShare);
    auto* cam = pf::Camera::Of(stage());
    const float y = cam ? cam->ViewportToWorld({0, h}).y : 0;
    const auto pick = static_cast<std::size_t>(random().Range(0, static_cast<int>(treasurePrefabs.size())));
    currentTreasure =
        world().Instantiate(treasurePrefabs[pick], {nextTreasureX + xOffset, y, 0}, 0, treasureParent.get());
    // Forgets the number shown, so the next update writes the label even if the new distance is
    // the same.
    lastDisplayValue = nothingWritten;
}

void TreasureSpawning::ResetTreasureHunt() {
    if (currentTreasure) world().Destroy(currentTreasure.get());
    currentTreasure = nullptr;
    // Counts from where the pickaxe is now, not from the old chest: at x 100 the defaults put the
    // next chest at 162.
    nextTreasureX = pickaxe->position().x + depthStep;
    SpawnTreasure();
    UpdateDistanceLabel();
}

void TreasureSpawning::ReleaseTreasure(const pf::Object& chest) {
    // A chest that is no longer the current one leaves the current one in place.
    if (currentTreasure.get() == &chest) currentTreasure = nullptr;
}

void TreasureSpawning::UpdateDistanceLabel() {
    if (currentTreasure) {
        const float apart = currentTreasure->position().x - pickaxe->position().x - displayOffset;
        // Rounds up, so 0.2 ahead still reads 1m; a chest already passed reads 0m.
        const int d = std::max(0, static_cast<int>(std::ceil(apart)));
        if (d == lastDisplayValue) return;
        distanceText->SetText(fmt::format("in {}m", d));
        lastDisplayValue = d;
        return;
    }
    if (lastDisplayValue == nothingWritten) return;
    distanceText->SetText("in --");
    lastDisplayValue = nothingWritten;
}

} // namespace delvari::classic
