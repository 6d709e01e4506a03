#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Label;
class ParticleSystem;
class Slider;
} // namespace pf

namespace delvari {

class HomeBaseHandler;
class MenuScreenActivationDetector;
class SessionHandler;
class TNTHandler;
class ToolsBrain;

/// The dive's oxygen, 0 to 100: it drains away from the home base while nothing pauses the game, refills
/// at the base, and at zero the revive offer shows. It drives the oxygen bar and the low-oxygen notice.
class OxygenHandler : public pf::Component {
public:
    PF_NEEDS(sessionHandler, menuScreen, hbHandler, tntHandler, tools, oxygen_percentageText, oxygen_slider,
             oxygenParticles, noti_OxygenLow, noti_PercentageText)
    static constexpr float full = 100;

    pf::Ref<SessionHandler> sessionHandler;
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<HomeBaseHandler> hbHandler;
    pf::Ref<TNTHandler> tntHandler; ///< Placing a TNT holds the air, as placing the base does.
    pf::Ref<ToolsBrain> tools;      ///< An equipped emergency tank gives a little back.

    float oxygen = full;
    float oxygen_substractor = 0; ///< Drain per second; the scene sets it.
    float oxygen_adder = 10;      ///< Refill per second at the base.
    pf::Ref<pf::Label> oxygen_percentageText;
    pf::Ref<pf::Slider> oxygen_slider;
    pf::Ref<pf::ParticleSystem> oxygenParticles; ///< Bubbles at the base.
    pf::Ref<pf::Object> noti_OxygenLow;
    pf::Ref<pf::Label> noti_PercentageText;
    int noti_threshold = 12;

    /// The percentage as the bar shows it: whole above 5, one decimal below.
    static std::string PercentageText(float oxygen);

    void Start() override;
    void Update() override;

private:
    bool Paused() const;
    bool PanelOpen(const pf::Ref<pf::Object>& panel) const;
    void Breathe(float dt);
    void SetBubbles(bool on);
    void RunOut();
    void ShowOrHideNotice();
};

} // namespace delvari
