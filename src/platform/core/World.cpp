/*
 * Owns the objects, stages and systems of one running scene and drives them frame by frame. New
 * components are woken at once or, during a Build, when the outermost Build ends; waking an
 * enabled one queues its Start, which RunStarts calls early in a frame. Frame then runs fixed
 * steps, updates, routines and late updates in that order, and carries out queued destruction and
 * scene loads last. Destroyed components leave null entries in the component lists until
 * DestroyPending compacts them, so loops must test for null.
 */
#include "platform/core/World.h"

#include "platform/core/ClassState.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace pf {

// ---------------------------------------------------------------- world

namespace {
/// Class-level game state and the handles' slots are the process's: one world lives at a time.
int liveWorlds = 0;
} // namespace

// The check comes before the count goes up, since a constructor that throws never reaches the
// destructor. The scene stage must be the first entry, because UnloadScene keeps only that one.
World::World(Clock& clock, std::uint64_t seed) : random(seed), clock_(&clock) {
    if (liveWorlds > 0) throw std::logic_error("A second world while one lives would share its class state");
    ++liveWorlds;
    ClassState::ResetAll();
    stages_.push_back(std::make_unique<Stage>(*this, "scene", nullptr));
}

World::~World() {
    UnloadScene();
    // Cleared after unloading, which still calls OnSceneUnloaded on each system.
    systems_.clear();
    --liveWorlds;
}

// The new object copies its parent's stage and activity directly, without ActivityChanged, as it
// has no components to tell yet. index_ records its place in objects_ so that DestroyNow can
// remove it without a search.
Object& World::Create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object& o = *owned;
    o.index_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        o.parent_ = parent;
        o.stage_ = parent->stage_;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&o);
    }
    return o;
}

void World::Destroy(Object* object, float delay) {
    // A delay counts the time of the object's own stage, which stands still while it is suspended.
    if (object) pendingDestroy_.emplace_back(object, object->stage().time + delay);
}

void World::Destroy(Component* component) {
    if (component) pendingComponentDestroy_.emplace_back(component);
}

// Holds back waking until the outermost call ends, so Awake sees finished objects. By then
// building_ is 0, and components added by an Awake are woken directly in Attach.
void World::Build(const std::function<void()>& build) {
    ++building_;
    build();
    if (--building_ > 0) return;
    auto wake = std::exchange(pendingWake_, {});
    for (auto* c : wake)
        if (c) WakeComponent(*c);
}

void World::WakeComponent(Component& c) {
    if (!c.object_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked again because Awake may have disabled the component or its object. enabledCalled_ is
    // set before the handler, so that a nested change does not call OnEnable twice.
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStarts_.push_back(&c);
    }
}

void World::ActivityChanged(Object& o) {
    for (auto& owned : o.components_) {
        Component& c = *owned;
        if (!c.awoken_) {
            if (building_ == 0) WakeComponent(c);
            continue;
        }
        bool now = c.enabled_ && o.activeInHierarchy_;
        // A routine is ended for good when its owner's object goes inactive; switching the object
        // on again does not resume it.
        if (!o.activeInHierarchy_) StopRoutinesOf(c);
        if (now && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.OnEnable();
            if (!c.started_) pendingStarts_.push_back(&c);
        } else if (!now && c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

bool World::Runs(const Component& c) const {
    return c.started_ && c.enabled_ && c.object_->activeInHierarchy_ && !c.object_->stage_->suspended_;
}

bool World::LookupVisible(const Object& o, bool includingSuspended) const {
    return o.activeInHierarchy_ && (includingSuspended || !o.stage_->suspended_) && !o.destroying_;
}

void World::ForEachRunning(const std::function<void(Component&)>& call) {
    // Components added during the pass wait for the next one. Access is by index because the list
    // may grow, and destroyed ones read as null.
    const std::size_t count = framed_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = framed_[i]; c && Runs(*c)) call(*c);
}

void World::RunStarts() {
    // A Start may create components whose Start also belongs to this frame.
    for (int round = 0; round < 8 && !pendingStarts_.empty(); ++round) {
        auto starts = std::exchange(pendingStarts_, {});
        // Within a round, Starts run in the order the components were attached, whatever order
        // they were enabled in.
        std::sort(starts.begin(), starts.end(),
                  [](Component* a, Component* b) { return (a ? a->order_ : 0) < (b ? b->order_ : 0); });
        for (auto* c : starts) {
            if (!c || c->started_) continue;
            if (c->object_->stage_->suspended_) {
                pendingStarts_.push_back(c); // it starts when its stage first runs
                continue;
            }
            if (!c->enabled_ || !c->object_->activeInHierarchy_) continue; // re-queued on enable
            c->started_ = true;
            c->Start();
        }
        // Stops when only components of suspended stages are left, which would otherwise be taken
        // out and put back in each round.
        if (std::all_of(pendingStarts_.begin(), pendingStarts_.end(),
                        [](Component* c) { return !c || c->object_->stage_->suspended_; }))
            break;
    }
}

// ---------------------------------------------------------------- scenes and templates

void World::RegisterTemplate(const std::string& name, Builder builder) {
    templates_[name] = std::move(builder);
}

Object* World::Instantiate(const std::string& name, Vec3 position, float rotation, Object* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log.Error("No template named {}", name);
        return nullptr;
    }
    Object* created = nullptr;
    // Name and placement are set inside the Build, so they are in force before any Awake of the
    // new object. Position and rotation are in world terms and replace what the builder chose.
    Build([&] {
        created = &it->second(*this, parent);
        created->name = name;
        created->SetPosition(position);
        created->SetRotation(rotation);
        CheckNeeds(created);
    });
    return created;
}

void World::RegisterScene(const std::string& name, std::function<void(World&)> builder) {
    scenes_[name] = std::move(builder);
}

// The load happens at the end of a Frame. A second call before then replaces the first, so only
// the latest request is carried out.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = name;
    return pendingLoad_;
}

