#include "render/Scene.h"

#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

/// Notes the order in which it is drawn.
struct Probe final : Drawable {
    const Stage* stage;
    int layer, order;
    // Shared by the probes of a test, so the ids come out in one common order. It belongs to the
    // test and must outlive them.
    std::vector<int>* drawn;
    int id;
    bool visible = true;
    // The parameters hide the members of the same name here, so &drawn is the address of the
    // caller's vector and &s that of its stage.
    Probe(const Stage& s, int layer, int order, std::vector<int>& drawn, int id)
        : stage(&s), layer(layer), order(order), drawn(&drawn), id(id) {}
    int SortLayer() const override { return layer; }
    int SortOrder() const override { return order; }
    const Stage* DrawStage() const override { return stage; }
    bool Visible() const override { return visible; }
    void Draw(DrawList&) override { drawn->push_back(id); }
};

// An overlay whose drawing is handed in as a function, so a test can vary the size and content.
// Copies draw the same thing and count as separate overlays.
struct Canvas final : Overlay {
    const Stage* stage;
    Vec2 size;
    std::function<void(DrawList&)> draw;
    Canvas(const Stage& s, Vec2 size, std::function<void(DrawList&)> draw)
        : stage(&s), size(size), draw(std::move(draw)) {}
    const Stage* DrawStage() const override { return stage; }
    bool Visible() const override { return true; }
    Vec2 CanvasSize() const override { return size; }
    void Draw(DrawList& list) override { draw(list); }
};

TEST(Renderer, DrawsByLayerThenOrderThenRegistrationAndSkipsTheHidden) {
    test::Scene scene(false);
    const Stage& stage = scene.world.sceneStage();
    std::vector<int> drawn;
    Probe probes[] = {{stage, 1, 0, drawn, 0}, {stage, 0, 5, drawn, 1},  {stage, 0, -2, drawn, 2},
                      {stage, 1, 0, drawn, 3}, {stage, -1, 9, drawn, 4}, {stage, 0, 0, drawn, 5}};
    probes[5].visible = false;
    for (auto& p : probes)
        scene.renderer->Register(p);
    scene.renderer->Register(probes[0]); // twice is once
    scene.renderer->Draw();
    // Layer -1 gives 4. Layer 0 gives 2 at order -2 and 1 at order 5, with 5 hidden between them.
    // 0 and 3 tie in layer and order, so they keep the order in which they were registered.
    EXPECT_EQ(drawn, (std::vector<int>{4, 2, 1, 0, 3}));
    scene.renderer->Unregister(probes[4]);
    drawn.clear();
    scene.renderer->Draw();
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 0, 3}));
    // Probe 4 is already out, so unregistering twice has to be harmless.
    for (auto& p : probes)
        scene.renderer->Unregister(p);
}

TEST(Renderer, DrawsOnlyRunningStagesThatHaveACamera) {
    test::Scene scene(false);
    Object& menuRoot = scene.world.Create("menu");
    Stage& menu = scene.world.CreateStage("menu", menuRoot);
    Object& bareRoot = scene.world.Create("bare");
    Stage& bare = scene.world.CreateStage("bare", bareRoot);
    // Created under the menu's root, which makes it the menu stage's camera. The bare stage gets
    // none, so its probe must never be drawn.
    scene.world.Create("menu camera", &menuRoot).Add<Camera>();
    std::vector<int> drawn;
    Probe inScene(scene.world.sceneStage(), 0, 0, drawn, 0), inMenu(menu, 0, 0, drawn, 1),
        inBare(bare, 0, 0, drawn, 2);
    for (Probe* p : {&inScene, &inMenu, &inBare})
        scene.renderer->Register(*p);
    scene.renderer->Draw();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    drawn.clear();
    scene.world.sceneStage().SetSuspended(true);
    scene.renderer->Draw();
    EXPECT_EQ(drawn, (std::vector<int>{1}));
    // With the scene's stage suspended, the main camera is the one of the stage that still runs.
    EXPECT_EQ(Camera::Main(scene.world), Camera::Of(menu));
    for (Probe* p : {&inScene, &inMenu, &inBare})
        scene.renderer->Unregister(*p);
}

