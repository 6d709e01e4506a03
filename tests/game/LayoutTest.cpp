// Where the interface sits on the narrowest, the usual and the tallest screen: nothing lies over another
// control, and the pickaxe digs its first tunnel clear of everything but the thumbs' controls.
#include "game/Play.h"

#include "platform/render/Camera.h"
#include "platform/ui/UiQuery.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace delvari::testing {
namespace {

struct Layout : Play {
    int width = 0, height = 0;

    void LaunchAt(int w, int h) {
        width = w, height = h;
        auto options = Harness::ForTest(fmt::format("Layout{}x{}", w, h));
        options.width = w, options.height = h;
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        game = std::make_unique<Harness>(options);
        Ok("launch");
        FinishLoading();
        Ok("step 60");
    }
    pf::Vec2 OnScreen(pf::Vec3 world) { return pf::Camera::Main(game->world())->WorldToScreen(world); }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("DELVARI_SHOTS"))
            Ok(fmt::format("shot {}/{}_{}x{}.png", dir, name, width, height));
    }
};

constexpr std::array<std::array<int, 2>, 3> screens = {{{432, 768}, {432, 936}, {432, 1008}}};

bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(Layout, WithATntSetDownNoControlLiesOverAnother) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        Ok("tap tntButton");
        Ok("step 10");
        const pf::Vec2 open = OnScreen({0.5f, -0.4f, 0});
        Ok(fmt::format("down 1 {} {}", open.x, open.y));
        Ok("step 2");
        Ok("up 1");
        Ok("step 10");
        Shot("tnt");
        const auto controls = pf::ShownControls(game->world());
        ASSERT_NE(pf::FindShownControl(game->world(), "detonateButton"), nullptr) << w << "x" << h;
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const auto &a = controls[i], &b = controls[j];
                if (a.object->IsDescendantOf(b.object) || b.object->IsDescendantOf(a.object)) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << w << "x" << h << ": " << a.name << " and " << b.name;
            }
    }
}

TEST_F(Layout, ThePickaxesFirstTunnelIsClearOfTheInterface) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        Shot("start");
        // The pickaxe at the start, and the rock about it and ahead of it at its height.
        const pf::Vec2 from = OnScreen({-0.419f - 1.2f, 1.2f, 0}), to = OnScreen({-0.419f, -1.2f, 0});
        const pf::Rect tunnel = pf::Rect::FromMinMax(from, {static_cast<float>(w), to.y});
        for (const auto& c : pf::ShownControls(game->world()))
            EXPECT_FALSE(Overlap(c.rect, tunnel)) << w << "x" << h << ": " << c.name;
        for (const auto& l : pf::ShownLabels(game->world()))
            EXPECT_FALSE(Overlap(l.rect, tunnel)) << w << "x" << h << ": " << l.text;
    }
}

} // namespace
} // namespace delvari::testing