void World::LoadScene(const std::string& name) {
    // Looked up before unloading, so an unknown name leaves the current scene as it is.
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log.Error("No scene named {}", name);
        return;
    }
    UnloadScene();
    sceneName_ = name;
    Build([&] {
        it->second(*this);
        CheckNeeds();
    });
}

std::vector<std::string> World::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : templates_)
        names.push_back(name);
    return names;
}

namespace {

std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
}

std::string PathOf(const Object& o) { return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name; }

} // namespace

// Asks the components in the subtree, or in the whole world when root is null, what they lack, and
// logs each item. Instantiate and LoadScene call it before the new components wake; the count is
// returned but stops nothing.
std::size_t World::CheckNeeds(const Object* root) {
    std::size_t missing = 0;
    std::function<void(const Object&)> check = [&](const Object& o) {
        for (const auto& c : o.components()) {
            Needs needs;
            c->DeclareNeeds(needs);
            for (auto field : needs.missing)
                log.Error("{} on {} has no {}", TypeName(*c), PathOf(o), field);
            for (auto complaint : needs.complaints)
                log.Error("{}", complaint);
            missing += needs.missing.size() + needs.complaints.size();
        }
        for (const auto* child : o.children())
            check(*child);
    };
    if (root)
        check(*root);
    else
        for (const auto* r : roots_)
            check(*r);
    return missing;
}

void World::UnloadScene() {
    // Iterates over a copy because DestroyNow removes each root from roots_.
    for (auto* root : std::vector<Object*>(roots_))
        DestroyNow(root);
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    stages_.erase(stages_.begin() + 1, stages_.end());
    stages_.front()->time = 0;
    for (auto& system : systems_)
        system->OnSceneUnloaded(*this);
    std::erase_if(routines_, [](RoutineEntry& e) {
        // A routine that is running now, such as one that caused the unload, must keep its entry,
        // as Resume will look it up again.
        if (e.owner || e.running) return false;
        if (e.top) e.top.destroy();
        return true;
    });
}

Stage& World::CreateStage(std::string name, Object& root) {
    stages_.push_back(std::make_unique<Stage>(*this, std::move(name), &root));
    root.SetStageRecursive(stages_.back().get());
    return *stages_.back();
}

// ---------------------------------------------------------------- lookups

void World::IndexTag(Object& o, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto& list = tagIndex_[oldTag];
        std::erase(list, &o);
    }
    if (!o.tag_.empty()) {
        tagIndex_[o.tag_].push_back(&o);
    }
}

// Returns the first visible object in the order the tags were set, not in tree order.
Object* World::FindWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return nullptr;
    for (auto* o : it->second)
        if (LookupVisible(*o)) return o;
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    return FindAllWithTagIn(tag, false);
}

std::vector<Object*> World::FindAllWithTagIncludingSuspended(std::string_view tag) const {
    return FindAllWithTagIn(tag, true);
}

std::vector<Object*> World::FindAllWithTagIn(std::string_view tag, bool includingSuspended) const {
    std::vector<Object*> found;
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return found;
    for (auto* o : it->second)
        if (LookupVisible(*o, includingSuspended)) found.push_back(o);
    return found;
}

Object* World::FindByName(std::string_view name) const { return FindByNameIn(name, false); }

Object* World::FindByNameIncludingSuspended(std::string_view name) const { return FindByNameIn(name, true); }

Object* World::FindByNameIn(std::string_view name, bool includingSuspended) const {
    // A depth-first walk in sibling order; the lists go in reversed because the stack pops from
    // the back. With roots A (child B) and C, B is tried before C, but an A that is not visible
    // takes its whole subtree out of the search.
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!LookupVisible(*o, includingSuspended)) continue;
        if (o->name == name) return o;
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    return nullptr;
}

// ---------------------------------------------------------------- the frame

