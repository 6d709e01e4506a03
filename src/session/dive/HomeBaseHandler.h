#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Layers.h"

#include <string>

namespace pf {
class AudioSource;
}

namespace delvari {

class CameraMover;
class CaveHandler;
class GroundInstantiator;
class MenuScreenActivationDetector;
class NotificationManager;
class PickaxeMover;
class SessionHandler;
class SettingsHandler;

/// The home base, where pocket coins are banked and oxygen refills, and the next checkpoint. The base
/// moves only forward: by a tap to its right in placing mode, or onto a checkpoint the pickaxe reaches,
/// which then moves on.
class HomeBaseHandler : public pf::Component {
public:
    PF_NEEDS(cameraMover, notifications, settings, sessionHandler, menuScreen, caveHandler, pickaxeMover,
             groundHandler, homeBase_byCave, hb_colliderRadius, placeBaseText, cancelPlacingButton, gridLines,
             levelBar, oxygenSlider, shopScreen, checkpoint, checkpoint_colliderRadius,
             checkpoint_audioSource, checkpointDistanceIndicator)
    pf::Ref<CameraMover> cameraMover; ///< Its barrier; it follows the base.
    pf::Ref<NotificationManager> notifications;
    pf::Ref<SettingsHandler> settings; ///< Its haptics switch.
    pf::Ref<SessionHandler> sessionHandler;
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<PickaxeMover> pickaxeMover;        ///< Hides the bottom menu bar while placing starts.
    pf::Ref<GroundInstantiator> groundHandler; ///< Frees a pocket wherever the base goes.

    pf::Ref<pf::Object> homeBase_byCave;   ///< The current cave's home base.
    pf::Ref<pf::Object> hb_colliderRadius; ///< Carries the base's zone.
    bool placingHB = false;
    pf::Ref<pf::Object> placeBaseText, cancelPlacingButton;
    pf::Ref<pf::Object> gridLines, levelBar, oxygenSlider, shopScreen;
    pf::LayerMask ignoreLayer = pf::LayerMask::None(); ///< Layers a placing tap may land on.

    float spawnHBEveryXMeters = 50;
    float lastCheckpointXPos_byCave = 0; ///< The next checkpoint's x as restored.
    pf::Ref<pf::Object> checkpoint, checkpoint_colliderRadius;
    pf::Ref<pf::AudioSource> checkpoint_audioSource;
    std::string checkpointReached_audioclip = "whoosh";
    pf::Ref<pf::Object> checkpointDistanceIndicator;
    pf::Ref<pf::Object> sunrays; ///< Optional: rays that are not the base's own children follow it.
    int checkpointsReached = 0;  ///< Lifetime count, until statistics keep it.
    bool cancelPointerDown = false;

    /// Where a cave's home base stands until it is first moved; it only moves on from there.
    static constexpr pf::Vec3 freshHomeBase{-1.419f, 0, 0};

    pf::Vec3 HomeBasePosition() const;
    void PressedReplaceHB();
    void SpawnHB(pf::Vec3 spawnPosition);
    void CancelPlacingHB();
    void OnPointerDownCancel() { cancelPointerDown = true; }
    void OnPointerUpCancel() { cancelPointerDown = false; }

    void Update() override;

private:
    bool MenuActive() const;
    void FollowWithSunrays();
    void TakePlacingTap();
    void PlaceAt(pf::Vec3 world);
    void ReachCheckpoint();
    void ShowBars();
    void MoveHomeBase(pf::Vec3 to);

    bool isPressing = false;
};

} // namespace delvari
