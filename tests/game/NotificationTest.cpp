/*
 * Drives pop-ups by calling the notification manager directly in a launched game, then reads the
 * active flags and rectangles of its child objects. The fixture launches and finishes loading
 * before each of its tests, and time moves only when a test steps frames, so expiry can be checked
 * to within a few frames. The last test builds a harness of its own instead, because it has to
 * watch the loading screen that the fixture would already have waited out.
 */
#include "Play.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/NotificationManager.h"

#include <cmath>

using namespace delvari;

namespace {

struct Notifications : delvari::testing::Play {
    NotificationManager* manager = nullptr;
    void SetUp() override {
        Launch();
        FinishLoading();
        manager = &Find<NotificationManager>();
    }
    // The lookup is dereferenced unchecked, so the name must be that of an object the manager's
    // own object can find.
    pf::Object& Popup(const std::string& name) { return *manager->object().Find(name); }
    // Rounds to whole frames at 60 a second: 0.9 s becomes 54 steps, with no frame lost to a
    // floating-point product just under the whole number.
    void Seconds(double s) { Ok("step " + std::to_string(std::lround(s * 60))); }
};

} // namespace

TEST_F(Notifications, OnlyTheLatestShowsAndItStaysForItsOwnTime) {
    manager->ShowNotification("Error", std::nullopt, std::nullopt, 1.0f);
    EXPECT_TRUE(Popup("Error").activeSelf());
    Seconds(0.5);
    manager->ShowNotification("Minus5", std::nullopt, std::nullopt, 1.0f);
    EXPECT_FALSE(Popup("Error").activeSelf());
    EXPECT_TRUE(Popup("Minus5").activeSelf());
    // Now 1.4 s after the first pop-up and 0.9 s after the second: a hide left over from the first
    // would have struck at 1.0 s, while the second's own is due at 1.5 s.
    Seconds(0.9);
    EXPECT_TRUE(Popup("Minus5").activeSelf()) << "the first pop-up's hide was cancelled";
    Seconds(0.2);
    EXPECT_FALSE(Popup("Minus5").activeSelf());
}

TEST_F(Notifications, WithoutATapOrAPlaceAPopupSitsAtTheCanvasCentre) {
    // Depends on no touch having been sent since the launch; the corner test shows that an earlier
    // tap moves a pop-up given no place.
    manager->ShowNotification("Error");
    EXPECT_EQ(Popup("Error").Get<pf::RectTransform>()->anchoredPosition, pf::Vec2(0, 0));
}

TEST_F(Notifications, ATextAtACornerTapIsShownWhollyInsideTheCanvasAndAboveTheMenuBar) {
    const struct {
        int x, y;
        const char* corner;
    } taps[] = {{2, 2, "top left"}, {2, 934, "bottom left, on the menu bar"}, {430, 934, "bottom right"}};
    // Taps count y down from the top of the 936-pixel screen, while the canvas rectangle counts it
    // up from the bottom, so a tap at 934 is tested against the lower bound of 72.
    for (const auto& tap : taps) {
        Ok("down 3 " + std::to_string(tap.x) + " " + std::to_string(tap.y));
        Ok("step 1");
        Ok("up 3");
        Ok("step 1");
        manager->ShowNotification("Text", "Cannot change caves:\nActive TNT detected.", std::nullopt, 2);
        Ok("step 1");
        auto& text = Popup("TextNotification");
        auto& bubble = Popup("TextNotificationBackground");
        ASSERT_TRUE(text.activeSelf());
        ASSERT_TRUE(bubble.activeSelf());
        const auto bounds = bubble.Get<pf::RectTransform>()->CanvasRect();
        const auto size = pf::Canvas::Above(text)->CanvasSize();
        EXPECT_GE(bounds.x, -0.01f) << tap.corner;
        EXPECT_LE(bounds.x + bounds.w, size.x + 0.01f) << tap.corner;
        EXPECT_LE(bounds.y + bounds.h, size.y + 0.01f) << tap.corner;
        EXPECT_GE(bounds.y, 72) << tap.corner << ": above the menu bar";
        // Takes the smaller of the left and right gaps, so one check serves both sides and also
        // fails a bubble that merely fell back to the centre.
        EXPECT_LT(std::min(bounds.x, size.x - bounds.x - bounds.w), 10.0f)
            << tap.corner << ": against the edge";
    }
    // The last text still has most of its 2 seconds left, so an unknown type must hide what is
    // showing as well as show nothing itself.
    manager->ShowNotification("NoSuchType");
    for (auto* child : manager->object().children())
        EXPECT_FALSE(child->activeSelf()) << child->name;
}

TEST_F(Notifications, KillHidesAtOnceAndCancelsTheHide) {
    manager->ShowNotification("Minus10", std::nullopt, pf::Vec3(0, 0, 0), 0.5f);
    manager->KillActiveNotification();
    EXPECT_FALSE(Popup("Minus10").activeSelf());
    manager->ShowNotification("Minus15", std::nullopt, std::nullopt, 2);
    // Past the 0.5 s at which the killed pop-up would have hidden, yet well within the new one's 2
    // s.
    Seconds(0.6);
    EXPECT_TRUE(Popup("Minus15").activeSelf()) << "no stale hide from before the kill";
}

TEST(MenuGate, TheLoadingScreenCountsAsAMenuUntilItCloses) {
    delvari::Harness game(delvari::Harness::ForTest("MenuGate"));
    game.Run("launch");
    for (int i = 0; i < 40; ++i)
        game.Run("step 1");
    // After 40 frames the loading screen must still count as a menu, and by frame 60 it must be
    // gone.
    EXPECT_TRUE(game.Run("state")["menu"].get<bool>());
    for (int i = 0; i < 20; ++i)
        game.Run("step 1");
    EXPECT_FALSE(game.Run("state")["loading"].get<bool>());
    EXPECT_FALSE(game.Run("state")["menu"].get<bool>());
}
