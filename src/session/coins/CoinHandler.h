#pragma once
#include "platform/core/Component.h"

namespace delvari {

class CaveHandler;
class SaveFileHandler;
class UITextUpdater;

/// The two coin balances: the banked coins, spent on tools and caves, and the pocket coins carried on a
/// dive, which become banked coins only at the home base. Every change is shown on the heads-up display.
/// Balances stop at the largest int and at 0 and never wrap.
class CoinHandler : public pf::Component {
public:
    pf::Ref<SaveFileHandler> fileAccess; ///< While it loads a save file, the setters write no text.
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<CaveHandler> caveHandler;

    int coins() const { return _coins; }
    int pocketCoins() const { return _pocketCoins; }
    /// Stores the banked balance; a rise counts up on the display, a fall is written at once.
    void SetCoins(int value);
    void SetPocketCoins(int value);
    /// Adds (or with a negative amount takes) coins, stopping at the int range's ends and at 0.
    void AddCoins(long long amount) { SetCoins(Saturate(static_cast<long long>(_coins) + amount)); }
    void AddPocketCoins(long long amount) {
        SetPocketCoins(Saturate(static_cast<long long>(_pocketCoins) + amount));
    }

    /// The balance a sum gives: 0 below, the largest int above.
    static int Saturate(long long value);

private:
    bool Loading() const;

    int _coins = 0;
    int _pocketCoins = 0;
};

} // namespace delvari
