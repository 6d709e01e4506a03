// Every cave as drawn: a dug tunnel reads against its rock, and the thumbs' controls and the potion's timer
// read over the rock behind them.
#include "caves/CaveHandler.h"
#include "caves/CaveNames.h"
#include "look/LookScreen.h"
#include "look/Looks.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/BrkDestructible.h"
#include "session/levels/LevelHandler.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace delvari::testing {
namespace {

/// The least colour difference (CIE 1976, in L*a*b* units) between the middle colours of a tunnel and of its
/// rock, about the pickaxe where the player looks: below it the lit tunnel looks like more rock.
constexpr float tunnelDifference = 15;
/// Where the player looks: world units about the pickaxe, the pool of its light.
constexpr float lookRadius = 1.5f;
/// The least contrast ratio that the brighter quarter of a thumb's control's pixels keeps against the rock
/// behind them: its rim, its marks and its knob, which the eye finds it by.
constexpr float controlContrast = 2.0f;
/// The same for the letters of a text: large text's least contrast for reading.
constexpr float textContrast = 3.0f;
constexpr int edgeClear = 2;   ///< Mask pixels about a point that must be alike: no cut edge or rim.
constexpr float unchanged = 3; ///< Levels of 255 a pixel may differ by with and without a control.

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(pf::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }
float Quantile(std::vector<float> values, float q) {
    if (values.empty()) return NAN;
    auto at = values.begin() + static_cast<std::ptrdiff_t>(q * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// A colour as the eye orders it: lightness and two opponent axes, from sRGB under daylight.
pf::Vec3 Lab(pf::Color c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const pf::Vec3 xyz(0.4124f * r + 0.3576f * g + 0.1805f * b, 0.2126f * r + 0.7152f * g + 0.0722f * b,
                       0.0193f * r + 0.1192f * g + 0.9505f * b);
    const pf::Vec3 white(0.9505f, 1.0f, 1.089f);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    const pf::Vec3 n(f(xyz.x / white.x), f(xyz.y / white.y), f(xyz.z / white.z));
    return {116 * n.y - 16, 500 * (n.x - n.y), 200 * (n.y - n.z)};
}
pf::Vec3 MedianLab(const std::vector<pf::Vec3>& colours) {
    std::vector<float> l, a, b;
    for (const pf::Vec3& c : colours)
        l.push_back(c.x), a.push_back(c.y), b.push_back(c.z);
    return {Quantile(l, 0.5f), Quantile(a, 0.5f), Quantile(b, 0.5f)};
}

enum class Ground { Rock, Tunnel, Edge };

struct CaveContrast : Looks {
    void SetUp() override {
        Looks::SetUp();
        Launch();
        FinishLoading();
        Settle();
        Find<CoinHandler>().SetCoins(50'000'000);
        Find<LevelHandler>().SetPlayerLevel(40);
    }
    pf::Renderer& Renderer() {
        EXPECT_TRUE(game->app()->Draw()); // opens the display to draw into
        return game->app()->renderer();
    }
    /// Rock or a tunnel under a screen point, as the cave's ground has it; an edge near a cut.
    Ground GroundAt(pf::Vec2 screen) {
        const pf::Vec3 world = pf::Camera::Main(game->world())->ScreenToWorld(screen);
        for (BrkDestructible* rock : BrkDestructible::All()) {
            if (!rock->HasMask() ||
                &rock->object().stage() != &pf::Camera::Main(game->world())->object().stage())
                continue;
            const pf::Vec3 local = rock->object().InverseTransformPoint(world);
            const pf::Vec2 unit = (pf::Vec2(local) - rock->alphaOffset) / rock->alphaScale;
            const int px = static_cast<int>(std::floor(unit.x * static_cast<float>(rock->alphaWidth)));
            const int py = static_cast<int>(std::floor(unit.y * static_cast<float>(rock->alphaHeight)));
            if (px < 0 || py < 0 || px >= rock->alphaWidth || py >= rock->alphaHeight) continue;
            int solid = 0, all = 0;
            for (int y = py - edgeClear; y <= py + edgeClear; ++y)
                for (int x = px - edgeClear; x <= px + edgeClear; ++x, ++all)
                    solid += x < 0 || y < 0 || x >= rock->alphaWidth || y >= rock->alphaHeight ||
                             rock->Solid(x, y);
            return solid == all ? Ground::Rock : solid == 0 ? Ground::Tunnel : Ground::Edge;
        }
        return Ground::Tunnel; // no rock there: the cave's background
    }
    /// How the middle colour of the tunnel differs from that of the rock about the pickaxe, between the
    /// interface.
    float TunnelDifference(const pf::Pixels& frame) {
        const LookScreen screen(game->world());
        const pf::Camera& camera = *pf::Camera::Main(game->world());
        const pf::Vec2 at = camera.WorldToScreen(game->world().FindWithTag("pickaxe")->position());
        const float radius =
            lookRadius * glm::length(camera.WorldToScreen({1, 0, 0}) - camera.WorldToScreen({0, 0, 0}));
        std::vector<pf::Vec3> rock, tunnel;
        for (int y = 0; y < frame.height; y += 2)
            for (int x = 0; x < frame.width; x += 2) {
                const pf::Vec2 p(static_cast<float>(x), static_cast<float>(y));
                if (glm::length(p - at) > radius || screen.InterfaceAt(p)) continue;
                const Ground ground = GroundAt(p);
                if (ground != Ground::Edge)
                    (ground == Ground::Rock ? rock : tunnel).push_back(Lab(frame.At(x, y)));
            }
        EXPECT_GT(tunnel.size(), 500u) << "too little tunnel about the pickaxe";
        EXPECT_GT(rock.size(), 500u) << "too little rock about the pickaxe";
        return glm::length(MedianLab(rock) - MedianLab(tunnel));
    }
    /// How the pixels a widget paints stand out from what lies behind them: the contrast that a quarter
    /// of them keep.
    float WidgetContrast(pf::Renderer& renderer, const pf::Pixels& with, pf::Object& widget,
                         const pf::Rect& rect) {
        widget.SetActive(false);
        const pf::Pixels without = renderer.Capture();
        widget.SetActive(true);
        std::vector<float> contrasts;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.max().y); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.max().x); ++x) {
                const pf::Color a = with.At(x, y), b = without.At(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) * 255 >
                    unchanged)
                    contrasts.push_back(Contrast(Luminance(a), Luminance(b)));
            }
        EXPECT_GT(contrasts.size(), 50u) << widget.name << " paints nothing";
        return Quantile(contrasts, 0.75f);
    }
    std::optional<pf::ShownLabel> PotionTimer() {
        for (const pf::ShownLabel& label : pf::ShownLabels(game->world()))
            if (PathOf(*label.object).ends_with("PotionIndicator/Text")) return label;
        ADD_FAILURE() << "the potion's timer is not on screen";
        return std::nullopt;
    }
    void Hold(const std::string& what, float figure, float least) {
        const std::string key = "contrast " + what;
        if (figure >= least) return;
        if (const KnownFault* known = KnownFaultOf(key))
            std::cout << "known fault, " << known->fault << ": " << key << " " << figure << "\n";
        else
            ADD_FAILURE() << key << ": " << figure << ", less than " << least;
    }
};

