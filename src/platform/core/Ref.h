#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

namespace pf {

/// Anything a checked handle can point at. Each lives in a slot whose generation moves on when it dies,
/// so a handle kept past its target's death reads as empty instead of dangling.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    /// The live object in a slot of that generation, or null.
    static Tracked* Lookup(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A checked handle: empty once its target is gone.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->slot();
            generation_ = target->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        auto* target = Tracked::Lookup(slot_, generation_);
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// The same, without needing `T` complete.
    bool alive() const { return Tracked::Lookup(slot_, generation_) != nullptr; }
    bool operator==(const Ref& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace pf
