#pragma once
#include "classic/ClassicPlay.h"

#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/EventAndEnemyDetector.h"
#include "classic/GemSpawning.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "session/coins/CoinHandler.h"
#include "session/levels/LevelHandler.h"

#include <string>
#include <vector>

namespace delvari::testing {

/// The hazards where the game puts them: the scheduler, outside both loops, brings them into the classic
/// loop's stage during a run, at the classic pickaxe; the mine's cave file keeps them, and while the mine
/// runs their stage stands suspended. A launched game with every cave of the mine within reach.
struct HazardPlay : ClassicPlay {
    CaveEventManager* events = nullptr;
    CaveHandler* caves = nullptr;
    // The classic loop's own, taken while it runs.
    classic::GemSpawning* classicCave = nullptr;
    pf::Object* pickaxe = nullptr;
    EventAndEnemyDetector* detector = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        events = &Find<CaveEventManager>();
        caves = &Find<CaveHandler>();
        // Enough to open every cave of the mine.
        Find<CoinHandler>().SetCoins(5'000'000);
        Find<LevelHandler>().SetPlayerLevel(40);
    }
    void Seconds(float s) { Ok("step " + std::to_string(static_cast<int>(s * 60))); }

    /// From the mine to the classic menu by touch.
    void ToClassic() {
        ASSERT_NO_FATAL_FAILURE(OpenClassic());
        classicCave = &Find<classic::GemSpawning>();
        pickaxe = game->world().FindWithTag("pickaxe");
        ASSERT_NE(pickaxe, nullptr);
        detector = pickaxe->Get<EventAndEnemyDetector>();
        ASSERT_NE(detector, nullptr);
    }
    /// Back to the mine by touch, from the menu or from the game-over panel.
    void ToMine() {
        if (Shown("menuButton")) {
            Ok("tap menuButton");
            Ok("step 30");
        }
        Ok("tap backToMineButton");
        Ok("step 30");
        ASSERT_EQ(Ok("state")["loop"], "session");
    }
    /// Lets the run's scheduler bring kind k: its timer or its gem count is about to run out.
    pf::Object* Bring(int kind) {
        classicCave->currentCaveID = kind + 1;
        events->caveEventTimer = 200;
        events->spawnCounter = events->spawnsBetweenEnemies;
        StepUntil([&] { return events->AnyRegistered(kind); }, 5);
        // One is enough here: the rest of its wave is stopped, and the gems that the run lays meanwhile
        // bring no next one.
        events->StopWave();
        events->spawnsBetweenEnemies = 1000;
        const auto all = game->world().FindAllWithTag(CaveEventManager::TagOf(kind));
        return all.empty() ? nullptr : all.front();
    }
    /// Kind k's hazards, wherever they stand, also in the suspended stage of a loop that waits.
    std::vector<pf::Object*> All(int kind) {
        return game->world().FindAllWithTagIncludingSuspended(CaveEventManager::TagOf(kind));
    }
    /// Holds a hazard over the pickaxe for `seconds`; `offset` from the pickaxe's place.
    void Hold(pf::Object& hazard, float seconds, pf::Vec2 offset = pf::Vec2(0)) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const pf::Vec3 at = pickaxe->position();
            hazard.SetPosition({at.x + offset.x, at.y + offset.y, hazard.position().z});
            if (offset != pf::Vec2(0)) hazard.localRotation = 0; // a beam stays over the pickaxe
            Ok("step 1");
        }
    }
    pf::SaveFile CaveFile(int cave) {
        return Find<SaveFileHandler>().storage().Open("main_" + std::to_string(cave) + ".info");
    }
    /// The save of a phone sent to the background.
    void SaveByPause() {
        Ok("pause");
        Ok("resume");
        Ok("step 1");
    }
};

} // namespace delvari::testing
