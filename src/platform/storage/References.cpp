/*
 * Maps scene objects to slash-joined paths of names and back, and gives the Ref codec checked
 * access to that mapping. FindReferenced goes through ReferencesOf, so a context lacking either
 * function fails before any lookup.
 */
#include "platform/storage/Records.h"

#include "platform/core/World.h"

namespace pf {

namespace {

std::string PathOf(const Object& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

Object* FindPath(World& world, std::string_view path) {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto* root : world.roots()) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root;
        // The rest of the path, "Chunk 3" for "Ground/Chunk 3", is looked up below this root. On a
        // miss the search goes on to later roots of the same name.
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace

References ScenePaths(World& world) {
    // The lookup holds the world by reference, so the world must outlive the returned References.
    return {PathOf, [&world](std::string_view path) { return FindPath(world, path); }};
}

const References& ReferencesOf(const CodecContext& context) {
    if (!context.references || !context.references->nameOf || !context.references->find)
        throw StorageError(StorageFault::UnknownReference, "the storage was given no references");
    return *context.references;
}

Object& FindReferenced(const CodecContext& context, const std::string& name) {
    if (Object* object = ReferencesOf(context).find(name)) return *object;
    throw StorageError(StorageFault::UnknownReference, "no object '" + name + "' in the scene");
}

} // namespace pf
