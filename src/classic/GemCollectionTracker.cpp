/*
 * Counts the run's gems by picture and keeps the shared pointer to the bag current.
 */
#include "classic/GemCollectionTracker.h"

#include "platform/core/ClassState.h"

#include <algorithm>

namespace delvari::classic {

GemCollectionTracker* GemCollectionTracker::I = nullptr;

namespace {
const bool classState = pf::ClassState::Register([] { GemCollectionTracker::I = nullptr; });
}

void GemCollectionTracker::AddGem(const std::string& sprite, int rarity) {
    (void)classState;
    auto found = std::find_if(_bag.begin(), _bag.end(), [&](const Entry& e) { return e.sprite == sprite; });
    if (found != _bag.end())
        ++found->count;
    else
        _bag.push_back({sprite, rarity, 1});
}

void GemCollectionTracker::OnDestroy() {
    // A bag destroyed after another has woken must not clear the newer one's pointer.
    if (I == this) I = nullptr;
}

} // namespace delvari::classic
