#pragma once
#include "game/Play.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    bool Shown(const pf::Ref<pf::Object>& o) const { return o && o->activeInHierarchy(); }
    /// No rock at a point.
    bool Clear(pf::Vec2 at) {
        auto* physics = pf::Physics::Of(game->world());
        for (auto* found : physics->OverlapCircle(pickaxe->stage(), at, 0.01f))
            if (found->object().parent() && found->object().parent()->CompareTag("Ground")) return false;
        return true;
    }

    // Two thumbs, as a player holds the phone: one on the joystick, one circling on the rotation control.
    static constexpr int stick = 1, swing = 2;
    float swingAngle = 0; ///< Where the circling thumb is, carried from one steer to the next.

    /// The middle of a control on screen, and its width.
    pf::Vec2 Centre(const std::string& control, float* width = nullptr) {
        const auto controls = Ok("ui")["controls"];
        for (auto& c : controls)
            if (c["name"] == control) {
                const auto r = c["rect"].get<std::vector<float>>();
                if (width) *width = r[2];
                return {r[0] + r[2] / 2, r[1] + r[3] / 2};
            }
        ADD_FAILURE() << control << " is not on screen";
        return {};
    }
    void Finger(int id, pf::Vec2 at, bool first) {
        Ok((first ? "down " : "move ") + std::to_string(id) + " " + std::to_string(at.x) + " " +
           std::to_string(at.y));
    }
    /// Holds the joystick toward `toward` (world) and, when `mining`, swings, frame by frame until `done`
    /// or `seconds` have passed; then lifts both thumbs. Answers whether `done` came.
    bool Steer(const std::function<pf::Vec2()>& toward, bool mining, const std::function<bool()>& done,
               float seconds) {
        float stickWidth = 0, swingWidth = 0;
        const pf::Vec2 stickAt = Centre("joystick", &stickWidth),
                       swingAt = Centre("rotationControl", &swingWidth);
        bool ended = false;
        for (int frame = 0; frame < seconds * 60 && !(ended = done()); ++frame) {
            const pf::Vec2 to = toward() - pf::Vec2(pickaxe->position());
            const pf::Vec2 aim = glm::length(to) > 0 ? glm::normalize(to) : pf::Vec2(0);
            Finger(stick, stickAt + pf::Vec2(aim.x, -aim.y) * stickWidth * 0.5f, frame == 0);
            if (mining) {
                swingAngle += 400.0f / 60 * pf::Deg2Rad;
                Finger(swing,
                       swingAt + pf::Vec2(std::cos(swingAngle), -std::sin(swingAngle)) * swingWidth * 0.35f,
                       frame == 0);
            }
            Ok("step 1");
        }
        Ok("up " + std::to_string(stick));
        if (mining) Ok("up " + std::to_string(swing));
        Ok("step 1");
        return ended;
    }
    bool OnScreen(const std::string& control) { return Control(control).has_value(); }
    /// Whether a control on screen answers a touch; false when it is not on screen.
    bool Live(const std::string& control) {
        const auto c = Control(control);
        return c && (*c)["interactable"].get<bool>();
    }
    std::optional<nlohmann::json> Control(const std::string& control) {
        const auto controls = Ok("ui")["controls"];
        for (auto& c : controls)
            if (c["name"] == control) return c;
        return std::nullopt;
    }
};

} // namespace delvari::testing
