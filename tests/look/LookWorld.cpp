/*
 * Gathers the world objects a player should be watching and gives each a name and a rectangle on
 * the screen. PointedAt picks the objects, AddShown finds the camera of the object's stage, and
 * AddPictures walks the object's tree, feeding sprite corners into one Spread whose bounds become
 * the rectangle. An object with no visible picture adds nothing to the list.
 */
#include "look/LookWorld.h"

#include "classic/GameManager.h"
#include "classic/PickaxeMoving.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/tutorial/TutorialHandler.h"

#include <gtest/gtest.h>

using delvari::classic::GameManager;
using delvari::classic::PickaxeMoving;

namespace delvari::testing {
namespace {

void AddPictures(const pf::Object& object, const pf::Camera& camera, Spread& around) {
    if (!object.activeInHierarchy()) return;
    for (const pf::SpriteRenderer* sprite : object.GetAll<pf::SpriteRenderer>()) {
        if (!sprite->Visible() || sprite->material != pf::Material::Sprite) continue; // not its light
        // Corners are laid out around the pivot in local units: a 2 by 1 sprite with its pivot at
        // (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5). All four are projected, since a turned
        // sprite's extremes on screen may lie at any of them.
        const Vec2 size = sprite->DrawnSize(), lo = -sprite->pivot * size;
        for (const Vec2 corner : {lo, lo + Vec2(size.x, 0), lo + Vec2(0, size.y), lo + size})
            around.Add(camera.WorldToScreen(object.TransformPoint({corner.x, corner.y, 0})), 0);
    }
    for (const pf::Object* child : object.children())
        AddPictures(*child, camera, around);
}

/// Where a world object's pictures are on the screen, if it shows any.
void AddShown(std::vector<WorldObject>& shown, const std::string& name, const pf::Object& object) {
    const pf::Camera* camera = pf::Camera::Of(object.stage());
    if (!camera) return ADD_FAILURE() << name << " lies in a stage with no camera";
    Spread around;
    AddPictures(object, *camera, around);
    if (around.points > 0) shown.push_back({name, around.rect()});
}

/// The pickaxe is the player's to steer while no menu or card holds it.
bool Steered(pf::World& world) {
    // Where the world has a PickaxeMover its answer is final; PickaxeMoving and ingame count only
    // when there is none.
    if (auto* mover = world.FindComponent<PickaxeMover>())
        return !mover->MenuActive() && !TutorialHandler::tut_blockMoving;
    return world.FindComponent<PickaxeMoving>() && GameManager::ingame;
}

} // namespace

std::vector<WorldObject> PointedAt(pf::World& world) {
    std::vector<WorldObject> shown;
    pf::Object* pickaxe = world.FindWithTag("pickaxe");
    if (!pickaxe) {
        ADD_FAILURE() << "the running loop has no pickaxe";
        return shown;
    }
    if (Steered(world)) AddShown(shown, "the pickaxe", *pickaxe);
    if (auto* tut = world.FindComponent<TutorialHandler>())
        for (const auto& target : {tut->tutStep3_target, tut->tutStep4_target})
            if (target && target->activeInHierarchy())
                AddShown(shown, "the step's target " + target->name, *target);
    return shown;
}

} // namespace delvari::testing
