#pragma once
#include <chrono>

namespace pf {

using WallTime = std::chrono::system_clock::time_point;

/// The date and time of day, as the application gives it; tests and the driver set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
    /// Moves the date on by frames that did not pass in real time (a driver's steps).
    virtual void Advance(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start) : now_(start) {}
    WallTime Now() const override { return now_; }
    void Advance(double seconds) override {
        now_ += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
    }
    void Set(WallTime t) { now_ = t; }

private:
    WallTime now_;
};

} // namespace pf
