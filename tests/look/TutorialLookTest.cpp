// The tutorial as drawn: what its shades leave lit.
#include "game/Play.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiQuery.h"
#include "session/tutorial/TutorialHandler.h"

using namespace delvari;

namespace {

struct TutorialLook : delvari::testing::Play {
    void SetUp() override { tutorialFinished = false; }
    void TearDown() override { TutorialHandler::freshGameStep = TutorialHandler::finishedStep; }
};

} // namespace

TEST_F(TutorialLook, TheShopPromptsShadeDarkensAllTheScreenButTheShopButton) {
    // A launch at the step of the shop prompt, as its player left the tutorial there.
    Launch();
    Ok("quit");
    Ok("write main_global.info tut_currentStep int 12");
    Ok("launch");
    FinishLoading();
    auto& tut = Find<TutorialHandler>();
    ASSERT_TRUE(StepUntil([&tut] { return tut.tut_checkShop_panel->activeSelf(); }));
    Ok("step 60");
    ASSERT_TRUE(game->app()->Draw()); // Opens the display to draw into.
    pf::Renderer& renderer = game->app()->renderer();
    const pf::Pixels shaded = renderer.Capture();
    tut.shadowCheckShop->SetActive(false);
    const pf::Pixels open = renderer.Capture();
    // How much of its light a patch around a point, in fractions of the screen, keeps under the shade.
    auto kept = [&](pf::Vec2 at) {
        float with = 0, without = 0;
        const int cx = static_cast<int>(at.x * static_cast<float>(open.width));
        const int cy = static_cast<int>(at.y * static_cast<float>(open.height));
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) {
                const pf::Color a = shaded.At(x, y), b = open.At(x, y);
                with += a.r + a.g + a.b;
                without += b.r + b.g + b.b;
            }
        return with / without;
    };
    // Corners, edges and the thumbs' controls, away from the prompt's card.
    for (const pf::Vec2 at : {pf::Vec2(0.05f, 0.32f), pf::Vec2(0.95f, 0.1f), pf::Vec2(0.25f, 0.75f),
                              pf::Vec2(0.75f, 0.75f), pf::Vec2(0.05f, 0.95f), pf::Vec2(0.9f, 0.95f)})
        EXPECT_LT(kept(at), 0.6f) << at.x << ", " << at.y;
    const pf::Vec2 shop = pf::ScreenCenter(*pf::FindShownControl(game->world(), "shopButton"));
    EXPECT_NEAR(kept(shop / pf::Vec2(static_cast<float>(open.width), static_cast<float>(open.height))), 1.0f,
                0.05f);
}
