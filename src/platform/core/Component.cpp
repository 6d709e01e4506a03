/*
 * Holds the parts of components, routines and stages that need the full World: most calls here
 * pass straight on to it, and changes of state are announced to it or its systems.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"

#include <algorithm>

namespace pf {

// Drops one name and its comma per step, then trims spaces: index 1 of "a, b" leaves " b", then
// "b". With no comma left, npos + 1 wraps to 0 and nothing is dropped. The result points into
// `names`.
std::string_view Needs::Name(std::string_view names, std::size_t index) {
    for (; index > 0; --index)
        names.remove_prefix(std::min(names.find(',') + 1, names.size()));
    names = names.substr(0, names.find(','));
    while (!names.empty() && names.front() == ' ')
        names.remove_prefix(1);
    while (!names.empty() && names.back() == ' ')
        names.remove_suffix(1);
    return names;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is stored, and the world is not told.
    if (awoken_) object_->world().ActivityChanged(*object_);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle& handle) { world().StopRoutine(handle); }
void Component::StopAllRoutines() { world().StopRoutinesOf(*this); }
const Time& Component::time() const { return world().time; }
Log& Component::log() const { return world().log; }
Random& Component::random() const { return world().random; }

void Routine::promise_type::unhandled_exception() {
    // A nested routine hands its failure up; the outermost one reports it.
    if (parent) {
        failure = std::current_exception();
        return;
    }
    if (!scheduler) return;
    try {
        // Rethrown only to learn its type; this runs while the exception is still being handled.
        throw;
    } catch (const std::exception& e) {
        scheduler->log.Error("A routine failed: {}", e.what());
    } catch (...) {
        scheduler->log.Error("A routine failed");
    }
}

std::int64_t detail::CurrentFrame(const Routine::promise_type& p) {
    return p.scheduler ? p.scheduler->time.frameCount : 0;
}
double detail::StageTime(const Routine::promise_type& p) { return p.stage ? p.stage->time : 0; }

void Stage::SetSuspended(bool suspended) {
    // Systems hear of changes only, and by then the stage already holds the new value.
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    for (auto& system : world_->systems_)
        system->OnStageSuspended(*this, suspended);
}

} // namespace pf
