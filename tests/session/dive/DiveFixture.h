#pragma once
#include "game/Play.h"

#include "platform/core/World.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"

#include <string>

namespace delvari::testing {

/// A fresh game with its dive handlers at hand, loaded and standing at the start.
struct Dive : Play {
    SessionHandler* session = nullptr;
    HomeBaseHandler* base = nullptr;
    OxygenHandler* oxygen = nullptr;
    CoinHandler* coins = nullptr;
    pf::Object* pickaxe = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        session = &Find<SessionHandler>();
        base = &Find<HomeBaseHandler>();
        oxygen = &Find<OxygenHandler>();
        coins = &Find<CoinHandler>();
        pickaxe = game->world().FindWithTag("pickaxe");
        ASSERT_NE(pickaxe, nullptr);
    }
    void Seconds(float s) { Ok("step " + std::to_string(static_cast<int>(s * 60))); }
    /// Puts the pickaxe somewhere at once with the camera over it, as the rescues do.
    void Teleport(pf::Vec2 at) {
        pickaxe->SetPosition({at.x, at.y, 0});
        pickaxe->Teleported();
        auto& camera = Find<CameraMover>().object();
        camera.localPosition.x = at.x;
        camera.Teleported();
        Ok("step 2");
    }
    bool Shown(const pf::Ref<pf::Object>& o) const { return o && o->activeInHierarchy(); }
    bool OnScreen(const std::string& control) {
        const auto controls = Ok("ui")["controls"];
        for (auto& c : controls)
            if (c["name"] == control) return true;
        return false;
    }
};

} // namespace delvari::testing
