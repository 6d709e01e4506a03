/*
 * Fills the game-over panel with gem icons each time it is enabled. The old icons are removed,
 * then a routine takes the run's bag and adds one icon per collected gem, pausing after each.
 */
#include "classic/GameOverGemsDisplay.h"

#include "classic/GemCollectionTracker.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace delvari::classic {

void GemSlot::Set(const std::string& sprite) { icon->sprite = sprite; }

void GameOverGemsDisplay::ClearGemSlots() {
    const auto& children = gemSlotsContainer->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        world().Destroy(*it);
}

void GameOverGemsDisplay::OnEnable() {
    // Stopped before the clearing, or an unfinished reveal would go on adding icons among the new
    // ones.
    StopRoutine(layout_);
    for (auto* child : content->children())
        world().Destroy(child);
    layout_ = StartRoutine(Reveal());
}

pf::Routine GameOverGemsDisplay::Reveal() {
    // A copy, because the bag may change while the routine is suspended.
    std::vector<GemCollectionTracker::Entry> ordered = gemTracker->AllEntries();
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.rarity != b.rarity ? a.rarity > b.rarity : a.sprite < b.sprite;
    });
    for (const auto& entry : ordered)
        for (int n = 0; n < entry.count; ++n) {
            pf::Object* slot = world().Instantiate(slotPrefab, {0, 0, 0}, 0, content.get());
            if (auto* gem = slot ? slot->Get<GemSlot>() : nullptr) gem->Set(entry.sprite);
            // Without a delay the icons still come one a frame.
            if (revealDelay > 0)
                co_await pf::Seconds(revealDelay);
            else
                co_await pf::NextFrame();
        }
}

} // namespace delvari::classic
