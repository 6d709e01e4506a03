#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace pf {

class Stage;
class World;

/// A routine: a coroutine that advances across frames. Write it as a member function returning
/// `Routine` and hand it to `Component::StartRoutine`; its first step runs there and then.
class [[nodiscard]] Routine {
public:
    enum class Wait : std::uint8_t { None, NextFrame, Seconds, Until, EndOfFrame, Child };

    struct promise_type {
        Wait wait = Wait::None;
        std::int64_t frame = 0; ///< Frame in which the routine suspended.
        double resumeAt = 0;    ///< Stage time at which a `Seconds` wait ends.
        bool (*test)(void*) = nullptr;
        void* testContext = nullptr;
        World* scheduler = nullptr;
        Stage* stage = nullptr;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr failure; ///< What a nested routine threw, for the routine awaiting it.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                if (auto parent = self.promise().parent) return parent;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it as a nested step: its first step runs at once, and the awaiting routine
    /// goes on in the same frame in which the nested one ends.
    auto operator co_await() && {
        struct Awaiter {
            Handle child;
            Handle parent{};
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
                parent = awaiting;
                auto& p = parent.promise();
                p.wait = Wait::Child;
                p.child = child;
                child.promise().parent = parent;
                child.promise().scheduler = p.scheduler;
                child.promise().stage = p.stage;
                return child;
            }
            /// A nested routine that failed fails its parent with the same exception.
            void await_resume() const {
                if (parent) parent.promise().child = {};
                if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
            }
        };
        return Awaiter{handle_};
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Stops the routine it names; empty once the routine has ended or been stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
std::int64_t CurrentFrame(const Routine::promise_type& promise);
double StageTime(const Routine::promise_type& promise);
} // namespace detail

/// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::NextFrame;
        h.promise().frame = detail::CurrentFrame(h.promise());
    }
    void await_resume() const noexcept {}
};

/// Resumes after the end-of-frame handlers of this frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::EndOfFrame;
        h.promise().frame = detail::CurrentFrame(h.promise());
    }
    void await_resume() const noexcept {}
};

/// Resumes once the owner's stage has run for that many seconds; never in the same frame.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Seconds;
        p.frame = detail::CurrentFrame(p);
        p.resumeAt = detail::StageTime(p) + seconds;
    }
    void await_resume() const noexcept {}
};

/// Goes on at once if the test already holds, else in the first routine phase in which it does.
/// Only trivially destructible tests are taken: g++ 12 destroys a lambda written inside a co_await
/// expression twice, which is harmless only for those.
template <class Test> struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Test>,
                  "WaitUntil takes only trivially destructible tests (capture pointers, not strings)");
    Test test;
    explicit WaitUntil(Test t) : test(t) {}
    bool await_ready() { return test(); }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Until;
        p.frame = detail::CurrentFrame(p);
        p.test = [](void* context) { return (*static_cast<Test*>(context))(); };
        p.testContext = &test;
    }
    void await_resume() const noexcept {}
};

} // namespace pf
