/*
 * Keeps the arithmetic and the side effects of both coin balances together. A change ends in one
 * of the two setters, which reports a rise to the statistics, stores the value and passes it to
 * the display.
 */
#include "session/coins/CoinHandler.h"

#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>
#include <limits>

namespace delvari {

int CoinHandler::Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

void CoinHandler::Owe(Balance to, long long amount) { owed_[Index(to)] += amount; }

void CoinHandler::Land(Balance to, long long amount) {
    // With 100 banked and 30 owed, landing 30 gives 130 banked and 0 owed, so the sum that a save
    // writes stays 130.
    owed_[Index(to)] -= amount;
    if (to == Balance::Bank)
        AddCoins(amount);
    else
        AddPocketCoins(amount);
}

int CoinHandler::CoinsOf(double value) {
    if (!(value > 0)) return 0; // also what is not a number
    // The range is tested before the cast, because casting a double beyond int's range is
    // undefined. 7.9 pays 7.
    return value >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                    : static_cast<int>(value);
}

bool CoinHandler::Loading() const { return fileAccess->loadingSaveFile; }

void CoinHandler::SetCoins(int value) {
    const int old = _coins;
    // Loading restores a balance, so its rise is no gain to count.
    if (value > old && !Loading()) stats->CoinsRose(value - old);
    _coins = value;
    if (!Loading()) textUpdater->UpdateCoinsText(value, value > old);
}

void CoinHandler::SetPocketCoins(int value) {
    const int old = _pocketCoins;
    if (value > old && !Loading()) stats->PocketCoinsRose(value - old);
    _pocketCoins = value;
    if (!Loading()) textUpdater->UpdatePocketCoinsText(value, value > old);
}

} // namespace delvari
