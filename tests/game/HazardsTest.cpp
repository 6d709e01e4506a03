#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/EventAndEnemyDetector.h"
#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "platform/render/Camera.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "scene/caves/Caves.h"

using namespace delvari;

namespace {

/// How a hazard ends: what the test does to bring the end about (nothing for those that end by time).
enum class Ending { FallsOut, FliesOut, TimesOut, Touched, Spent };

/// One hazard kind as a player meets it.
struct Row {
    int kind;
    const char* flagKey;
    int damage;   ///< Health one touch takes; 0 for a laser gem, which the touch disarms.
    float immune; ///< Seconds before the next touch hurts.
    Ending ending;
};

// clang-format off
const Row rows[] = {
    {1,  "bouldersToSpawn",      10, 2.5f, Ending::FallsOut},
    {2,  "sandstormToSpawn",     5,  0.5f, Ending::TimesOut},
    {3,  "lasersToSpawn",        0,  0,    Ending::Touched},
    {4,  "alienOrbToSpawn",      15, 2.5f, Ending::TimesOut},
    {5,  "icyclesToSpawn",       15, 2.5f, Ending::FallsOut},
    {6,  "radialLasersToSpawn",  15, 2.5f, Ending::Touched},
    {7,  "showerGemsToSpawn",    15, 2.5f, Ending::FallsOut},
    {8,  "cloudToSpawn",         5,  4.5f, Ending::TimesOut},
    {9,  "shardsToSpawn",        10, 2,    Ending::Spent},
    {10, "toxicCrystalsToSpawn", 5,  2,    Ending::TimesOut},
    {11, "miniTNTsToSpawn",      15, 1,    Ending::Touched},
    {12, "beesToSpawn",          15, 2.5f, Ending::FliesOut},
};
// clang-format on

struct Hazards : delvari::testing::Dive {
    CaveEventManager* events = nullptr;
    GemSpawning* classicCave = nullptr;
    EventAndEnemyDetector* detector = nullptr;
    CaveHandler* caves = nullptr;

    void SetUp() override {
        Dive::SetUp();
        // Stand-ins for the classic run's cave and pickaxe, which the classic loop gives at play.
        classicCave = &game->world().Create("ClassicGems").Add<GemSpawning>();
        events = &Find<CaveEventManager>();
        BuildHazards(*events, *classicCave, *pickaxe, nullptr);
        detector = pickaxe->Get<EventAndEnemyDetector>();
        caves = &Find<CaveHandler>();
        GameManager::health = 100;
    }
    void TearDown() override { GameManager::ingame = false; }

