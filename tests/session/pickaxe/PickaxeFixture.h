#pragma once
#include "game/Play.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::testing {

/// The session scene after loading, with its pickaxe at hand.
struct PickaxePlay : Play {
    PickaxeMover* mover = nullptr;
    BrkImpactSpawner* spawner = nullptr;
    PickaxePropertiesHandler* properties = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        mover = &Find<PickaxeMover>();
        spawner = mover->impactSpawner.get();
        properties = mover->pickaxeProperties.get();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(properties, nullptr);
    }
    void TearDown() override { TutorialHandler::tut_currentStep = TutorialHandler::finishedStep; }

    /// A static block of rock in the session stage, on the ground's layer unless told another.
    pf::Collider& Rock(pf::Vec2 at, pf::Vec2 size, int layer = -1) {
        if (layer < 0) layer = pf::Physics::Of(game->world())->LayerFromName("Ground");
        auto& ground = game->world().Create("Ground", mover->object().stage().root);
        ground.SetTag("Ground");
        auto& o = game->world().Create("Collider", &ground);
        o.layer = layer;
        o.SetPosition({at.x, at.y, 0});
        return o.Add<pf::BoxCollider>(size);
    }
    pf::Collider& Head() { return *mover->object().Get<pf::PolygonCollider>(); }
    /// A touch of the head on `rock` at these points, as the physics reports it to the pickaxe.
    static pf::Collision Touch(pf::Collider& head, pf::Collider& rock, std::vector<pf::Vec2> points) {
        pf::Collision c;
        c.collider = &rock;
        c.ownCollider = &head;
        c.normal = {0, 1};
        c.pointCount = static_cast<int>(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            c.points[i] = points[i];
        return c;
    }
    std::size_t HitObjects() { return game->world().FindAllWithTag("miningHit").size(); }
};

} // namespace delvari::testing
