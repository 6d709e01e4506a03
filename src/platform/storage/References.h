#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pf {

class Object;
class World;

/// How saved records point at scene objects: by a name that stays the same from one launch to the next.
/// `nameOf` gives an object's name, `find` the object of a name, or null when the scene has none.
struct References {
    std::function<std::string(const Object&)> nameOf;
    std::function<Object*(std::string_view)> find;
};

/// Names objects by their path of names from the scene's root, as "Ground/Chunk 3". Siblings of one
/// name read back as the first of them, so objects that are saved by reference need names of their own.
References ScenePaths(World& world);

} // namespace pf
