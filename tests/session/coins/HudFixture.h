#pragma once
#include "game/Play.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/levels/LevelHandler.h"

namespace delvari::testing {

/// The session's heads-up display in a launched game, once the loading screen has closed.
struct HudPlay : Play {
    CoinHandler* coins = nullptr;
    UITextUpdater* texts = nullptr;
    LevelHandler* levels = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        coins = &Find<CoinHandler>();
        texts = &Find<UITextUpdater>();
        levels = &Find<LevelHandler>();
        // From empty balances, whatever a fresh game is given: a fall is written at once.
        coins->SetCoins(0);
        coins->SetPocketCoins(0);
    }
    std::string CoinText() const { return texts->coinText->text(); }
    std::string PocketText() const { return texts->pocketCoinText->text(); }
    /// A banking flight of `total` coins of which `arrived` have landed.
    void Flight(float total, float arrived) {
        texts->animationProgress_totalCoinsToSpawn = total;
        texts->animationProgress_coinsFinishedTweening = arrived;
    }
};

} // namespace delvari::testing
