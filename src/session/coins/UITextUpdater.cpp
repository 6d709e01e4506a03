/*
 * Turns balances, times and levels into display text and decides how a new balance appears. An
 * update first stops that counter's running count-up, then either starts another or writes the
 * number directly. Spendings take a separate label that is hidden and shown again.
 */
#include "session/coins/UITextUpdater.h"

#include "platform/ui/Label.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace delvari {

namespace {
constexpr int thousand = 1000, million = 1000000, billion = 1000000000;
constexpr int secondsPerHour = 3600, secondsPerMinute = 60;

} // namespace

std::string UITextUpdater::FormatCoinText(std::int64_t coins) {
    const auto value = static_cast<float>(coins);
    // The limits are tested from the largest down, apart from the plain numbers, and the limit is
    // compared before rounding. So 1,234,567 gives "1.23M", while 999,999 is still under a million
    // and gives "1000.0K".
    if (coins >= billion) return fmt::format("{:.3f}B", value / static_cast<float>(billion));
    if (coins >= million) return fmt::format("{:.2f}M", value / static_cast<float>(million));
    if (coins < thousand) return std::to_string(coins);
    return fmt::format("{:.1f}K", value / static_cast<float>(thousand));
}

std::string UITextUpdater::FormatTime(float timeInSeconds) {
    // Negative times and NaN fail the comparison and count as 0.
    const long long s = timeInSeconds > 0 ? static_cast<long long>(std::floor(timeInSeconds)) : 0;
    std::string text;
    auto part = [&text](long long amount, const char* unit) {
        if (!text.empty()) text += ' ';
        text += fmt::format("{}{}", amount, unit);
    };
    // For 3725.9 the whole seconds are 3725: 3725 / 3600 is 1 h, the remaining 125 / 60 is 2 m,
    // and 3725 % 60 is 5 s. For 3600 only "1h" is written.
    if (s >= secondsPerHour) part(s / secondsPerHour, "h");
    if (s % secondsPerHour >= secondsPerMinute) part(s % secondsPerHour / secondsPerMinute, "m");
    if (s % secondsPerMinute > 0) part(s % secondsPerMinute, "s");
    return text.empty() ? "0s" : text;
}

void UITextUpdater::Start() {
    // The resting scales must be taken before a count-up enlarges the texts, since stopping or
    // ending one puts these back.
    initialScale = coinText->object().localScale;
    initialScale_pocketCoins = pocketCoinText->object().localScale;
}

// A running count-up is stopped by any change, so that it cannot end on a value the balance has left.
void UITextUpdater::UpdateCoinsText(int newCoins, bool animate) {
    StopCountUp(secured);
    // The new count-up begins at the number now shown, which may lie partway through the one just
    // stopped.
    if (animate && BankedCountUpAllowed()) return StartCountUp(secured, newCoins);
    Write(secured, newCoins);
}

void UITextUpdater::UpdatePocketCoinsText(int newCoins, bool animate) {
    StopCountUp(pocket);
    if (animate) return StartCountUp(pocket, newCoins);
    Write(pocket, newCoins);
}

bool UITextUpdater::BankedCountUpAllowed() const {
    // Without a menu screen no panel counts as open. When a panel is open or the tutorial step is
    // 0 or less, the new balance is written at once.
    const bool panelOpen = _menuScreen && (pf::ShownSelf(_menuScreen->panel_Shop) ||
                                           pf::ShownSelf(_menuScreen->panel_Upgrades) ||
                                           pf::ShownSelf(_menuScreen->panel_stoneCaveUnlocked));
    return !panelOpen && TutorialHandler::tut_currentStep > 0;
}

void UITextUpdater::AnimateSpentCoins(int spentCoins) {
    if (spentCoins <= 0) return; // a free cave costs nothing, and no "-0" says so
    // The caves menu's label is used only if that menu is shown and the label exists; otherwise
    // the display's own label serves.
    auto& target =
        pf::ShownSelf(cavePanel) && spentCoinsText_caveMenu ? spentCoinsText_caveMenu : spentCoinsText;
    ShowAgain(target, "-" + FormatCoinText(spentCoins));
}

void UITextUpdater::ShowAgain(const pf::Ref<pf::Label>& label, std::string text) {
    // A label that is already showing must go off first, or turning it on would change nothing and
    // replay nothing.
    label->object().SetActive(false);
    label->SetText(std::move(text));
    label->object().SetActive(true);
}

void UITextUpdater::UpdateLevelsText() {
    const int level = _levelHandler->playerLevel();
    levelsText->SetText(fmt::format("Level {} | {}", level, LevelHandler::LevelTitle(level)));
}

} // namespace delvari
