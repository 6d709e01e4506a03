#pragma once
#include <functional>
#include <vector>

namespace pf {

/// Listeners called in the order they were added: a button's click, a slider's change, an animation's key.
template <class... Args> class Event {
public:
    void Add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    void operator()(Args... args) const {
        // A listener may add others; they wait for the next call.
        auto listeners = listeners_;
        for (auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace pf
