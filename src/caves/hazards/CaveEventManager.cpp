#include "caves/hazards/CaveEventManager.h"

#include "caves/hazards/FallingHazards.h"
#include "caves/hazards/LaserHazards.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "session/pickups/GemValueContainer.h"

#include <array>

namespace delvari {

bool CaveEventManager::spawningEvent = false;

namespace {

const bool classState = pf::ClassState::Register([] { CaveEventManager::spawningEvent = false; });

/// When and where each kind comes. A timed kind waits `period` seconds, a gem-counted one a number of new
/// gems drawn from `fewest` to `most`. Spawn points are shares of the screen (a range draws anew for
/// every object), or a world height when `worldY` is set.
struct Wave {
    const char* tag;
    float period; ///< 0 for a gem-counted kind.
    int fewest, most;
    int count;
    float gap;
    float xMin, xMax, yMin, yMax;
    bool worldY = false;
    bool turned = false; ///< Takes a random angle.
    bool single = false; ///< One at a time in the register.
};

constexpr float sky = 1.43f; ///< World height at which drifting and roaming kinds come in.

// clang-format off
constexpr std::array<Wave, CaveEventManager::kinds> waves = {{
    {"caveEvent_boulder",        90,  0, 0, CaveEventManager::bouldersToSpawn,   1.2f,  -0.6f, 1.6f, 1.1f, 1.1f},
    {"caveEvent_sandstorm",      110, 0, 0, 1,                                   0,     1.5f,  1.5f, sky,  sky, true, false, true},
    {"caveEvent_laserGem",       0,   2, 5, 1,                                   0,     2.0f,  2.0f, 0.2f, 0.8f},
    {"caveEvent_alienOrb",       100, 0, 0, 1,                                   0,     0.9f,  0.9f, sky,  sky, true, false, true},
    {"caveEvent_icycle",         90,  0, 0, CaveEventManager::icyclesToSpawn,    0.55f, -0.6f, 1.6f, 1.1f, 1.1f},
    {"caveEvent_radialLaserGem", 0,   1, 4, 1,                                   0,     1.5f,  1.5f, 0.2f, 0.8f},
    {"caveEvent_showerGem",      90,  0, 0, CaveEventManager::showerGemsToSpawn, 0.7f,  -0.6f, 1.6f, 1.1f, 1.1f},
    {"caveEvent_cloud",          110, 0, 0, 1,                                   0,     1.6f,  1.6f, sky,  sky, true, false, true},
    {"caveEvent_shard",          0,   3, 5, 1,                                   0,     1.6f,  1.6f, 0.2f, 0.8f, false, true},
    {"caveEvent_toxicCrystal",   0,   1, 3, 1,                                   0,     1.6f,  1.6f, 0.2f, 0.8f},
    {"caveEvent_miniTNT",        0,   1, 2, 1,                                   0,     1.1f,  1.1f, 0.2f, 0.8f, false, true},
    {"caveEvent_bee",            90,  0, 0, CaveEventManager::beesToSpawn,       0.9f,  1.1f,  1.1f, 0.2f, 0.9f},
}};
// clang-format on

/// The timers a cave change leaves when the new cave has none of its hazard yet: a timed one comes six
/// seconds into the next run (the sandstorm at once), a counted one with the next gem.
constexpr std::array<float, CaveEventManager::kinds> reArmTimers = {84, 114, 0, 94, 84, 0,
                                                                    84, 104, 0, 0,  0,  84};

constexpr int coinValueOfShowerGem = 100;

bool Valid(int kind) { return kind >= 1 && kind <= CaveEventManager::kinds; }
const Wave& WaveOf(int kind) { return waves[static_cast<std::size_t>(kind - 1)]; }

template <class T> T* Hazard(const pf::Ref<pf::Object>& ref) { return ref ? ref->Get<T>() : nullptr; }

bool Flagged(const pf::Object& hazard) {
    const auto* rule = hazard.Get<CaveHazard>();
    return rule && rule->mustBeDestroyed;
}

} // namespace

const char* CaveEventManager::TagOf(int kind) { return Valid(kind) ? WaveOf(kind).tag : ""; }

std::vector<pf::Ref<pf::Object>>* CaveEventManager::ListOf(int kind) {
    return const_cast<std::vector<pf::Ref<pf::Object>>*>(std::as_const(*this).ListOf(kind));
}

const std::vector<pf::Ref<pf::Object>>* CaveEventManager::ListOf(int kind) const {
    const std::array<const std::vector<pf::Ref<pf::Object>>*, kinds> lists = {
        &allActiveBoulders,   nullptr,
        &allActiveLasers,     nullptr,
        &allActiveIcycles,    &allActiveRadialLasers,
        &allActiveShowerGems, nullptr,
        &allActiveShards,     &allActiveToxicCrystals,
        &allActiveMiniTNTs,   &allActiveBees};
    return Valid(kind) ? lists[static_cast<std::size_t>(kind - 1)] : nullptr;
}

pf::Ref<pf::Object>* CaveEventManager::SingleOf(int kind) {
    return const_cast<pf::Ref<pf::Object>*>(std::as_const(*this).SingleOf(kind));
}

const pf::Ref<pf::Object>* CaveEventManager::SingleOf(int kind) const {
    switch (kind) {
    case 2:
        return &activeSandstorm;
    case 4:
        return &activeAlienOrb;
    case 8:
        return &activeCloud;
    default:
        return nullptr;
    }
}

const std::string& CaveEventManager::TemplateOf(int kind) const {
    const std::array<const std::string*, kinds> templates = {
        &cave2_boulderPrefab, &cave3_sandstormPrefab,     &cave4_laserPrefab,     &cave5_alienOrbPrefab,
        &cave6_icyclePrefab,  &cave7_radialLaserPrefab,   &cave8_showerGemPrefab, &cave9_cloudPrefab,
        &cave10_shardPrefab,  &cave11_toxicCrystalPrefab, &cave12_miniTNTPrefab,  &cave13_beePrefab};
    return *templates[static_cast<std::size_t>(kind - 1)];
}

void CaveEventManager::Update() {
    if (!GameManager::ingame || !gemSpawning) return;
    const int kind = gemSpawning->currentCaveID - 1;
    if (!Valid(kind) || spawningEvent) return;
    const Wave& wave = WaveOf(kind);
    if (wave.period > 0) {
        spawnCaveEventApproxEveryXSeconds = wave.period;
        caveEventTimer += time().deltaTime;
        if (caveEventTimer < spawnCaveEventApproxEveryXSeconds) return;
        caveEventTimer = 0;
    } else {
        if (spawnCounter < spawnsBetweenEnemies) return;
        spawnsBetweenEnemies = random().Range(wave.fewest, wave.most + 1);
        spawnCounter = 0;
    }
    EventCoroutine = StartRoutine(StartEvent_Cave(kind));
}

pf::Routine CaveEventManager::StartEvent_Cave(int kind) {
    const Wave& wave = WaveOf(kind);
    spawningEvent = true;
    if (wave.count == 1) {
        CreateHazard(kind);
        co_await pf::NextFrame();
        spawningEvent = false;
        co_return;
    }
    co_await pf::NextFrame();
    const int classicCave = kind + 1;
    for (int i = 0; i < wave.count && gemSpawning && gemSpawning->currentCaveID == classicCave; ++i) {
        CreateHazard(kind);
        co_await pf::Seconds(wave.gap);
        // A run left for the mine after its game over goes on with its wave once it is back.
        co_await pf::WaitUntil([this] { return HazardsRun(); });
    }
    co_await pf::NextFrame();
    spawningEvent = false;
}

bool CaveEventManager::HazardsRun() const {
    return !eventEnemyParent || !eventEnemyParent->stage().suspended();
}

pf::Vec3 CaveEventManager::SpawnPoint(int kind) {
    const Wave& wave = WaveOf(kind);
    const pf::Camera* camera = pf::Camera::Main(world());
    if (!camera) return pf::Vec3(0);
    const float x = random().Range(wave.xMin, wave.xMax);
    const float y = random().Range(wave.yMin, wave.yMax);
    const float z = -camera->object().position().z;
    const float worldX = camera->ViewportToWorld({x, 0}).x;
    const float worldY = wave.worldY ? y : camera->ViewportToWorld({0, y}).y;
    return {worldX, worldY, z};
}

pf::Object* CaveEventManager::CreateHazard(int kind) {
    if (!Valid(kind)) return nullptr;
    const float angle = WaveOf(kind).turned ? random().Range(0.0f, 360.0f) : 0;
    pf::Object* hazard = world().Instantiate(TemplateOf(kind), SpawnPoint(kind), 0, eventEnemyParent.get());
    if (!hazard) return nullptr;
    hazard->localRotation = angle;
    if (auto* boulder = hazard->Get<caveEvent_boulder>()) boulder->InitializeBoulder();
    if (auto* icicle = hazard->Get<caveEvent_icycle>()) icicle->InitializeIcycle();
    if (auto* bee = hazard->Get<caveEvent_bee>()) bee->InitializeBee();
    if (auto* gem = hazard->Get<caveEvent_showerGem>()) {
        if (auto* worth = hazard->Get<GemValueContainer>()) worth->_value = coinValueOfShowerGem;
        gem->InitializeShowerGem();
    }
    // A new one announces itself (the falling kinds in their set-up); one restored by a load comes quietly.
    if (!hazard->Get<FallingHazard>())
        if (auto* sound = hazard->GetInChildren<pf::AudioSource>()) sound->Play();
    Register(kind, *hazard);
    return hazard;
}

pf::Object* CaveEventManager::RestoreHazard(int kind, const SavedHazard& saved) {
    if (!Valid(kind)) return nullptr;
    pf::Object* hazard = world().Instantiate(TemplateOf(kind), saved.position, 0, eventEnemyParent.get());
    if (!hazard) return nullptr;
    hazard->SetPosition(saved.position);
    if (hazard->Get<FallingHazard>()) {
        hazard->localScale = pf::Vec3(saved.scale);
        if (auto* boulder = hazard->Get<caveEvent_boulder>()) boulder->fallSpeed = saved.speed;
        if (auto* icicle = hazard->Get<caveEvent_icycle>()) icicle->fallSpeed = saved.speed;
        if (auto* bee = hazard->Get<caveEvent_bee>()) bee->moveSpeed = saved.speed;
        if (auto* gem = hazard->Get<caveEvent_showerGem>()) {
            gem->fallSpeed = saved.speed;
            gem->isBad = saved.isBad;
        }
    }
    if (WaveOf(kind).turned) hazard->localRotation = saved.rotation;
    if (auto* drift = hazard->Get<DriftingHazard>()) drift->lifetime = saved.lifetime;
    if (auto* orb = hazard->Get<caveEvent_alienOrb>()) orb->lifetime = saved.lifetime;
    Register(kind, *hazard);
    return hazard;
}

void CaveEventManager::Register(int kind, pf::Object& hazard) {
    if (auto* list = ListOf(kind)) list->push_back(&hazard);
    if (auto* single = SingleOf(kind)) *single = &hazard;
}

std::vector<SavedHazard> CaveEventManager::SaveableHazards(int kind) const {
    std::vector<SavedHazard> saved;
    auto take = [&](const pf::Ref<pf::Object>& ref) {
        if (!ref || Flagged(*ref)) return;
        SavedHazard s;
        s.position = ref->position();
        s.scale = ref->localScale.x;
        s.rotation = ref->localRotation;
        if (auto* boulder = Hazard<caveEvent_boulder>(ref)) s.speed = boulder->fallSpeed;
        if (auto* icicle = Hazard<caveEvent_icycle>(ref)) s.speed = icicle->fallSpeed;
        if (auto* bee = Hazard<caveEvent_bee>(ref)) s.speed = bee->moveSpeed;
        if (auto* gem = Hazard<caveEvent_showerGem>(ref)) {
            s.speed = gem->fallSpeed;
            s.isBad = gem->isBad;
        }
        if (auto* drift = Hazard<DriftingHazard>(ref)) s.lifetime = drift->lifetime;
        if (auto* orb = Hazard<caveEvent_alienOrb>(ref)) s.lifetime = orb->lifetime;
        saved.push_back(s);
    };
    if (const auto* list = ListOf(kind))
        for (const auto& ref : *list)
            take(ref);
    if (const auto* single = SingleOf(kind)) take(*single);
    return saved;
}

bool CaveEventManager::AnyRegistered(int kind) const {
    if (const auto* list = ListOf(kind))
        for (const auto& ref : *list)
            if (ref) return true;
    const auto* single = SingleOf(kind);
    return single && *single;
}

void CaveEventManager::ClearRegister(int kind) {
    if (auto* list = ListOf(kind)) list->clear();
    if (auto* single = SingleOf(kind)) *single = nullptr;
}

void CaveEventManager::StopWave() {
    if (EventCoroutine) StopRoutine(EventCoroutine);
    EventCoroutine = {};
    spawningEvent = false;
}

void CaveEventManager::DestroyAllEventObjects() {
    for (int kind = 1; kind <= kinds; ++kind) {
        if (auto* list = ListOf(kind))
            for (auto& ref : *list)
                if (ref) world().Destroy(ref.get());
        if (auto* single = SingleOf(kind))
            if (*single) world().Destroy(single->get());
        ClearRegister(kind);
    }
    StopWave();
    caveEventTimer = 0;
    spawnCounter = 0;
}

void CaveEventManager::ReArm(int sessionCave) {
    const int kind = KindOfCave(sessionCave);
    if (kind == 0 || AnyRegistered(kind)) {
        caveEventTimer = 0;
        spawnCounter = 0;
        return;
    }
    if (WaveOf(kind).period > 0) {
        caveEventTimer = reArmTimers[static_cast<std::size_t>(kind - 1)];
    } else {
        spawnsBetweenEnemies = 3;
        spawnCounter = 2;
    }
}

} // namespace delvari
