#include "ClassicPlay.h"

#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "classic/AdHandler.h"
#include "classic/GemSpawning.h"

namespace delvari::testing {
namespace {

constexpr int radialLaser = 6;         ///< Candy's hazard, which stays until the pickaxe disarms it.
constexpr int candy = 6, candyRun = 7; ///< The same cave, as each loop counts it.

/// The hazards where the scene puts them: in the classic loop's stage, which stands suspended while the
/// mine runs.
struct HazardLayout : ClassicPlay {
    CaveEventManager& Events() { return Find<CaveEventManager>(); }
    std::size_t Alive() {
        return game->world().FindAllWithTagIncludingSuspended(CaveEventManager::TagOf(radialLaser)).size();
    }
    pf::Ref<pf::Object> AHazard() {
        const auto all = game->world().FindAllWithTagIncludingSuspended(CaveEventManager::TagOf(radialLaser));
        return all.empty() ? nullptr : all.front();
    }
    /// Starts a run in Candy and lets the scheduler bring its hazard.
    void RunWithHazard() {
        StartRun();
        Find<GemSpawning>().currentCaveID = candyRun;
        Events().caveEventTimer = 200;
        Events().spawnCounter = Events().spawnsBetweenEnemies;
        ASSERT_TRUE(StepUntil([&] { return Events().AnyRegistered(radialLaser); }, 10));
        Events().StopWave();
        ASSERT_GT(Alive(), 0u);
    }
};

TEST_F(HazardLayout, ARunsHazardsGoWithASessionCaveChange) {
    Launch();
    FinishLoading();
    Find<CaveHandler>().ChangeCave(candy); // both loops in Candy, so the run's hazards stay on the way back
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200));
    OpenClassic();
    RunWithHazard();
    LoseRun();
    Ok("tap menuButton");
    Ok("step 30");
    Ok("tap backToMineButton");
    Ok("step 30");
    ASSERT_EQ(Ok("state")["loop"], "session");
    ASSERT_GT(Alive(), 0u);

    Ok("tap cavesButton");
    Ok("step 30");
    Ok("tap caveButton_0");
    ASSERT_TRUE(StepUntil([this] { return Loading(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200));
    EXPECT_EQ(Alive(), 0u) << "a hazard of the earlier run outlived the cave change";
    EXPECT_FALSE(Events().AnyRegistered(radialLaser));
}

TEST_F(HazardLayout, ARunStartAndARevivePutAwayTheLastRunsHazards) {
    Launch();
    FinishLoading();
    ASSERT_TRUE(StepUntil([this] { return Shown("classicButton"); }));
    Ok("tap classicButton");
    Ok("step 30");
    Ok("tap consentAccept");
    ASSERT_TRUE(StepUntil([this] { return Shown("videoConsentAllow"); }, 120));
    Ok("tap videoConsentAllow");
    Ok("step 30");

    RunWithHazard();
    LoseRun();
    ASSERT_TRUE(StepUntil([this] { return Shown("reviveButton"); }, 20 * 60));
    Ok("tap reviveButton");
    Ok("step " + std::to_string(6 * 60)); // the intermission plays out; its button now collects
    Ok("tap intermissionClose");
    ASSERT_TRUE(StepUntil([] { return GameManager::ingame; }, 10)) << "the intermission revived the run";
    EXPECT_EQ(Alive(), 0u) << "a revive starts clear";

    Events().caveEventTimer = 200;
    Events().spawnCounter = Events().spawnsBetweenEnemies;
    ASSERT_TRUE(StepUntil([&] { return Events().AnyRegistered(radialLaser); }, 10));
    Events().StopWave();
    // A new run may soon bring its own; this one must go.
    const pf::Ref<pf::Object> lastRuns = AHazard();
    ASSERT_TRUE(lastRuns);
    LoseRun();
    Ok("tap menuButton");
    Ok("step 30");
    Ok("tap playButton");
    Ok("step 2");
    EXPECT_FALSE(lastRuns) << "a run starts clear";
}

} // namespace
} // namespace delvari::testing
