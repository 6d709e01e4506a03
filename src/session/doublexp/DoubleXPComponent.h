#pragma once
#include "platform/core/Component.h"

namespace pf {
class Button;
class Label;
class RectTransform;
} // namespace pf

namespace delvari {

class MenuScreenActivationDetector;

/// A short bonus during which every collected gem gives twice the experience. Its clock runs only while
/// the player digs: not in a menu, nor while the streak or a treasure panel is shown.
class DoubleXPComponent : public pf::Component {
public:
    PF_NEEDS(menuScreen, timeText, doubleXPIndicator_levelsBar, activatedImage_background,
             rectTransform_images, images, doubleXP_ShopUIText, doubleXpButton_store, doubleXpButton_ingame,
             comeBackLater)
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<pf::Label> timeText;         ///< The countdown.
    pf::Ref<pf::Object> doubleXp_spiral; ///< Optional: the scene gives the bonus no spiral.
    pf::Ref<pf::Object> doubleXPIndicator_levelsBar, activatedImage_background;
    pf::Ref<pf::RectTransform> rectTransform_images;
    pf::Ref<pf::Object> images; ///< Its parent holds the pictures of the running bonus.
    pf::Ref<pf::Label> doubleXP_ShopUIText;
    pf::Ref<pf::Button> doubleXpButton_store, doubleXpButton_ingame;
    pf::Ref<pf::Object> comeBackLater; ///< Shown while the tutorial runs.

    bool doubleXP_activated = false;
    float doubleXP_time_length = 45;
    float doubleXP_time_passed = 0;

    /// Turns the bonus on; while it is already on, only the spiral starts over.
    void FinishedWatchingAd_doubleXP();

    void Update() override;

private:
    void GateButtons();
    void ShowBonus(bool on);
    void RunClock();
    bool ClockStands() const;
    bool ShopShown() const;
};

/// Keeps the double-experience indicator at its place on the display.
class DoubleXP_Indicator_Distance : public pf::Component {
public:
    static constexpr pf::Vec2 place{-1.400024f, 54.19995f};
    void Start() override;
    void Update() override;

private:
    pf::Ref<pf::RectTransform> rect_;
};

} // namespace delvari
