#pragma once
#include "platform/core/World.h"

#include <string>

namespace pf {
class Camera;
class Canvas;
} // namespace pf

namespace delvari {

class CameraMover;
class CaveHandler;
class CoinHandler;
class GemDetector;
class GemSpawner;
class GroundInstantiator;
class HomeBaseHandler;
class LevelHandler;
class MenuScreenActivationDetector;
class OxygenHandler;
class PickaxeMover;
class SaveFileHandler;
class SessionHandler;
class UITextUpdater;

/// The session's stage as its builders fill it in: each builder adds its part, then every part is wired to
/// the others it needs.
struct SessionScene {
    pf::World* world = nullptr;
    pf::Object* root = nullptr;      ///< The stage's root.
    pf::Object* canvas = nullptr;    ///< Its interface canvas.
    pf::Object* cameraRig = nullptr; ///< The camera's parent.
    pf::Camera* camera = nullptr;
    SaveFileHandler* hub = nullptr;
    CaveHandler* caves = nullptr;
    MenuScreenActivationDetector* menus = nullptr;

    PickaxeMover* pickaxe = nullptr;
    CameraMover* cameraMover = nullptr;
    GroundInstantiator* ground = nullptr;
    /// The ground's templates by name, registered by the ground's builder and streamed by `ground`.
    std::string groundTemplate = "groundChunk", startingGroundTemplate = "startingGround";
    // The heads-up display's, set by its builder.
    CoinHandler* coins = nullptr;
    UITextUpdater* texts = nullptr;
    LevelHandler* levels = nullptr;
    pf::Object* hud = nullptr;           ///< The display's root on the canvas.
    pf::Object* hudOxygenSlot = nullptr; ///< Where the oxygen bar goes, under the level bar.
    // The dive's, set by its builder.
    SessionHandler* session = nullptr;
    HomeBaseHandler* homeBase = nullptr;
    OxygenHandler* oxygen = nullptr;
    // The pickups', set by their builder.
    GemSpawner* gems = nullptr;
    GemDetector* gemDetector = nullptr;
};

// Each adds its objects to the stage; run in this order.
void BuildSessionCamera(SessionScene& scene);
void BuildSessionGround(SessionScene& scene);
void BuildSessionPickaxe(SessionScene& scene);
void BuildSessionHud(SessionScene& scene);
void BuildSessionDive(SessionScene& scene);
void BuildSessionGems(SessionScene& scene);
// Then each sets the references its part holds to the others.
void WireSessionCamera(SessionScene& scene);
void WireSessionGround(SessionScene& scene);
void WireSessionPickaxe(SessionScene& scene);
void WireSessionHud(SessionScene& scene);
void WireSessionDive(SessionScene& scene);
void WireSessionGems(SessionScene& scene);

} // namespace delvari
