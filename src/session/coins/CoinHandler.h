#pragma once
#include "platform/core/Component.h"

#include <array>
#include <cstddef>

namespace delvari {

class CaveHandler;
class SaveFileHandler;
class StatisticsHandler;
class UITextUpdater;

/// The two coin balances: the banked coins, spent on tools and caves, and the pocket coins carried on a
/// dive, which become banked coins only at the home base. Every change is shown on the heads-up display.
/// Balances stop at the largest int and at 0 and never wrap.
///
/// It also keeps what flights still owe each balance: coins earned (a gem's, a mission's or a treasure's
/// reward, a banked pocket) are the player's from that moment, though their coins land a little later.
/// Every save counts them with the balance they go to (`SavedCoins`), and a flight moves them into the
/// balance as it lands (`Land`), so that they are had exactly once, whenever the game ends.
class CoinHandler : public pf::Component {
public:
    PF_NEEDS(fileAccess, textUpdater, caveHandler, stats)
    enum class Balance { Bank, Pocket };

    pf::Ref<SaveFileHandler> fileAccess; ///< While it loads a save file, the setters write no text.
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<StatisticsHandler> stats; ///< Counts what the player gains.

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
    /// The coins a value pays: its whole part, within the balance's range.
    static int CoinsOf(double value);

    /// A flight will bring `amount` to the balance (or, negative, take it away).
    void Owe(Balance to, long long amount);
    /// A flight brings `amount` of what it owes: it leaves what is owed for the balance itself.
    void Land(Balance to, long long amount);
    /// What flights still owe the balance.
    long long Owed(Balance to) const { return owed_[Index(to)]; }
    /// The balance once every flight has landed, within the balance's range: what a save writes.
    int SavedCoins() const { return Saturate(static_cast<long long>(_coins) + Owed(Balance::Bank)); }
    int SavedPocketCoins() const {
        return Saturate(static_cast<long long>(_pocketCoins) + Owed(Balance::Pocket));
    }
    /// Puts back balances that a save wrote: what flights still owe is kept out, for they bring it yet.
    void RestoreSavedCoins(int coins) { SetCoins(Saturate(coins - Owed(Balance::Bank))); }
    void RestoreSavedPocketCoins(int pocketCoins) {
        SetPocketCoins(Saturate(pocketCoins - Owed(Balance::Pocket)));
    }

private:
    bool Loading() const;
    static std::size_t Index(Balance b) { return b == Balance::Bank ? 0 : 1; }

    int _coins = 0;
    int _pocketCoins = 0;
    std::array<long long, 2> owed_{};
};

} // namespace delvari
