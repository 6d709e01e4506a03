#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace pf {

/// Names a listener of an event, to take it away again.
using ListenerId = std::uint64_t;

/// Listeners called in the order they were added: a button's click, a slider's change, an animation's key.
template <class... Args> class Event {
public:
    ListenerId Add(std::function<void(Args...)> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    /// A call under way still reaches the listener.
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    void operator()(Args... args) const {
        // A listener may add others; they wait for the next call.
        auto listeners = listeners_;
        for (auto& listener : listeners)
            listener.call(args...);
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

} // namespace pf