TEST_P(CaveContrast, TunnelsAndControlsReadInEveryCave) {
    for (int cave = 0; cave < static_cast<int>(caveShortNames.size()); ++cave) {
        if (cave > 0) VisitCave(cave);
        Steer({1, 0.15f}, 4); // a tunnel dug onward from the base
        Settle(1);
        pf::Renderer& renderer = Renderer();
        const pf::Pixels frame = renderer.Capture();
        const std::string name(caveShortNames[static_cast<std::size_t>(cave)]);
        const float tunnel = TunnelDifference(frame);
        const float stick = WidgetContrast(renderer, frame, *pf::FindShownControl(game->world(), "joystick"),
                                           RectOf("joystick"));
        const float ring =
            WidgetContrast(renderer, frame, *pf::FindShownControl(game->world(), "rotationControl"),
                           RectOf("rotationControl"));
        const auto timer = PotionTimer();
        ASSERT_TRUE(timer);
        const float potion = WidgetContrast(renderer, frame, *timer->object, timer->rect);
        std::cout << name << ": tunnel against rock " << tunnel << ", joystick " << stick << ", ring " << ring
                  << ", potion timer " << potion << "\n";
        Hold("tunnel " + name, tunnel, tunnelDifference);
        Hold("joystick " + name, stick, controlContrast);
        Hold("ring " + name, ring, controlContrast);
        Hold("potion timer " + name, potion, textContrast);
        Teleport(pf::Vec2(Find<HomeBaseHandler>().HomeBasePosition())); // caves change at home
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, CaveContrast, ::testing::Values(ScreenSize{432, 936}), PhoneName);

} // namespace
} // namespace delvari::testing
