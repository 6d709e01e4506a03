#pragma once
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace pf {

/// The colour of something drawn, as animations reach it. Sprites are known from the start; interface
/// pictures live in a module that knows nothing of animation, so their kind is made known once at start-up:
///     Tint::Register<Image>(&Image::color);
/// An object's tint is then that of its first component of a known kind.
class Tint {
public:
    struct Access {
        std::function<Color(Component&)> get;
        std::function<void(Component&, Color)> set;
    };

    template <class T> static void Register(Color T::*member) {
        Register<T>([member](const T& c) { return c.*member; }, [member](T& c, Color v) { c.*member = v; });
    }
    template <class T>
    static void Register(std::function<Color(const T&)> get, std::function<void(T&, Color)> set) {
        Add(typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
            {[get](Component& c) { return get(static_cast<T&>(c)); },
             [set](Component& c, Color v) { set(static_cast<T&>(c), v); }});
    }

    /// The tint of `object`; empty when it has no component of a registered kind.
    static Tint Of(Object& object);

    Tint() = default;
    explicit operator bool() const { return access_ && component_; }
    /// White when empty.
    Color Get() const;
    void Set(Color color) const;
    void SetAlpha(float alpha) const;

private:
    using Match = bool (*)(Component&);
    static void Add(std::type_index type, Match match, Access access);
    Tint(Component& component, const Access& access) : component_(&component), access_(&access) {}

    Ref<Component> component_;
    const Access* access_ = nullptr;
};

} // namespace pf
