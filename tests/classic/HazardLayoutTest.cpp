#include "ClassicPlay.h"

#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/FallingHazards.h"
#include "classic/AdHandler.h"
#include "classic/GemSpawning.h"

using delvari::classic::GameManager;
using delvari::classic::GemSpawning;

namespace delvari::testing {
namespace {

constexpr int radialLaser = 6;          ///< Candy's hazard, which stays until the pickaxe disarms it.
constexpr int candy = 6, candyRun = 7;  ///< The same cave, as each loop counts it.
constexpr int cloud = 8, cloudsRun = 9; ///< A hazard that comes one at a time, and its run's cave.

/// The hazards where the scene puts them: in the classic loop's stage, which stands suspended while the
/// mine runs.
struct HazardLayout : ClassicPlay {
    CaveEventManager& Events() { return Find<CaveEventManager>(); }
    std::size_t Alive(int kind = radialLaser) {
        return game->world().FindAllWithTagIncludingSuspended(CaveEventManager::TagOf(kind)).size();
    }
    /// Lets the scheduler bring the running cave's next wave at once.
    void NextWave(int kind) {
        const std::size_t before = Alive(kind);
        Events().caveEventTimer = 200;
        Events().spawnCounter = Events().spawnsBetweenEnemies;
        ASSERT_TRUE(StepUntil([&] { return Alive(kind) > before; }, 10));
        Events().StopWave();
    }
    pf::Ref<pf::Object> AHazard() {
        const auto all = game->world().FindAllWithTagIncludingSuspended(CaveEventManager::TagOf(radialLaser));
        return all.empty() ? nullptr : all.front();
    }
    /// Starts a run in Candy and lets the scheduler bring its hazard.
    void RunWithHazard() {
        StartRun();
        Find<GemSpawning>().currentCaveID = candyRun;
        NextWave(radialLaser);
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

    NextWave(radialLaser);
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

TEST_F(HazardLayout, ARunStartPutsAwayTheCloudsOfEarlierWavesToo) {
    Launch();
    OpenClassic();
    StartRun();
    Find<GemSpawning>().currentCaveID = cloudsRun;
    NextWave(cloud);
    Events().activeCloud->Get<DriftingHazard>()->lifetime = 0; // the first one drifts off and shrinks away
    ASSERT_TRUE(StepUntil([&] { return Events().activeCloud->Get<CaveHazard>()->mustBeDestroyed; }, 600));
    NextWave(cloud);
    ASSERT_EQ(Alive(cloud), 2u) << "the finished cloud stays, hidden, beside the new one";
    LoseRun();
    Ok("tap menuButton");
    Ok("step 30");
    Ok("tap playButton");
    Ok("step 2");
    EXPECT_EQ(Alive(cloud), 0u) << "a cloud of an earlier wave outlived the run";
}

} // namespace
} // namespace delvari::testing
