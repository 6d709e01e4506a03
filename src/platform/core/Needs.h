#pragma once
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace pf {

/// The references a component cannot work without, as it lists them (`PF_NEEDS`). The world reads the
/// list once its scene is built and once a template is instantiated, and reports every one left empty;
/// past that check the component's code takes them as set. A reference that may rightly be empty is left
/// off the list, and its name or comment says so.
class Needs {
public:
    /// `names` is the list of fields as written, separated by commas; one value for each name.
    template <class... T> void operator()(std::string_view names, const T&... fields) {
        std::size_t index = 0;
        (Note(Set(fields), names, index++), ...);
    }
    /// One field whose absence the component words itself: `complaint` is its whole log line.
    template <class T> void Worded(const T& field, std::string_view complaint) {
        if (!Set(field)) complaints.push_back(complaint);
    }
    std::vector<std::string_view> missing, complaints;

private:
    template <class T> static bool Set(const Ref<T>& ref) { return ref.alive(); }
    template <class T> static bool Set(T* pointer) { return pointer != nullptr; }
    template <class T> static bool Set(const std::vector<T>& all) {
        if (all.empty()) return false;
        for (const auto& each : all)
            if (!Set(each)) return false;
        return true;
    }
    void Note(bool set, std::string_view names, std::size_t index) {
        if (!set) missing.push_back(Name(names, index));
    }
    static std::string_view Name(std::string_view names, std::size_t index);
};

} // namespace pf

/// Lists the reference fields a component needs set by its scene or template, in its class body.
#define PF_NEEDS(...)                                                                                        \
    void DeclareNeeds(pf::Needs& needs) const override { needs(#__VA_ARGS__, __VA_ARGS__); }

/// The same for a component whose base class lists needs of its own: the base's list, then these.
#define PF_NEEDS_TOO(Base, ...)                                                                              \
    void DeclareNeeds(pf::Needs& needs) const override {                                                     \
        Base::DeclareNeeds(needs);                                                                           \
        needs(#__VA_ARGS__, __VA_ARGS__);                                                                    \
    }
