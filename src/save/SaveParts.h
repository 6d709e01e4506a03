#pragma once
#include "platform/core/Math.h"
#include "save/SaveHubParts.h"

#include <string_view>

namespace pf {
class Object;
}

namespace delvari {

class SaveFileHandler;

/// The session's components whose values a save writes and a load restores, as the scene wired them into
/// the hub. A save never stands in a default for a part it cannot reach: it writes nothing (`Missing`).
struct SaveParts : SaveHubParts {
    static SaveParts Of(const SaveFileHandler& hub);
    /// The name of the first part the hub was not given (or that is gone), or empty when all are there.
    std::string_view Missing() const;

    pf::Object* Pickaxe() const;
    /// The home-base object's position; the camera's stand-in when there is no such object.
    pf::Vec3 HomeBasePosition() const;
    /// Moves the home base (object and the camera's stand-in) to `at`.
    void MoveHomeBase(pf::Vec3 at) const;
    /// The caves of the game, for the lists of one entry a cave.
    int Caves() const;
};

} // namespace delvari
