/*
 * Schedules, creates, saves and clears the hazards of the classic run's caves. `Update` counts
 * either seconds or gems for the current cave and, when the count is full, starts a wave routine
 * that creates objects through `CreateHazard`. New and restored hazards both pass through `Make`,
 * which enters them in the register that saving and clearing read. The differences between kinds
 * sit in one table, so the methods share the same code for each kind. `spawningEvent` is shared by
 * all instances and holds back a further wave while one runs.
 */
#include "caves/hazards/CaveEventManager.h"

#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using delvari::classic::GameManager;

namespace delvari {

bool CaveEventManager::spawningEvent = false;

namespace {

// The flag is static and outlives any one manager, so its reset is registered with the class state
// instead of being left to an instance.
const bool classState = pf::ClassState::Register([] { CaveEventManager::spawningEvent = false; });

constexpr float sky = 1.43f; ///< World height at which drifting and roaming kinds come in.

// `KindOf` indexes its table without a check, so a number from outside must pass this test first.
bool Valid(int kind) { return kind >= 1 && kind <= CaveEventManager::kinds; }

bool Flagged(const pf::Object& hazard) { return hazard.Get<CaveHazard>()->mustBeDestroyed; }

} // namespace

/// Everything about one kind of hazard. When and where it comes: a timed kind waits `period` seconds, a
/// gem-counted one a number of new gems drawn from `fewest` to `most`. Spawn points are shares of the screen
/// (a range draws anew for every object), or a world height when `worldY` is set. `reArm` is the timer a
/// cave change leaves when the new cave has none of the kind yet: a timed kind then comes six seconds into
/// the next run (the sandstorm at once), a counted one with the next gem.
struct CaveEventManager::Kind {
    using List = std::vector<pf::Ref<pf::Object>> CaveEventManager::*;
    const char* tag;
    std::string CaveEventManager::*prefab;
    List list;                                     ///< Every one made since the last reset.
    // Null for kinds that can have several live at once; the code tests this pointer to choose
    // between the latest hazard and the whole list.
    pf::Ref<pf::Object> CaveEventManager::*latest; ///< Kinds that come one at a time name their latest.
    float period;
    int fewest, most;
    int count;
    float gap;
    // As shares of the screen, 0 to 1 is the visible part: an x of 1.5 lies half a screen width
    // beyond the edge, and -0.6 to 1.6 spreads a wave past both sides.
    float xMin, xMax, yMin, yMax;
    bool worldY;
    bool turned; ///< Takes a random angle.
    float reArm;
};

// The row order is the hazard numbering, so kind 1 reads row 0 and rows must not be reordered. The
// table is static, which lets a wave routine hold its row by reference across its waits.
const CaveEventManager::Kind& CaveEventManager::KindOf(int kind) {
    using M = CaveEventManager;
    // clang-format off
    static const std::array<Kind, kinds> rows = {{
        {"caveEvent_boulder",        &M::cave2_boulderPrefab,       &M::allActiveBoulders,      nullptr,          90,  0, 0, bouldersToSpawn,   1.2f,  -0.6f, 1.6f, 1.1f, 1.1f, false, false, 84},
        {"caveEvent_sandstorm",      &M::cave3_sandstormPrefab,     &M::allSandstorms,          &M::activeSandstorm, 110, 0, 0, 1,              0,     1.5f,  1.5f, sky,  sky,  true,  false, 114},
        {"caveEvent_laserGem",       &M::cave4_laserPrefab,         &M::allActiveLasers,        nullptr,          0,   2, 5, 1,                 0,     2.0f,  2.0f, 0.2f, 0.8f, false, false, 0},
        {"caveEvent_alienOrb",       &M::cave5_alienOrbPrefab,      &M::allAlienOrbs,           &M::activeAlienOrb, 100, 0, 0, 1,               0,     0.9f,  0.9f, sky,  sky,  true,  false, 94},
        {"caveEvent_icycle",         &M::cave6_icyclePrefab,        &M::allActiveIcycles,       nullptr,          90,  0, 0, icyclesToSpawn,    0.55f, -0.6f, 1.6f, 1.1f, 1.1f, false, false, 84},
        {"caveEvent_radialLaserGem", &M::cave7_radialLaserPrefab,   &M::allActiveRadialLasers,  nullptr,          0,   1, 4, 1,                 0,     1.5f,  1.5f, 0.2f, 0.8f, false, false, 0},
        {"caveEvent_showerGem",      &M::cave8_showerGemPrefab,     &M::allActiveShowerGems,    nullptr,          90,  0, 0, showerGemsToSpawn, 0.7f,  -0.6f, 1.6f, 1.1f, 1.1f, false, false, 84},
        {"caveEvent_cloud",          &M::cave9_cloudPrefab,         &M::allClouds,              &M::activeCloud,  110, 0, 0, 1,                 0,     1.6f,  1.6f, sky,  sky,  true,  false, 104},
        {"caveEvent_shard",          &M::cave10_shardPrefab,        &M::allActiveShards,        nullptr,          0,   3, 5, 1,                 0,     1.6f,  1.6f, 0.2f, 0.8f, false, true,  0},
        {"caveEvent_toxicCrystal",   &M::cave11_toxicCrystalPrefab, &M::allActiveToxicCrystals, nullptr,          0,   1, 3, 1,                 0,     1.6f,  1.6f, 0.2f, 0.8f, false, false, 0},
        {"caveEvent_miniTNT",        &M::cave12_miniTNTPrefab,      &M::allActiveMiniTNTs,      nullptr,          0,   1, 2, 1,                 0,     1.1f,  1.1f, 0.2f, 0.8f, false, true,  0},
        {"caveEvent_bee",            &M::cave13_beePrefab,          &M::allActiveBees,          nullptr,          90,  0, 0, beesToSpawn,       0.9f,  1.1f,  1.1f, 0.2f, 0.9f, false, false, 84},
    }};
    // clang-format on
    return rows[static_cast<std::size_t>(kind - 1)];
}

const char* CaveEventManager::TagOf(int kind) { return Valid(kind) ? KindOf(kind).tag : ""; }

void CaveEventManager::Update() {
    if (!GameManager::ingame || !gemSpawning) return;
    // `currentCaveID` is the classic number: cave 2 gives kind 1, the boulders, while caves 1 and
    // 14 give 0 and 13, which have no hazard.
    const int kind = gemSpawning->currentCaveID - 1;
    // The timer stands still while a wave runs. Twenty boulders with 1.2 seconds after each take
    // about 24 seconds, and the 90 seconds to the next wave count only after that.
    if (!Valid(kind) || spawningEvent) return;
    const Kind& wave = KindOf(kind);
    if (wave.period > 0) {
        spawnCaveEventApproxEveryXSeconds = wave.period;
        caveEventTimer += time().deltaTime;
        if (caveEventTimer < spawnCaveEventApproxEveryXSeconds) return;
        caveEventTimer = 0;
    } else {
        if (spawnCounter < spawnsBetweenEnemies) return;
        // The upper end of the draw is exclusive, hence the `+ 1`: the laser's 2 to 5 becomes
        // `Range(2, 6)`.
        spawnsBetweenEnemies = random().Range(wave.fewest, wave.most + 1);
        spawnCounter = 0;
    }
    // The handle is kept so that `StopWave` can end the routine between two objects.
    EventCoroutine = StartRoutine(StartEvent_Cave(kind));
}

pf::Routine CaveEventManager::StartEvent_Cave(int kind) {
    const Kind& wave = KindOf(kind);
    spawningEvent = true;
    if (wave.count == 1) {
        CreateHazard(kind);
        co_await pf::NextFrame();
        spawningEvent = false;
        co_return;
    }
    co_await pf::NextFrame();
    const int classicCave = kind + 1;
    // The cave is checked again before each object, so a wave ends early if the run moves to
    // another cave instead of dropping its hazards there.
    for (int i = 0; i < wave.count && gemSpawning->currentCaveID == classicCave; ++i) {
        CreateHazard(kind);
        co_await pf::Seconds(wave.gap);
        // A run left for the mine after its game over goes on with its wave once it is back.
        co_await pf::WaitUntil([this] { return HazardsRun(); });
    }
    co_await pf::NextFrame();
    // Reached only when the wave runs to its end; a routine stopped from outside relies on
    // `StopWave` to clear the flag.
    spawningEvent = false;
}

bool CaveEventManager::HazardsRun() const { return !eventEnemyParent->stage().suspended(); }

pf::Vec3 CaveEventManager::SpawnPoint(int kind) {
    const Kind& wave = KindOf(kind);
    const float x = random().Range(wave.xMin, wave.xMax);
    const float y = random().Range(wave.yMin, wave.yMax);
    const float z = -camera->object().position().z;
    const float worldX = camera->ViewportToWorld({x, 0}).x;
    // Rows with `worldY` set use the drawn height as it is; the others have it converted from a
    // share of the screen, so it follows the camera.
    const float worldY = wave.worldY ? y : camera->ViewportToWorld({0, y}).y;
    return {worldX, worldY, z};
}

pf::Object* CaveEventManager::CreateHazard(int kind) {
    if (!Valid(kind)) return nullptr;
    const Kind& row = KindOf(kind);
    const float angle = row.turned ? random().Range(0.0f, 360.0f) : 0;
    pf::Object& hazard = Make(kind, SpawnPoint(kind));
    hazard.localRotation = angle;
    // New hazards are set up with `Initialize`, restored ones with `Take`, and the two must not be
    // mixed: a restored hazard has to keep its saved values.
    hazard.Get<CaveHazard>()->Initialize();
    return &hazard;
}

pf::Object* CaveEventManager::RestoreHazard(int kind, const SavedHazard& saved) {
    if (!Valid(kind)) return nullptr;
    pf::Object& hazard = Make(kind, saved.position);
    hazard.SetPosition(saved.position);
    // Only shards and mini TNTs take a saved angle; other kinds keep the one they were made with.
    if (KindOf(kind).turned) hazard.localRotation = saved.rotation;
    hazard.Get<CaveHazard>()->Take(saved);
    return &hazard;
}

pf::Object& CaveEventManager::Make(int kind, pf::Vec3 at) {
    const Kind& row = KindOf(kind);
    pf::Object* hazard = world().Instantiate(this->*row.prefab, at, 0, eventEnemyParent.get());
    // This check runs before the hazard is registered, so each entry in the register has a
    // `CaveHazard`. `Flagged` and `SaveableHazards` use that component without testing for it.
    if (!hazard || !hazard->Get<CaveHazard>())
        throw std::logic_error("The hazard template " + this->*row.prefab + " makes no hazard");
    (this->*row.list).push_back(hazard);
    // The previous latest is replaced here but stays in the list, through which a reset can still
    // destroy it.
    if (row.latest) this->*row.latest = hazard;
    return *hazard;
}

std::vector<SavedHazard> CaveEventManager::SaveableHazards(int kind) const {
    std::vector<SavedHazard> saved;
    if (!Valid(kind)) return saved;
    auto take = [&](const pf::Ref<pf::Object>& ref) {
        // Register entries are not removed when their object goes, so empty references have to be
        // skipped before the flag is read.
        if (!ref || Flagged(*ref)) return;
        SavedHazard s;
        s.position = ref->position();
        s.rotation = ref->localRotation;
        ref->Get<CaveHazard>()->Keep(s);
        saved.push_back(s);
    };
    // A kind that comes one at a time keeps only its latest: the earlier ones have finished by then.
    const Kind& row = KindOf(kind);
    if (row.latest) {
        take(this->*row.latest);
    } else {
        for (const auto& ref : this->*row.list)
            take(ref);
    }
    return saved;
}

// Counts flagged hazards too, unlike `SaveableHazards`, so a kind can be registered here and still
// have nothing to save.
bool CaveEventManager::AnyRegistered(int kind) const {
    if (!Valid(kind)) return false;
    const Kind& row = KindOf(kind);
    if (row.latest) return static_cast<bool>(this->*row.latest);
    const auto& list = this->*row.list;
    return std::any_of(list.begin(), list.end(), [](const pf::Ref<pf::Object>& ref) { return bool(ref); });
}

// Only forgets the references. The objects themselves must be destroyed by the caller, or they
// stay in the scene beyond the reach of a later reset.
void CaveEventManager::ClearRegister(int kind) {
    if (!Valid(kind)) return;
    const Kind& row = KindOf(kind);
    (this->*row.list).clear();
    if (row.latest) this->*row.latest = nullptr;
}

void CaveEventManager::StopWave() {
    if (EventCoroutine) StopRoutine(EventCoroutine);
    EventCoroutine = {};
    // The stopped routine can no longer clear the flag itself; left set, it would make `Update`
    // return early on each frame and no further wave would start.
    spawningEvent = false;
}

void CaveEventManager::DestroyAllEventObjects() {
    for (int kind = 1; kind <= kinds; ++kind) {
        // The list alone is enough, because `Make` adds a kind's latest hazard to it as well.
        // Destroying must come before `ClearRegister`, which drops the references.
        for (auto& ref : this->*KindOf(kind).list)
            if (ref) world().Destroy(ref.get());
        ClearRegister(kind);
    }
    StopWave();
    // Both counts restart from zero, but `spawnsBetweenEnemies` keeps its last draw.
    caveEventTimer = 0;
    spawnCounter = 0;
}

// Call it after the new cave's saved hazards have been restored, since their presence in the
// register decides between a full wait and a shortened one.
void CaveEventManager::ReArm(int sessionCave) {
    const int kind = KindOfCave(sessionCave);
    if (kind == 0 || AnyRegistered(kind)) {
        caveEventTimer = 0;
        spawnCounter = 0;
        return;
    }
    if (KindOf(kind).period > 0) {
        // For the alien orb the timer starts at 94 of 100 seconds.
        caveEventTimer = KindOf(kind).reArm;
    } else {
        // One more gem raises the counter from 2 to 3, which meets the threshold in `Update`; the
        // next interval is then drawn from the kind's own range.
        spawnsBetweenEnemies = 3;
        spawnCounter = 2;
    }
}

} // namespace delvari
