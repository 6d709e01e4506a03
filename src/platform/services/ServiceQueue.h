#pragma once
#include <functional>
#include <vector>

namespace pf {

/// Answers of the outside services wait here and are delivered on the main thread at the start of a
/// later frame, never inside the call that asked for them.
class ServiceQueue {
public:
    void Post(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }
    /// Runs what was posted before this call; what those answers post waits for the next.
    void Deliver() {
        auto due = std::move(waiting_);
        waiting_.clear();
        for (auto& answer : due)
            answer();
    }
    bool empty() const { return waiting_.empty(); }

private:
    std::vector<std::function<void()>> waiting_;
};

} // namespace pf