    void GoTo(int cave) {
        GameManager::ingame = false;
        caves->ChangeCave(cave);
        ASSERT_TRUE(StepUntil([this] { return Loading(); }, 10));
        ASSERT_TRUE(StepUntil([this] { return !Loading(); }, 1200));
        ASSERT_EQ(caves->currentCave, cave);
    }
    /// Lets the run's scheduler bring kind k: its timer or its gem count is about to run out.
    pf::Object* Bring(int kind) {
        classicCave->currentCaveID = kind + 1;
        events->caveEventTimer = 200;
        events->spawnCounter = events->spawnsBetweenEnemies;
        GameManager::ingame = true;
        StepUntil([&] { return events->AnyRegistered(kind); }, 5);
        events->StopWave(); // one of a wave is enough here
        for (auto* o : game->world().FindAllWithTag(CaveEventManager::TagOf(kind)))
            return o;
        return nullptr;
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
};

} // namespace

TEST_F(Hazards, EachComesInItsCaveHurtsWithItsImmunityEndsAndIsSavedWithItsCave) {
    // Far enough from the base for shots to reach the pickaxe.
    Teleport({9, 0});
    for (const Row& row : rows) {
        SCOPED_TRACE(CaveEventManager::TagOf(row.kind));
        ASSERT_NO_FATAL_FAILURE(GoTo(row.kind));
        Teleport({9, 0});

        // Nothing comes outside a run, however long the timer and the gem count grow.
        classicCave->currentCaveID = row.kind + 1;
        events->caveEventTimer = 200;
        events->spawnCounter = 50;
        Ok("step 3");
        ASSERT_FALSE(events->AnyRegistered(row.kind));
        pf::Ref<pf::Object> hazard = Bring(row.kind);
        ASSERT_TRUE(hazard) << "it comes in a run of its cave";
        auto* rule = hazard->Get<CaveHazard>();
        ASSERT_NE(rule, nullptr);
        if (auto* gem = hazard->Get<caveEvent_showerGem>()) gem->isBad = true;
        // The orb hurts only once it has grown in.
        if (auto* orb = hazard->Get<caveEvent_alienOrb>()) {
            ASSERT_TRUE(StepUntil([&] { return orb->scaledUp(); }, 200));
        }

        // The radial laser hurts with its beams, away from the gem that disarms it.
        const pf::Vec2 offset = hazard->Get<caveEvent_radialLaser>() ? pf::Vec2(0, 1.8f) : pf::Vec2(0);
        GameManager::health = 100;
        if (row.damage > 0) Hold(*hazard, 0.1f, offset);
        EXPECT_EQ(GameManager::health, 100 - row.damage);
        if (row.damage > 0) {
            EXPECT_TRUE(detector->immune);
            Hold(*hazard, row.immune - 0.2f, offset);
            EXPECT_EQ(GameManager::health, 100 - row.damage) << "immune";
            EXPECT_TRUE(detector->immune);
            Hold(*hazard, 0.4f, offset);
            const bool spent = hazard->Get<caveEvent_miniTNT>() != nullptr;
            EXPECT_EQ(GameManager::health, spent ? 100 - row.damage : 100 - 2 * row.damage)
                << "a lasting touch hurts again once the immunity is over";
        }
        GameManager::ingame = false;
        Seconds(row.immune + 0.2f);
        EXPECT_FALSE(detector->immune);

        // Saved with its cave, and back with it; another cave knows nothing of it.
        if (!rule->mustBeDestroyed) {
            const float scale = hazard->localScale.x;
            Find<SaveFileHandler>().SaveStuff();
            const pf::SaveFile saved = CaveFile(row.kind);
            EXPECT_TRUE(saved.Get<bool>(row.flagKey));
            const auto registered = events->SaveableHazards(row.kind).size();
            ASSERT_NO_FATAL_FAILURE(GoTo(0));
            EXPECT_FALSE(events->AnyRegistered(row.kind));
            ASSERT_NO_FATAL_FAILURE(GoTo(row.kind));
            EXPECT_EQ(events->SaveableHazards(row.kind).size(), registered) << "restored";
            hazard = game->world().FindWithTag(CaveEventManager::TagOf(row.kind));
            ASSERT_TRUE(hazard);
            if (hazard->Get<FallingHazard>()) {
                EXPECT_FLOAT_EQ(hazard->localScale.x, scale);
            }
            rule = hazard->Get<CaveHazard>();
        }

        // It ends: flagged, its body hidden, its root still there until a reset; and no longer saved.
        const auto* camera = pf::Camera::Main(game->world());
        switch (row.ending) {
        case Ending::FallsOut:
            hazard->SetPosition({camera->object().position().x, -20, hazard->position().z});
            break;
        case Ending::FliesOut:
            hazard->SetPosition({camera->object().position().x - 30, 0, hazard->position().z});
            break;
        case Ending::TimesOut:
            if (auto* drift = hazard->Get<DriftingHazard>()) drift->lifetime = 0;
            if (auto* orb = hazard->Get<caveEvent_alienOrb>()) {
                ASSERT_TRUE(StepUntil([&] { return orb->scaledUp(); }, 200));
                orb->lifetime = 0.05f;
            }
            if (hazard->Get<caveEvent_toxicCrystal>()) Ok("step 18010");
            break;
        case Ending::Touched:
            if (!rule->mustBeDestroyed) Hold(*hazard, 0.1f);
            break;
        case Ending::Spent:
            hazard->Get<caveEvent_shard>()->ScaleDownAndDisable();
            break;
        }
        ASSERT_TRUE(StepUntil([&] { return rule->mustBeDestroyed && !hazard->Child(0)->activeSelf(); }, 600))
            << "it ends";
        Find<SaveFileHandler>().SaveStuff();
        EXPECT_FALSE(CaveFile(row.kind).Get<bool>(row.flagKey)) << "an ended hazard is not saved";
    }
}

TEST_F(Hazards, AShotFadesAtTheHomeBaseWhateverItsDepth) {
    const pf::Vec3 home = base->HomeBasePosition();
    pf::Ref<pf::Object> shot = game->world().Instantiate("laserShot", {home.x + 3.4f, home.y, 10}, 90);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(StepUntil([&] { return !shot; }, 30)) << "gone on coming within 3 units across the screen";
}

TEST_F(Hazards, AWaveStopsWhenTheRunLeavesItsCaveAndARunStartClearsEverything) {
    // The first and the last cave have no hazard: their timer stands still.
    GameManager::ingame = true;
    for (int classic : {1, 14}) {
        classicCave->currentCaveID = classic;
        events->caveEventTimer = 10;
        events->spawnCounter = 50;
        Ok("step 30");
        EXPECT_EQ(events->caveEventTimer, 10);
        EXPECT_FALSE(CaveEventManager::spawningEvent);
    }
    ASSERT_TRUE(Bring(1));
    events->caveEventTimer = 200;
    classicCave->currentCaveID = 2;
    events->EventCoroutine = events->StartRoutine(events->StartEvent_Cave(1));
    Ok("step 80"); // a second and a bit: the first boulder and the next
    const auto two = events->allActiveBoulders.size();
    classicCave->currentCaveID = 3;
    Ok("step 200");
    EXPECT_EQ(events->allActiveBoulders.size(), two) << "no boulder after the run left the stone cave";
    EXPECT_FALSE(CaveEventManager::spawningEvent);

    events->DestroyAllEventObjects();
    Ok("step 1");
    EXPECT_TRUE(game->world().FindAllWithTag("caveEvent_boulder").empty());
    EXPECT_TRUE(events->allActiveBoulders.empty());
}
