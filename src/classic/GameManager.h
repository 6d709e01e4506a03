#pragma once
#include "classic/UpgradeType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {
class Button;
class Image;
class Label;
class ScrollView;
class Slider;
} // namespace pf

namespace delvari {

class BrkImpactSpawner;

} // namespace delvari

namespace delvari::classic {

class AdHandler;
class FileAccess;
class GameOverGemsDisplay;
class GemCollectionTracker;
class GemSpawning;
class GroundManager;
class PickaxeMoving;
class RandomTrackPlayer;
class TreasureSpawning;

/// Drives the classic run: a health-based run beside the session. Its class-level state is shared by
/// the classic components and by the hazards.
class GameManager : public pf::Component {
public:
    static bool firstTimeUser;
    static float health;                    ///< 0 to 100.
    static float baseHealthMinusMultiplier; ///< Health lost a counted hit at durability level 0.
    static float minHealthMinusMultiplier;  ///< ...and at the maximum durability level.
    static std::int64_t coins;              ///< The classic balance; never negative.
    /// Coins earned whose coins have not landed yet: the player's already, so the classic save counts
    /// them with the balance, and each landing moves its share from here into the balance.
    static std::int64_t coinsOwed;
    static bool ingame; ///< A run is in progress.
    static int luckLevel, strengthLevel, speedLevel, durabilityLevel, flashlightLevel;
    static int maxLevel;

    /// The hazard scheduler's side of a run start, wired where the scheduler is built.
    struct CaveEvents {
        std::function<void()> DestroyAllEventObjects; ///< Removes every hazard and stops their routine.
        std::function<void()> ResetSchedule;          ///< Its timer to 60 and its gem counter to 2.
    };

    PF_NEEDS(ads, gemTracker, impactSpawner, groundManager, pickaxeMoving, gemSpawning, gameOverGemsDisplay,
             fileAccess, treasureSpawning, panel_consentScreen, healthBar_value, healthBar_slider,
             healthBarhiding_fillArea, healthBarhiding_heart, coinsDisplay, panel_Menu, panel_GameOver,
             movingObject, flashlight, flashlight2, tutObjects_controls, tutObjects_gameOver,
             tutObjects_upgrades, tutObjects_play, tutObjects_caves, ingameMusic, luckLevelText, luckDescText,
             strengthLevelText, strengthDescText, speedLevelText, speedDescText, durabilityLevelText,
             durabilityDescText, flashlightLevelText, flashlightDescText, luckPriceText, strengthPriceText,
             speedPriceText, durabilityPriceText, flashlightPriceText, luckButton, strengthButton,
             speedButton, durabilityButton, flashlightButton, luckArrow, strengthArrow, speedArrow,
             durabilityArrow, flashlightArrow)

    pf::Ref<AdHandler> ads;
    pf::Ref<GemCollectionTracker> gemTracker;
    pf::Ref<BrkImpactSpawner> impactSpawner;
    pf::Ref<GroundManager> groundManager;
    pf::Ref<PickaxeMoving> pickaxeMoving;
    pf::Ref<GemSpawning> gemSpawning;
    pf::Ref<GameOverGemsDisplay> gameOverGemsDisplay;
    pf::Ref<FileAccess> fileAccess;
    CaveEvents caveEventManager;
    pf::Ref<TreasureSpawning> treasureSpawning;
    pf::Ref<pf::Object> panel_consentScreen;
    pf::Ref<pf::Label> healthBar_value;
    pf::Ref<pf::Slider> healthBar_slider;
    pf::Ref<pf::Object> healthBarhiding_fillArea, healthBarhiding_heart;
    pf::Ref<pf::Label> coinsDisplay;
    pf::Ref<pf::Object> panel_Menu, panel_GameOver;
    pf::Ref<pf::Object> movingObject;
    pf::Ref<pf::Object> flashlight, flashlight2;
    std::vector<pf::Ref<pf::Object>> tutObjects_controls, tutObjects_gameOver, tutObjects_upgrades,
        tutObjects_play, tutObjects_caves;
    pf::Ref<RandomTrackPlayer> ingameMusic;

    /// The rewarded revive's offer at game over; empty until ads are wired, so the revive button stays
    /// hidden.
    std::function<void()> TryActivatingReviveButton;
    /// The consent screen's confirmation hands over to the ads, which start a frame later; empty until
    /// ads are wired.
    std::function<void()> WaitForATTRequestToInitializeAds;

    // The upgrade shop.
    int baseCostLuck = 50, baseCostStrength = 80, baseCostSpeed = 60, baseCostDurability = 90,
        baseCostFlashlight = 70;
    float costGrowthPerLevel = 1.25f;
    pf::Ref<pf::Label> luckLevelText, luckDescText, strengthLevelText, strengthDescText, speedLevelText,
        speedDescText, durabilityLevelText, durabilityDescText, flashlightLevelText, flashlightDescText;
    pf::Ref<pf::Label> luckPriceText, strengthPriceText, speedPriceText, durabilityPriceText,
        flashlightPriceText;
    pf::Ref<pf::Button> luckButton, strengthButton, speedButton, durabilityButton, flashlightButton;
    pf::Ref<pf::Image> luckArrow, strengthArrow, speedArrow, durabilityArrow, flashlightArrow;
    static constexpr pf::Color disabledArrowTint{1, 0, 0, 92.0f / 255};
    /// Empty while the shop's five rows fit on its card, which then has nothing to scroll.
    pf::Ref<pf::ScrollView> scrollBar_upgrades;

    void RestartGame();
    void TriggerGameOver();
    void UpdateHealthBar();
    void UpdateCoinsUI();
    void UpdateFlashlightScale();
    /// Asks the videos to start, unless they were asked already.
    void TriggerAdInit();
    void TriggerATTRequest();
    static std::string FormatCoinText(std::int64_t value);
    /// Pays into the balance, which stops at its maximum rather than wrap.
    static void AddCoins(std::int64_t amount);
    /// Coins earned that a flight will bring (`coinsOwed`).
    static void OweCoins(std::int64_t amount);
    /// A flight brings `amount` of what it owes into the balance.
    static void LandCoins(std::int64_t amount);
    /// The balance once every flight has landed, within its range: what the save writes.
    static std::int64_t SavedCoins();

    static int GetCurrentLevel(UpgradeType type);
    std::int64_t GetCostForCurrentLevel(UpgradeType type) const;
    std::int64_t GetUpgradeCost(UpgradeType type) const { return GetCostForCurrentLevel(type); }
    bool CanUpgrade(UpgradeType type) const;
    void ApplyUpgrade(UpgradeType type);
    void RefreshUpgradeUI();
    void UpdateOneUpgrade(UpgradeType type, int currentLevel, pf::Label& levelLabel, pf::Label& priceLabel,
                          pf::Button& button, pf::Image& arrow);
    void ScrollUpgradesList();
    void ToggleFingerTutStepUpgrades();

    void Start() override;
    void Update() override;

private:
    static void ShowAll(const std::vector<pf::Ref<pf::Object>>& objects, bool shown);
    void HideTutorialHints();
    static int& Level(UpgradeType type);
};

} // namespace delvari::classic