TEST(Renderer, BatchesSpritesOfAPageAndCanvasesOfASize) {
    test::Scene scene(false);
    const Sprite* red = scene.Flat("red", Color::Hex(0xff0000));
    const Sprite* blue = scene.Flat("blue", Color::Hex(0x0000ff));
    // The counts below rest on both pictures sharing a page; on two pages the alternating colours
    // would break the batch at each sprite.
    ASSERT_EQ(red->atlas, blue->atlas);
    for (int i = 0; i < 50; ++i) {
        auto& sprite = scene.world.Create("gem").Add<SpriteRenderer>();
        sprite.picture = i % 2 ? red : blue;
        sprite.object().localPosition = {i * 0.1f, 0, 0};
    }
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 1);

    auto& light = scene.world.Create("light").Add<SpriteRenderer>();
    light.picture = red;
    light.material = Material::Additive;
    // The additive material cannot join the sprites' batch, which makes a second call.
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 2);
    light.sortLayer = -1; // drawn first, and the sprites still merge behind it
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 2);
    // A fully transparent sprite is left out altogether, so its call disappears.
    light.color.a = 0;
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 1);

    TextStyle style;
    const TextLayout label = scene.font.Layout("Gems", style, {0, 0});
    const auto drawLabel = [&](DrawList& list) { Font::Draw(list, label, {}, {}, {}); };
    // The second canvas is a copy of the first, so both have the same size and label. The label is
    // captured by reference and must outlive all three.
    Canvas hud(scene.world.sceneStage(), {360, 780}, drawLabel), more = hud;
    Canvas other(scene.world.sceneStage(), {100, 100}, drawLabel);
    for (Canvas* c : {&hud, &more, &other})
        scene.renderer->Register(*c);
    // One call for the sprites, one for the two canvases of 360 by 780 together, and one for the
    // canvas of another size.
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 1 + 1 + 1);
    for (Canvas* c : {&hud, &more, &other})
        scene.renderer->Unregister(*c);
}

TEST(Renderer, ForgetsAComponentWhenItIsDisabledOrDestroyed) {
    test::Scene scene(false);
    auto& sprite = scene.world.Create("gem").Add<SpriteRenderer>();
    sprite.picture = scene.Flat("red", Color::Hex(0xff0000));
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 1);
    sprite.SetEnabled(false);
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 0);
    sprite.SetEnabled(true);
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 1);
    scene.world.Destroy(&sprite.object());
    // The destroyed object is checked after a frame has run. The sprite reference is not to be
    // used from here on.
    scene.world.Frame(0.02f);
    EXPECT_EQ(scene.renderer->Draw().drawCalls, 0);
}

TEST(Camera, MapsWorldScreenAndViewportBothWays) {
    test::Scene scene(false);
    // A window of 100 by 200 with the view at (10, 20), 80 by 160 in size. Ten units of height
    // give 10 * 80 / 160 = 5 of width, and the camera's position maps to the view's centre, (10 +
    // 40, 20 + 80).
    scene.world.screen = {100, 200, 10, 20, 80, 160, 1};
    scene.camera->object().localPosition = {3, -4, 0};
    EXPECT_EQ(scene.camera->ViewSize(), Vec2(5, 10));
    EXPECT_EQ(scene.camera->WorldToScreen({3, -4, 0}), Vec2(50, 100));
    EXPECT_EQ(scene.camera->WorldToScreen({3 - 2.5f, -4 + 5, 0}), Vec2(10, 20)); // the view's top left
    // Viewport y runs upwards, against screen y, so the lower right corner of the view is (1, 0).
    EXPECT_EQ(scene.camera->WorldToViewport({3 + 2.5f, -4 - 5, 0}), Vec2(1, 0));
    // The view's top left corner, a point inside, and its bottom right corner have to survive the
    // way there and back.
    for (Vec2 screen : {Vec2(10, 20), Vec2(33, 150), Vec2(90, 180)}) {
        const Vec2 back = scene.camera->WorldToScreen(scene.camera->ScreenToWorld(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-4);
        EXPECT_NEAR(back.y, screen.y, 1e-4);
    }
}

} // namespace
} // namespace pf
