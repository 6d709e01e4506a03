/*
 * Keeps the process-wide table behind Ref: each Tracked takes a slot when built and gives it back
 * when destroyed, and Lookup returns a target only if the generation still matches.
 */
#include "platform/core/Ref.h"

namespace pf {
namespace {

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default handle is always empty.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

} // namespace

Tracked::Tracked() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (free.empty()) {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot_ = free.back();
        free.pop_back();
    }
    slots[slot_].target = this;
    generation_ = slots[slot_].generation;
}

Tracked::~Tracked() {
    auto& slot = Slots()[slot_];
    slot.target = nullptr;
    // Makes old handles miss once the slot is reused: a handle to slot 5, generation 1, finds
    // generation 2 there and reads as null.
    ++slot.generation;
    FreeSlots().push_back(slot_);
}

Tracked* Tracked::Lookup(std::uint32_t slot, std::uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const auto& entry = slots[slot];
    return entry.generation == generation ? entry.target : nullptr;
}

} // namespace pf
