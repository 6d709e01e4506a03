// The routine scheduler: routines resume in the phase their wait belongs to, innermost nested one first.
#include "platform/core/World.h"

#include <algorithm>

namespace pf {

// The first step runs before this returns, so the routine may already have ended. An inactive
// owner or an empty routine yields an empty handle.
RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.object_->activeInHierarchy_) {
        log.Warning("A routine was not started because {} is inactive", owner.object_->name);
        return {};
    }
    // Release hands the coroutine frame to the entry; from here on the scheduler must destroy it.
    RoutineEntry entry{nextRoutineId_++, &owner, routine.Release()};
    entry.top.promise().scheduler = this;
    entry.top.promise().stage = owner.object_->stage_;
    const auto id = entry.id;
    routines_.push_back(entry);
    Resume(routines_.back());
    return {id};
}

bool World::Resume(RoutineEntry& start) {
    const auto id = start.id;
    Routine::Handle inner = start.top;
    // If A awaits B and B awaits C, only C is resumed; when C ends, its final suspend passes
    // control back to B within the same call.
    while (inner.promise().child && !inner.promise().child.done())
        inner = inner.promise().child;
    inner.promise().wait = Routine::Wait::None;
    start.running = true;
    inner.resume(); // may start routines, so `start` may move
    // The entry is found again by id. It is still there, because the sweeps keep entries marked as
    // running.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
    it->running = false;
    if (it->top.done() || it->stopRequested) {
        it->top.destroy();
        it->top = {};
        return false;
    }
    return true;
}

void World::RunRoutines(Routine::Wait phase) {
    // Indexed with the size read anew, because a resumed routine may append entries. Emptied
    // entries keep their place until the sweep below, so the index stays right.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& entry = routines_[i];
        if (!entry.top || entry.running) continue;
        Component* owner = entry.owner.get();
        if (!owner) {
            entry.top.destroy();
            entry.top = {};
            continue;
        }
        Stage& stage = *owner->object_->stage_;
        if (stage.suspended_) continue;
        Routine::Handle inner = entry.top;
        while (inner.promise().child && !inner.promise().child.done())
            inner = inner.promise().child;
        auto& p = inner.promise();
        // Keeps a wait begun in this frame, even by a routine started during this pass, from
        // ending in it.
        const bool later = time.frameCount > p.frame;
        bool due = false;
        switch (p.wait) {
        case Routine::Wait::NextFrame:
            due = phase == Routine::Wait::NextFrame && later;
            break;
        case Routine::Wait::Seconds:
            // The margin absorbs rounding in the summed stage time: a wait until 2.0 ends at
            // 1.999995.
            due = phase == Routine::Wait::NextFrame && later && stage.time + 1e-5 >= p.resumeAt;
            break;
        case Routine::Wait::Until:
            due = phase == Routine::Wait::NextFrame && later && p.test(p.testContext);
            break;
        case Routine::Wait::EndOfFrame:
            due = phase == Routine::Wait::EndOfFrame;
            break;
        default:
            break;
        }
        if (due) Resume(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.top && !e.running; });
}

void World::StopRoutine(RoutineHandle& handle) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.id == handle.id; });
    handle.id = 0;
    if (it == routines_.end() || !it->top) return;
    if (it->running) {
        // A routine's frame cannot be destroyed while it executes, so Resume does it once the step
        // returns.
        it->stopRequested = true;
        return;
    }
    it->top.destroy();
    it->top = {};
}

void World::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_) {
        if (!e.top || e.owner.get() != &owner) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            e.top.destroy();
            e.top = {};
        }
    }
}

bool World::RoutineRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return e.id == handle.id && e.top && !e.stopRequested; });
}

} // namespace pf
