/*
 * Keeps one list of reset functions and calls them in the order they were registered.
 */
#include "platform/core/ClassState.h"

#include <vector>

namespace pf {
namespace {
// Built on first use, so registrations from other files' static initialisers find the list ready.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

bool ClassState::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ClassState::ResetAll() {
    for (auto& reset : Resets())
        reset();
}

} // namespace pf
