// The classic run's ties to what stands outside both loops: the hazards of its cave and the rewarded
// revive with its consent screen.
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/FallingHazards.h"
#include "classic/AdHandler.h"
#include "classic/GameManager.h"
#include "classic/GemDetecting.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeMoving.h"
#include "classic/RandomTrackPlayer.h"
#include "platform/ui/Button.h"
#include "scene/caves/Caves.h"
#include "scene/classic/ClassicScene.h"
#include "scene/services/AdForms.h"
#include "scene/services/ServicePanels.h"
#include "session/hud/NotificationManager.h"

#include <algorithm>
#include <stdexcept>

using delvari::classic::AdHandler;
using delvari::classic::GameManager;

namespace delvari {
namespace {

// The scheduler's clock and count at a run's start and after a revive.
constexpr float runStartTimer = 60, reviveTimer = 40;
constexpr int countAfterStart = 2;

/// A question or a video over the classic screens has the screen to itself, and a shop over the menu:
/// the cards under it step aside, their shades left in place, until it is answered or closed, so that no
/// two titles stack.
struct GiveWay : pf::Component {
    struct Under {
        pf::Ref<pf::Object> card;
        std::vector<pf::Ref<pf::Object>> over;
    };
    std::vector<Under> cards;
    void LateUpdate() override {
        for (const Under& under : cards) {
            const bool covered = std::any_of(under.over.begin(), under.over.end(),
                                             [](const auto& o) { return o->activeInHierarchy(); });
            if (under.card->activeSelf() == covered) under.card->SetActive(!covered);
        }
    }
};

void GiveWayToForms(ClassicScene& classic, AdForms& forms) {
    auto& way = classic.canvas->Add<GiveWay>();
    const std::vector<pf::Ref<pf::Object>> questions = {classic.game->panel_consentScreen, forms.consentForm,
                                                        forms.intermission};
    std::vector<pf::Ref<pf::Object>> overMenu = questions;
    overMenu.insert(overMenu.end(), {classic.upgradesPanel, classic.skinsPanel, classic.cavesPanel});
    way.cards.push_back({classic.menu->Find("Card"), overMenu});
    for (pf::Object* panel :
         {classic.game->panel_GameOver.get(), classic.upgradesPanel, classic.skinsPanel, classic.cavesPanel})
        way.cards.push_back({panel->Find("Card"), questions});
}

void WireHazards(ClassicScene& classic, CaveEventManager& events, NotificationManager& notifications) {
    GameManager& game = *classic.game;
    BuildHazards(events, *classic.gems, classic.pickaxe->object(), &notifications);
    const pf::Ref<CaveEventManager> ref(&events);
    game.caveEventManager.DestroyAllEventObjects = [ref] { ref->DestroyAllEventObjects(); };
    game.caveEventManager.ResetSchedule = [ref] {
        ref->caveEventTimer = runStartTimer;
        ref->spawnCounter = countAfterStart;
    };
    classic.gems->caveEventManager_CountGem = [ref] { ++ref->spawnCounter; };
    classic.detector->IsBadShowerGem = [](const pf::Object& pickup) {
        const auto* gem = pickup.Get<caveEvent_showerGem>();
        return gem && gem->isBad;
    };
}

void WireAds(ClassicScene& classic, CaveEventManager& events) {
    // Built a moment ago: it names itself the instance only when it wakes.
    AdHandler* ads = &TheOne<AdHandler>(*classic.world);
    GameManager& game = *classic.game;
    game.ads = ads;
    const pf::Ref<AdHandler> adsRef(ads);
    game.TryActivatingReviveButton = [adsRef] { adsRef->TryActivatingReviveButton(); };
    game.WaitForATTRequestToInitializeAds = [adsRef] { adsRef->AppleATTRequest(); };
    game.panel_consentScreen = &BuildConsentScreen(*classic.canvas);
    GiveWayToForms(classic, TheOne<AdForms>(*classic.world));
    BuildReviveButton(*game.panel_GameOver->Find("Card"), *ads);
    ads->hitCounter = game.impactSpawner;
    const pf::Ref<GameManager> gameRef(&game);
    ads->hideGameOverPanel = [gameRef] { gameRef->panel_GameOver->SetActive(false); };
    ads->playIngameMusic = [gameRef] { gameRef->ingameMusic->Resume(); };
    const pf::Ref<CaveEventManager> eventsRef(&events);
    ads->resetHazards = [eventsRef] {
        eventsRef->DestroyAllEventObjects();
        eventsRef->caveEventTimer = reviveTimer;
        eventsRef->spawnCounter = countAfterStart;
    };
    // Each run from the menu may be revived anew.
    classic.playButton->onClick.Add([] { AdHandler::ResetReviveAmount(); });
}

} // namespace

void WireClassicOutside(ClassicScene& classic, CaveEventManager& events, NotificationManager& notifications) {
    WireHazards(classic, events, notifications);
    WireAds(classic, events);
}

} // namespace delvari