void World::Frame(float dt) {
    // The cap also bounds how many fixed steps a long frame can cause.
    dt = std::clamp(dt, 0.0f, time.maxDelta);
    time.deltaTime = dt;
    time.time += dt;
    ++time.frameCount;
    for (auto& stage : stages_)
        if (!stage->suspended_) {
            stage->time += dt;
            stage->everRan_ = true;
        }

    for (auto& system : systems_)
        system->OnInput(*this);
    RunStarts();

    fixedAccumulator_ += dt;
    // Whole steps are taken out and the rest is carried over: with a step of 0.02, 0.05 runs two
    // steps, leaves 0.01 and sets fixedAlpha to 0.5. The small margin keeps rounding from delaying
    // a step that is due.
    while (fixedAccumulator_ >= time.fixedDeltaTime - 1e-6) {
        // Saved before the step moves anything, so DrawAffine can blend from it to the new pose.
        for (auto& o : objects_)
            if (o->interpolate) o->previousPose = Object::Pose{o->localPosition, o->localRotation};
        time.inFixedStep = true;
        ForEachRunning([](Component& c) { c.FixedUpdate(); });
        for (auto& system : systems_)
            system->OnFixedStep(*this, time.fixedDeltaTime);
        time.inFixedStep = false;
        time.fixedTime += time.fixedDeltaTime;
        fixedAccumulator_ -= time.fixedDeltaTime;
    }
    time.fixedAlpha = std::clamp(static_cast<float>(fixedAccumulator_ / time.fixedDeltaTime), 0.0f, 1.0f);

    ForEachRunning([](Component& c) { c.Update(); });
    RunRoutines(Routine::Wait::NextFrame);
    for (auto& system : systems_)
        system->OnAnimate(*this, dt);
    ForEachRunning([](Component& c) { c.LateUpdate(); });
    RunRoutines(Routine::Wait::EndOfFrame);
    for (auto& system : systems_)
        system->OnEndOfFrame(*this);
    DestroyPending();
    // A new scene comes in at the end of a frame: it wakes, is drawn once, and starts with the next frame.
    if (pendingLoad_) {
        auto load = std::exchange(pendingLoad_, {});
        LoadScene(load->name);
        load->done = true;
    }
}

void World::Pause(bool paused) {
    ForEachRunning([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
    quitting_ = true;
    ForEachRunning([](Component& c) { c.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- destruction

void World::DestroyPending() {
    // The list is taken out first, so a Destroy called from these handlers waits for the next
    // call.
    for (auto& ref : std::exchange(pendingComponentDestroy_, {})) {
        Component* c = ref.get();
        if (!c) continue;
        Object& o = *c->object_;
        if (c->enabledCalled_) c->OnDisable();
        if (c->awoken_) c->OnDestroy();
        Unlist(*c);
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
        std::erase_if(o.components_, [c](auto& owned) { return owned.get() == c; });
    }
    std::vector<std::pair<Ref<Object>, double>> later;
    for (auto& [ref, when] : std::exchange(pendingDestroy_, {})) {
        if (!ref) continue;
        if (when > ref->stage().time + 1e-9)
            later.emplace_back(ref, when);
        else
            DestroyNow(ref.get());
    }
    // Appended, because handlers may have queued new entries meanwhile.
    pendingDestroy_.insert(pendingDestroy_.end(), later.begin(), later.end());
    Compact(components_, &Component::slot_);
    Compact(framed_, &Component::framedSlot_);
    std::erase(pendingStarts_, nullptr);
}

// Leaves null in place of the component instead of shortening the lists, so the other slots stay
// valid and a loop in progress keeps its position. noSlot marks a component that is in no list.
void World::Unlist(Component& c) {
    if (c.slot_ != Component::noSlot) components_[c.slot_] = nullptr;
    if (c.framedSlot_ != Component::noSlot) framed_[c.framedSlot_] = nullptr;
    c.slot_ = c.framedSlot_ = Component::noSlot;
}

// Closes the gaps while keeping order, and updates the slots: a, null, b becomes a at 0 and b at
// 1.
void World::Compact(std::vector<Component*>& list, std::size_t Component::*slot) {
    std::size_t kept = 0;
    for (Component* c : list)
        if (c) {
            c->*slot = kept;
            list[kept++] = c;
        }
    list.resize(kept);
}

void World::DestroyNow(Object* o) {
    if (!o) return;
    o->destroying_ = true;
    // Children go first, from a copy, as each removes itself from children_.
    for (auto* child : std::vector<Object*>(o->children_))
        DestroyNow(child);
    for (auto& owned : o->components_) {
        Component& c = *owned;
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
        if (c.awoken_) c.OnDestroy();
    }
    // A separate pass, so that the handlers above run while the object's components are all still
    // listed.
    for (auto& owned : o->components_) {
        Component* c = owned.get();
        Unlist(*c);
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
        std::replace(pendingWake_.begin(), pendingWake_.end(), c, static_cast<Component*>(nullptr));
    }
    auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
    std::erase(siblings, o);
    if (!o->tag_.empty()) std::erase(tagIndex_[o->tag_], o);
    std::erase_if(stages_, [o](auto& s) { return s->root == o; });
    // Read only now, because destroying the children may have moved this object. The last object
    // takes the freed place: removing index 1 of 4 moves the one at 3 to 1.
    std::size_t index = o->index_;
    std::swap(objects_[index], objects_.back());
    objects_[index]->index_ = index;
    objects_.pop_back(); // destroys the object and its components
}

} // namespace pf
