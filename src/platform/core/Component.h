#pragma once
#include "platform/core/Needs.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <type_traits>

namespace pf {

class Collider;
struct Collision;
class Log;
class Random;
struct Time;

/// Behaviour on an object. The frame loop calls the handlers below in creation order while the
/// component is enabled, its object active and its stage running.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    Stage& stage() const { return object_->stage(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    /// Starts a routine owned by this component; its first step runs now. A routine stops when it
    /// ends, when it is stopped, when this component goes or when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Shorthands for the application's services.
    const Time& time() const;
    Log& log() const;
    Random& random() const;

    /// Lists the references this component needs (`PF_NEEDS`); none unless it says.
    virtual void DeclareNeeds(Needs& /*needs*/) const {}

    // --- handlers
    virtual void Awake() {} ///< Once, when the object is first active (after its scene or template is built).
    virtual void OnEnable() {}    ///< On becoming active and enabled.
    virtual void OnDisable() {}   ///< On ceasing to be active and enabled.
    virtual void Start() {}       ///< Once, before the first frame handler.
    virtual void FixedUpdate() {} ///< Every physics step.
    virtual void Update() {}      ///< Every frame.
    virtual void LateUpdate() {}  ///< Every frame, after routines and animations.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; ///< OnEnable has been called without a matching OnDisable.
    std::uint64_t order_ = 0;    ///< Creation order.
    // Its places in the world's lists, so that leaving them costs nothing; kept by the compaction.
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot_ = noSlot, framedSlot_ = noSlot;
};

/// Shows or hides the object `component` sits on; an unset component is passed over.
template <class T>
requires std::is_base_of_v<Component, T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

} // namespace pf
