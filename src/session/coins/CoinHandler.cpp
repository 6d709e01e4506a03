#include "session/coins/CoinHandler.h"

#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"

#include <algorithm>
#include <limits>

namespace delvari {

int CoinHandler::Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

bool CoinHandler::Loading() const { return fileAccess && fileAccess->loadingSaveFile; }

void CoinHandler::SetCoins(int value) {
    const int old = _coins;
    _coins = value;
    if (!Loading() && textUpdater) textUpdater->UpdateCoinsText(value, value > old);
}

void CoinHandler::SetPocketCoins(int value) {
    const int old = _pocketCoins;
    _pocketCoins = value;
    if (!Loading() && textUpdater) textUpdater->UpdatePocketCoinsText(value, value > old);
}

} // namespace delvari
