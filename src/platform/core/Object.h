#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pf {

class Component;
class Stage;
class World;

/// Whether a component class has one of the handlers that the frame loop offers every running component.
/// The many that have none (colliders, pictures, layout) are passed over without being looked at.
template <class T> constexpr bool TakesFrames() {
    using C = Component;
    return !(std::is_same_v<decltype(&T::FixedUpdate), void (C::*)()> &&
             std::is_same_v<decltype(&T::Update), void (C::*)()> &&
             std::is_same_v<decltype(&T::LateUpdate), void (C::*)()> &&
             std::is_same_v<decltype(&T::OnApplicationPause), void (C::*)(bool)> &&
             std::is_same_v<decltype(&T::OnApplicationQuit), void (C::*)()>);
}

/// A scene object: a name, a tag, a layer, a place in the tree and the components that give it behaviour.
class Object : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;

    World& world() const { return *world_; }
    Stage& stage() const { return *stage_; }

    std::string name;
    int layer = 0;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroying() const { return destroying_; }

    // --- tree
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// A direct child by name, or a path of names separated by '/'.
    Object* Find(std::string_view path) const;
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsDescendantOf(const Object* ancestor) const;

    // --- placement: local values, rotation in degrees about z
    Vec3 localPosition{0.0f};
    float localRotation = 0;
    Vec3 localScale{1.0f};

    Affine LocalAffine() const { return Affine::Make(localPosition, localRotation, localScale); }
    Affine WorldAffine() const;
    Vec3 position() const { return WorldAffine().t; }
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldAffine().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldAffine().Inverse().Apply(world); }

    /// Objects that move in physics steps are drawn between their last two steps.
    bool interpolate = false;
    /// Drops the in-between pose after a jump, so the next drawing shows no sweep.
    void Teleported();
    /// The placement to draw with, between physics steps where that applies.
    Affine DrawAffine() const;

    // --- components
    template <class T, class... Args> T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), TakesFrames<T>());
        return component;
    }
    template <class T> T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    template <class T> T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- the in-between pose kept by the frame loop
    struct Pose {
        Vec3 position;
        float rotation;
    };
    std::optional<Pose> previousPose;

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component, bool takesFrames);
    void SetStageRecursive(Stage* stage);
    void RefreshActivity();

    World* world_;
    Stage* stage_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::size_t index_ = 0; ///< Place in the world's list of objects.
    bool destroying_ = false;
};

// For references that may rightly be unset: an unset object is passed over, and reads as not shown.
/// Shows or hides `object`.
inline void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
/// Whether `object` shows: it is on, and so are all its parents.
inline bool Shown(const Ref<Object>& object) { return object && object->activeInHierarchy(); }
/// Whether `object` itself is on, whatever its parents.
inline bool ShownSelf(const Ref<Object>& object) { return object && object->activeSelf(); }

} // namespace pf
