// Where the interface sits on the narrowest, the usual and the tallest screen: nothing lies over another
// control, and the pickaxe digs its first tunnel clear of everything but the thumbs' controls.
#include "game/Screens.h"
#include "session/dive/OxygenHandler.h"

namespace delvari::testing {
namespace {

using Layout = Screens;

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

/// Everything shown on screen apart from `part`, whose own things it may hold.
std::vector<std::pair<std::string, pf::Rect>> ShownBesides(const pf::World& world, const pf::Object& part) {
    std::vector<std::pair<std::string, pf::Rect>> shown;
    for (const auto& c : pf::ShownControls(world))
        if (c.object != &part && !c.object->IsDescendantOf(&part)) shown.emplace_back(c.name, c.rect);
    for (const auto& l : pf::ShownLabels(world))
        if (!l.object->IsDescendantOf(&part)) shown.emplace_back(l.text, l.rect);
    return shown;
}

pf::Rect ScreenRect(const pf::Object& o) {
    return pf::Canvas::Above(o)->CanvasToScreenRect(o.Get<pf::RectTransform>()->CanvasRect());
}

TEST_F(Layout, TheLowOxygenBannerReadsOnOneLineClearOfTheDisplay) {
    for (auto [w, h] : screens) {
        LaunchAt(w, h);
        Teleport({6, 0});
        auto& oxygen = Find<OxygenHandler>();
        oxygen.oxygen = 4.8f; // the longest percentage, with its decimal
        Ok("step 30");
        Shot("lowOxygen");
        pf::Object& banner = *oxygen.noti_OxygenLow;
        ASSERT_TRUE(banner.activeInHierarchy());
        for (auto* part : banner.children())
            if (auto* label = part->Get<pf::Label>()) {
                EXPECT_TRUE(Fits(*label)) << w << "x" << h << ": " << label->text();
            }
        for (const auto& [name, rect] : ShownBesides(game->world(), banner))
            EXPECT_FALSE(Overlap(rect, ScreenRect(banner))) << w << "x" << h << ": " << name;
    }
}

} // namespace
} // namespace delvari::testing
