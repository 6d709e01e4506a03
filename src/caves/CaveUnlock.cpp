/*
 * Sells caves for coins and keeps the caves menu in step with what the player owns. A purchase
 * takes two steps: `InitializeUnlockCaveScreen` checks level, order, ownership and coins and
 * stores the chosen cave with its price, then `PressedUnlockButton` spends that stored price and
 * opens that stored cave, so the first must run before the second. The two refresh methods redraw
 * the entries from `cavesUnlocked`, the price table and the player's level, and need another call
 * once any of these changes. Level-ups take a separate path, `CheckIfNewCaveCanBeBought`.
 */
#include "caves/CaveUnlock.h"
#include "session/tutorial/TutorialHandler.h"

#include "caves/CaveHandler.h"
#include "caves/CaveNames.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/NotificationManager.h"
#include "session/levels/LevelHandler.h"
#include "session/stats/StatisticsHandler.h"

#include <array>

namespace delvari {
namespace {

// Indexed by session cave number. Cave 1 costs 0 but still has to be unlocked through the menu, at
// level 4.
constexpr std::array<int, caveCount> prices = {0,      0,      25000,  50000,  75000,  100000, 150000,
                                               200000, 250000, 300000, 400000, 500000, 600000, 750000};
/// The level each cave asks for; caves 6 and 8 ask for none, and any other number answers 15.
constexpr std::array<int, caveCount> levels = {15, 4, 8, 12, 15, 18, 0, 21, 0, 24, 27, 30, 33, 36};
constexpr int otherCaveLevel = 15;
constexpr float longNotice = 3.5f, shortNotice = 2;

} // namespace

// `PriceOf` answers 0 for as long as this table is empty, so it has to be filled before the menu's
// `Start` writes the price labels.
void PricingComponent::Awake() { caveUnlockPrices.assign(prices.begin(), prices.end()); }

int ConfirmationHandler_caveUnlock::requiredLevelForCave(int caveNumber) {
    // The range starts at 1, so cave 0 takes the fallback of 15 just as a number like 20 does.
    return caveNumber >= 1 && caveNumber <= 13 ? levels[static_cast<std::size_t>(caveNumber)]
                                               : otherCaveLevel;
}

int ConfirmationHandler_caveUnlock::PriceOf(int cave) const {
    if (cave < 0 || cave >= static_cast<int>(pricing->caveUnlockPrices.size())) return 0;
    return pricing->caveUnlockPrices[static_cast<std::size_t>(cave)];
}

int ConfirmationHandler_caveUnlock::Level() const { return levelHandler->playerLevel(); }

// The range test comes first because it guards the index; a number outside the list counts as
// locked.
bool ConfirmationHandler_caveUnlock::Unlocked(int cave) const {
    return cave >= 0 && cave < static_cast<int>(cavesUnlocked.size()) &&
           cavesUnlocked[static_cast<std::size_t>(cave)];
}

void ConfirmationHandler_caveUnlock::Notify(const std::string& text, float seconds) {
    notifications->ShowNotification("Text", text, std::nullopt, seconds);
}

void ConfirmationHandler_caveUnlock::Start() {
    RefreshLockedUnlockedCavesUI();
    RefreshCavePrices();
}

void ConfirmationHandler_caveUnlock::RefreshLockedUnlockedCavesUI() {
    // Cave 0 has no entry, hence the `+ 1`: element 5 stands for cave 6. The two lists are walked
    // separately, so neither length is assumed to match the other.
    for (std::size_t k = 0; k < LockedCaves.size(); ++k)
        pf::SetShown(LockedCaves[k], !Unlocked(static_cast<int>(k) + 1));
    for (std::size_t k = 0; k < UnlockedCaves.size(); ++k)
        pf::SetShown(UnlockedCaves[k], Unlocked(static_cast<int>(k) + 1));
}

void ConfirmationHandler_caveUnlock::RefreshCavePrices() {
    for (std::size_t k = 0; k < CavePriceText.size(); ++k)
        CavePriceText[k]->SetText(UITextUpdater::FormatCoinText(PriceOf(static_cast<int>(k) + 1)));
    for (std::size_t k = 0; k < CaveLevelRequirementText.size(); ++k) {
        const auto& label = CaveLevelRequirementText[k];
        const int required = requiredLevelForCave(static_cast<int>(k) + 1);
        // A requirement of 0 is not above a player's level, so caves 6 and 8 show no level label.
        // A hidden label keeps its old text, which is rewritten before it is shown again.
        const bool below = Level() < required;
        if (below) label->SetText("Req. Level " + std::to_string(required));
        label->object().SetActive(below);
    }
}

void ConfirmationHandler_caveUnlock::InitializeUnlockCaveScreen(int caveNumber) {
    const int required = requiredLevelForCave(caveNumber);
    if (Level() < required)
        return Notify("Reach level " + std::to_string(required) + " to unlock this", longNotice);
    // Caves open from the start pass this test unbought. For cave 7 at level 21, caves 1 to 5 must
    // have been unlocked, while cave 6 already is.
    for (int cave = 1; cave < caveNumber; ++cave)
        if (!Unlocked(cave)) return Notify("Unlock prev. non-premium cave first", shortNotice);
    if (Unlocked(caveNumber)) return Notify("Cave already unlocked", shortNotice);
    if (coinComponent->coins() < PriceOf(caveNumber)) return Notify("Not enough coins", shortNotice);
    pf::SetShown(closeButton, false);
    notifications->KillActiveNotification();
    // The price is fixed here together with the cave, so the sum shown on the screen is the one
    // that the unlock button takes.
    caveToUnlock = caveNumber;
    priceToUnlock = PriceOf(caveNumber);
    const std::string name = caveHandler->ReturnSkinShortNameFromCaveNumber(caveNumber);
    displayTitle_Text->SetText("Unlock\n" + name + " Cave\nfor");
    displayPrice_Text->SetText(UITextUpdater::FormatCoinText(priceToUnlock) + " ?");
    pf::SetShown(confirmationScreen, true);
    pf::SetShown(cavesScrollView, false);
}

void ConfirmationHandler_caveUnlock::PressedUnlockButton() {
    // Coins are compared again because the balance may have changed while the screen was open. On
    // refusal the screen stays up and nothing is spent.
    if (coinComponent->coins() < priceToUnlock) return Notify("Not enough coins", shortNotice);
    coinComponent->SetCoins(coinComponent->coins() - priceToUnlock);
    StatisticsHandler::stats_spentCoins_caves += priceToUnlock;
    textUpdater->AnimateSpentCoins(priceToUnlock);
    UnlockCave(caveToUnlock);
    pf::SetShown(confirmationScreen, false);
    pf::SetShown(cavesScrollView, true);
    // Must follow `UnlockCave`, since both refreshes read the flag that it sets.
    RefreshLockedUnlockedCavesUI();
    RefreshCavePrices();
    pf::SetShown(closeButton, true);
}

void ConfirmationHandler_caveUnlock::CloseConfirmationScreen() {
    pf::SetShown(confirmationScreen, false);
    pf::SetShown(cavesScrollView, true);
    pf::SetShown(closeButton, true);
}

// Takes no coins and does not ask whether the cave is already open: each call with a valid number
// adds one to the statistic, so callers must check first.
void ConfirmationHandler_caveUnlock::UnlockCave(int caveNumber) {
    if (caveNumber < 0 || caveNumber >= static_cast<int>(cavesUnlocked.size())) {
        log().Error("Invalid cave number: {}", caveNumber);
        return;
    }
    cavesUnlocked[static_cast<std::size_t>(caveNumber)] = true;
    StatisticsHandler::stats_caves_amountUnlocked += 1;
}

void ConfirmationHandler_caveUnlock::CheckIfNewCaveCanBeBought() {
    const int caves = caveHandler->totalCaves;
    auto& times = StatisticsHandler::stats_unlockedCaveAtMiningTimeX;
    for (int cave = 0; cave < caves; ++cave) {
        // Equality picks out the level just reached; with "at least", caves already in reach would
        // be announced again at each later level. Reaching level 8 matches cave 2 alone.
        if (requiredLevelForCave(cave) != Level()) continue;
        pf::SetShown(caveNotificationOnMenuPanel, true);
        if (Level() == requiredLevelForCave(1) && TutorialHandler::Finished())
            tutHandler->StartRoutine(tutHandler->ShowNewCaveUnlockedPanel());
        // The time is noted only if the list has one slot for each cave, which keeps the index in
        // range.
        if (static_cast<int>(times.size()) == caves)
            times[static_cast<std::size_t>(cave)] = stats->stats_totalTimeMining;
    }
}

} // namespace delvari
