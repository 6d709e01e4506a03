#pragma once
#include <functional>

namespace pf {

/// Class-level game state starts afresh with each application, so that a test can quit and launch
/// again in one process. Each class with such state registers how it starts; a new World calls them all.
class ClassState {
public:
    /// Returns true, so that it can initialise a static in the class's source file.
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

} // namespace pf
