#pragma once
#include "game/Play.h"
#include "platform/app/Application.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <optional>

namespace delvari::testing {

/// A game past its tutorial, with the settings a tap away.
struct SettingsPlay : Play {
    static constexpr int finger = 7;

    void SetUp() override {
        Launch();
        FinishLoading();
    }
    pf::Services& services() { return game->app()->services(); }
    /// The control's rectangle on the screen, if it is shown.
    std::optional<pf::Rect> RectOf(const std::string& name) {
        const auto ui = Ok("ui");
        for (const auto& c : ui["controls"])
            if (c["name"] == name) {
                auto r = c["rect"];
                return pf::Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            }
        return std::nullopt;
    }
    /// A finger laid down at `from` and drawn to `to` over a few frames.
    /// Held still at the end for `hold` frames, so that nothing glides on.
    void Drag(pf::Vec2 from, pf::Vec2 to, int hold = 0) {
        Ok(fmt::format("down {} {} {}", finger, from.x, from.y));
        Ok("step 1");
        for (int i = 1; i <= 4; ++i) {
            const pf::Vec2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Ok(fmt::format("move {} {} {}", finger, at.x, at.y));
            Ok("step 1");
        }
        if (hold > 0) Ok(fmt::format("step {}", hold));
        Ok(fmt::format("up {}", finger));
        Ok("step 1");
    }
    void OpenSettings() {
        Ok("tap settingsButton");
        Ok("step 30");
    }
    /// Draws the settings' list up by `pixels`.
    void ScrollSettingsBy(float pixels) {
        Drag({60, 650}, {60, 650 - pixels}, 30);
        Ok("step 30");
    }
    /// Flicks the settings' list up until it rests at its end.
    void ScrollSettingsDown() {
        for (int i = 0; i < 2; ++i) {
            Drag({60, 650}, {60, 150});
            Ok("step 90");
        }
    }
};

} // namespace delvari::testing
