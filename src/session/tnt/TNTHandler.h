#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Layers.h"

#include <string>

namespace pf {
class AudioSource;
class Button;
class Image;
class Label;
class ParticleSystem;
} // namespace pf

namespace delvari {

class DailyMissionController;
class GemDetector;
class LevelHandler;
class NotificationManager;
class PickaxeMover;
class PickaxePropertiesHandler;
class SettingsHandler;

/// One TNT at a time: placing mode, a tap on free space to set it down, and a countdown to the blast,
/// which costs the pickaxe 20 health inside the TNT's radius. It also guards the caves menu button.
class TNTHandler : public pf::Component {
public:
    PF_NEEDS(pickaxeComponent, pickaxeProperties, levelHandler, notifications, settings, missions,
             gemDetector, pickaxe, placeTNTText, ShopScreen, detonateButton, countDownIndicator, buyTNTImage,
             buyTNTText, buyTNTCoins, buyTNTButton, cancelPlacingButton, gridLines, cavesPanel, levelBar,
             oxygenSlider, tntFlare_audioSource, UISounds_source, countdownText, caveNotificationOnMenuPanel)
    static constexpr int blastDamage = 20;
    static constexpr int firstHurtLevel = 5; ///< Below this player level a blast takes no health.

    pf::Ref<PickaxeMover> pickaxeComponent;
    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<LevelHandler> levelHandler; ///< Its player level.
    pf::Ref<NotificationManager> notifications;
    pf::Ref<SettingsHandler> settings;        ///< Its haptics switch.
    pf::Ref<DailyMissionController> missions; ///< Counts the blasts.
    pf::Ref<GemDetector> gemDetector;
    std::string explosionPrefab = "explosion", TNTPrefab = "TNT";
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Object> active_TNT, fuse_TNT; ///< The TNT placed, if any.
    bool placingTNT = false;
    pf::Ref<pf::Object> placeTNTText;
    bool tntIsActive = false;
    pf::Ref<pf::Object> ShopScreen, detonateButton, countDownIndicator;
    float detonationTime = 3;
    pf::Ref<pf::Image> buyTNTImage;
    pf::Ref<pf::Object> buyTNTText, buyTNTCoins;
    pf::Ref<pf::Button> buyTNTButton;
    pf::Ref<pf::Object> cancelPlacingButton;
    pf::LayerMask ignoreLayer = pf::LayerMask::None(); ///< Layers a placing tap may land on.
    pf::Ref<pf::Object> gridLines, cavesPanel, levelBar, oxygenSlider;
    pf::Ref<pf::AudioSource> tntFlare_audioSource, UISounds_source;
    std::string flareAudio = "whoosh", damageAudio = "error";
    bool cancelPointerDown = false, detonatePointerDown = false;
    pf::Ref<pf::Label> countdownText;
    pf::Ref<pf::Object> caveNotificationOnMenuPanel;

    void PressedBuyTNT();
    void CancelSpawningTNT();
    void DetonateTNT();
    void CaveMenuButtonPressed();
    void SpawnTNT(float x, float y, float z);
    /// Takes a placed TNT away without a blast, as a cave change does.
    void EmergencyRemoveTNT() { RemoveTNTAndResetUI(); }
    bool countingDown() const;

    void OnPointerDownCancel() { cancelPointerDown = true; }
    void OnPointerUpCancel() { cancelPointerDown = false; }
    void OnPointerDownDetonate() { detonatePointerDown = true; }
    void OnPointerUpDetonate() { detonatePointerDown = false; }

    void Update() override;

private:
    void TakePlacingTap();
    void PlaceAt(pf::Vec3 at);
    void SetBuyUI(bool enabled);
    pf::Routine Countdown();
    void ReportMissingTNT(const std::string& name);
    void HurtPickaxe();
    void Blast(pf::Vec3 at);
    void RemoveTNTAndResetUI();

    bool isPressing = false;
    pf::RoutineHandle countdown;
};

} // namespace delvari
