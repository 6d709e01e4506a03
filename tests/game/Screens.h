#pragma once
// The game on the narrowest, the usual and the tallest screen it takes, for tests of how things lie on it.
#include "game/Play.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"
#include "session/camera/CameraMover.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace delvari::testing {

constexpr std::array<std::array<int, 2>, 3> screens = {{{432, 768}, {432, 936}, {432, 1008}}};

inline bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// A label's text, as laid out, within its rectangle: no line wrapped out of it, none running past it. Its
/// lines may stand a little over the rectangle by the font's leading, which has no ink.
inline bool Fits(pf::Label& label) {
    const pf::Vec2 room = label.object().Get<pf::RectTransform>()->Size(), text = label.PreferredSize();
    return text.x <= room.x + 0.5f && text.y <= room.y + 0.35f * label.style().size;
}

/// Whether `under` is drawn before `over` on their canvas, so that `over` and its shade lie on top of it.
inline bool DrawnUnder(const pf::Object& under, const pf::Object& over) {
    int at = 0, underAt = -1, overAt = -1;
    pf::Canvas::Above(over)->Walk([&](const pf::UiNode& node) {
        if (node.object == &under) underAt = at;
        if (node.object == &over) overAt = at;
        ++at;
    });
    return underAt >= 0 && overAt >= 0 && underAt < overAt;
}

struct Screens : Play {
    int width = 0, height = 0;

    /// A game with the tutorial done on a screen of that size, loaded and standing at the start.
    void LaunchAt(int w, int h, const std::function<void(Harness&)>& prepare = {}) {
        width = w, height = h;
        auto options = Harness::ForTest(fmt::format("{}{}x{}", Name(), w, h));
        options.width = w, options.height = h;
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        game = std::make_unique<Harness>(options);
        if (prepare) prepare(*game);
        Ok("launch");
        FinishLoading();
        Ok("step 60");
    }
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    pf::Vec2 OnScreen(pf::Vec3 world) { return pf::Camera::Main(game->world())->WorldToScreen(world); }
    /// With DELVARI_SHOTS naming a folder, draws the screen into it to be looked at.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("DELVARI_SHOTS"))
            Ok(fmt::format("shot {}/{}_{}x{}.png", dir, name, width, height));
    }
};

} // namespace delvari::testing
