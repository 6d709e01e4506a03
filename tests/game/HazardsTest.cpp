// The twelve hazards as a player meets them in a classic run, and as the mine's cave keeps them.
#include "HazardPlay.h"

#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"

#include <algorithm>

using delvari::classic::GameManager;

namespace delvari::testing {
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

constexpr int boulder = 1, sandstorm = 2, laserGem = 3;

struct Hazards : HazardPlay {
    int Buzzes() { return game->app()->services().record()->lightImpacts; }
};

} // namespace

TEST_F(Hazards, EachComesInItsCaveHurtsWithItsImmunityEndsAndIsSavedWithItsCave) {
    for (const Row& row : rows) {
        SCOPED_TRACE(CaveEventManager::TagOf(row.kind));
        // Both loops in the same cave: the mine in cave k, the run in its classic cave k + 1.
        ASSERT_NO_FATAL_FAILURE(VisitCave(row.kind));
        ASSERT_NO_FATAL_FAILURE(ToClassic());

        // Nothing comes outside a run, however long the timer and the gem count grow.
        classicCave->currentCaveID = row.kind + 1;
        events->caveEventTimer = 200;
        events->spawnCounter = 50;
        Ok("step 3");
        ASSERT_FALSE(events->AnyRegistered(row.kind));
        Ok("sounds");
        ASSERT_NO_FATAL_FAILURE(StartRun());
        pf::Ref<pf::Object> hazard = Bring(row.kind);
        ASSERT_TRUE(hazard) << "it comes in a run of its cave";
        EXPECT_EQ(&hazard->stage(), &pickaxe->stage()) << "beside the classic pickaxe";
        const auto* sound = hazard->GetInChildren<pf::AudioSource>();
        if (sound) {
            const auto heard = Ok("sounds")["clips"];
            EXPECT_NE(std::find(heard.begin(), heard.end(), sound->clip), heard.end())
                << "a new one announces itself: " << heard.dump();
        }
        for (int other = 1; other <= CaveEventManager::kinds; ++other)
            EXPECT_EQ(events->AnyRegistered(other), other == row.kind) << other;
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
        const int buzzes = Buzzes();
        if (row.damage > 0) Hold(*hazard, 0.1f, offset);
        EXPECT_EQ(GameManager::health, 100 - row.damage);
        const bool blast = hazard->Get<caveEvent_miniTNT>() != nullptr;
        EXPECT_EQ(Buzzes() - buzzes, blast ? 1 : 0) << "a light buzz for a blast, and for nothing else";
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
        ASSERT_NO_FATAL_FAILURE(LoseRun());

        // Saved with the mine's cave, and back with it; another cave knows nothing of it.
        ASSERT_NO_FATAL_FAILURE(ToMine());
        const bool exploded = hazard->Get<caveEvent_miniTNT>() != nullptr;
        ASSERT_EQ(rule->mustBeDestroyed, exploded) << "only a touched mini TNT is over by now";
        if (!exploded) {
            const pf::Vec3 at = hazard->position();
            const float scale = hazard->localScale.x;
            const auto saveable = events->SaveableHazards(row.kind).size();
            ASSERT_FALSE(All(row.kind).empty()) << "it waits with the run's stage";
            ASSERT_NO_FATAL_FAILURE(VisitCave(0));
            EXPECT_TRUE(CaveFile(row.kind).Get<bool>(row.flagKey)) << "saved on leaving the cave";
            EXPECT_TRUE(All(row.kind).empty());
            EXPECT_FALSE(events->AnyRegistered(row.kind));
            ASSERT_NO_FATAL_FAILURE(VisitCave(row.kind));
            EXPECT_EQ(events->SaveableHazards(row.kind).size(), saveable) << "restored";
            hazard = nullptr;
            for (pf::Object* back : All(row.kind))
                if (glm::distance(back->position(), at) < 0.01f) hazard = back;
            ASSERT_TRUE(hazard) << "back where it was";
            if (sound) {
                EXPECT_FALSE(hazard->GetInChildren<pf::AudioSource>()->isPlaying())
                    << "one brought back by a load comes quietly, nor waits to sound with the run";
            }
            EXPECT_EQ(&hazard->stage(), &pickaxe->stage());
            if (hazard->Get<FallingHazard>()) {
                EXPECT_FLOAT_EQ(hazard->localScale.x, scale);
            }
            rule = hazard->Get<CaveHazard>();
        }

        // It ends in the run's stage, which goes on between runs: flagged, its body hidden, its root still
        // there until a reset; and no longer saved.
        ASSERT_NO_FATAL_FAILURE(ToClassic());
        Seconds(row.immune + 0.2f);
        EXPECT_FALSE(detector->immune);
        const auto* camera = pf::Camera::Main(game->world());
        ASSERT_EQ(&camera->stage(), &pickaxe->stage());
        switch (row.ending) {
        case Ending::FallsOut:
            hazard->SetPosition(
                {camera->object().position().x, camera->object().position().y - 20, hazard->position().z});
            break;
        case Ending::FliesOut:
            hazard->SetPosition(
                {camera->object().position().x - 30, camera->object().position().y, hazard->position().z});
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
        SaveByPause();
        EXPECT_FALSE(CaveFile(row.kind).Get<bool>(row.flagKey)) << "an ended hazard is not saved";
        ASSERT_NO_FATAL_FAILURE(ToMine());
    }
}

TEST_F(Hazards, AShotFadesAtTheHomeBaseWhateverItsDepth) {
    ASSERT_NO_FATAL_FAILURE(ToClassic());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    pf::Object* gem = Bring(laserGem);
    ASSERT_TRUE(gem);
    const pf::Object* home = game->world().FindByNameIncludingSuspended("homeBase");
    ASSERT_TRUE(home);
    // A volley from beside the base: the shot fired towards it starts 3.4 units away across the screen.
    auto& emitter = *gem->Get<caveEvent_laser>();
    const int volleys = emitter.lasersShot;
    ASSERT_TRUE(StepUntil(
        [&] {
            gem->SetPosition({home->position().x + 4.4f, home->position().y, gem->position().z});
            gem->localRotation = 0;
            return emitter.lasersShot > volleys;
        },
        6 * 60));
    const auto shots = [&] { return game->world().FindAllWithTag("caveEvent_laser"); };
    ASSERT_EQ(shots().size(), 4u);
    ASSERT_NE(shots().front()->position().z, home->position().z) << "the shots fly at the hazards' depth";
    ASSERT_TRUE(StepUntil([&] { return shots().size() == 3; }, 30)) << "one fades on coming within 3 units";
    for (const pf::Object* shot : shots())
        EXPECT_GT(glm::distance(pf::Vec2(shot->position()), pf::Vec2(home->position())), 3)
            << "those flying off";
}

TEST_F(Hazards, AWaveStopsWhenTheRunLeavesItsCaveAndARunStartClearsEverything) {
    ASSERT_NO_FATAL_FAILURE(ToClassic());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    // The first and the last cave have no hazard: their timer stands still.
    for (int classic : {1, 14}) {
        classicCave->currentCaveID = classic;
        events->caveEventTimer = 10;
        events->spawnCounter = 50;
        Ok("step 30");
        EXPECT_EQ(events->caveEventTimer, 10);
        EXPECT_FALSE(CaveEventManager::spawningEvent);
    }
    pf::Object* first = Bring(boulder);
    ASSERT_TRUE(first);
    events->caveEventTimer = 200; // the next wave comes at once
    Ok("step 80");                // a second and a bit: the first boulder of it and the next
    ASSERT_TRUE(CaveEventManager::spawningEvent);
    const auto boulders = events->allActiveBoulders.size();
    ASSERT_EQ(boulders, 3u);
    classicCave->currentCaveID = sandstorm + 1;
    Ok("step 200");
    EXPECT_EQ(events->allActiveBoulders.size(), boulders) << "no boulder after the run left the stone cave";
    EXPECT_FALSE(CaveEventManager::spawningEvent);

    // The next run starts without any, the fallen and hidden ones too, nor the sandstorm of the cave the
    // run went on to.
    const pf::Ref<pf::Object> storm = Bring(sandstorm);
    ASSERT_TRUE(storm);
    first->SetPosition({first->position().x, first->position().y - 30, first->position().z});
    ASSERT_TRUE(StepUntil([&] { return !first->Child(0)->activeSelf(); }, 10));
    const std::vector<pf::Ref<pf::Object>> left(events->allActiveBoulders.begin(),
                                                events->allActiveBoulders.end());
    ASSERT_NO_FATAL_FAILURE(LoseRun());
    Ok("tap menuButton");
    Ok("step 30");
    ASSERT_NO_FATAL_FAILURE(StartRun());
    for (const auto& gone : left)
        EXPECT_FALSE(gone);
    EXPECT_FALSE(storm);
    for (int kind = 1; kind <= CaveEventManager::kinds; ++kind) {
        EXPECT_TRUE(All(kind).empty()) << kind;
        EXPECT_FALSE(events->AnyRegistered(kind)) << kind;
    }
}

TEST_F(Hazards, AWaveLeftAtAGameOverWaitsWhileTheMineRunsAndGoesOnInTheRunsScreen) {
    ASSERT_NO_FATAL_FAILURE(ToClassic());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_TRUE(Bring(boulder));
    events->caveEventTimer = 200; // a whole wave comes at once
    ASSERT_NO_FATAL_FAILURE(LoseRun());
    ASSERT_NO_FATAL_FAILURE(ToMine());
    const auto left = events->allActiveBoulders.size();
    Seconds(5);
    EXPECT_EQ(events->allActiveBoulders.size(), left) << "none while the mine runs";
    ASSERT_TRUE(CaveEventManager::spawningEvent);

    ASSERT_NO_FATAL_FAILURE(ToClassic());
    Ok("step 2");
    ASSERT_GT(events->allActiveBoulders.size(), left) << "the wave goes on";
    const auto* camera = pf::Camera::Main(game->world());
    const pf::Object& next = *events->allActiveBoulders.back();
    EXPECT_FLOAT_EQ(next.position().z, -camera->object().position().z);
    EXPECT_GT(next.position().y, camera->ViewportToWorld({0, 1}).y) << "just above the run's screen";
}

} // namespace delvari::testing
