/*
 * Fills a cave with pickups and keeps a saved record of each. GemSpawnerSetup must run first: it
 * either rebuilds the pickups from the cave's records, one per frame, or places the first gems at
 * the starting nodes. After that Update adds a gem ahead of the camera whenever it has travelled
 * far enough to the right, sometimes with a cluster of coins, and removes what lies far behind the
 * barrier. New pickups go through Place and then Record, which links the object to its record so
 * that the detector can later mark it as taken.
 */
#include "session/pickups/GemSpawner.h"

#include "caves/CaveHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/pickups/GemValueContainer.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr const char* spriteChild = "Sprite";
constexpr float aheadOfView = 1.2f; ///< In screen widths: a fifth of a screen beyond the right edge.
constexpr float fullTurn = 360;
constexpr int tutorialCluster = 2;
const pf::Vec3 finalGemPosition{10, 0.5f, 0};

/// Colliders take their object's scale only when rebuilt.
void Rescale(pf::Object& pickup, pf::Vec3 scale) {
    pickup.localScale = scale;
    for (auto* trigger : pickup.children())
        for (auto* collider : trigger->GetAll<pf::Collider>())
            collider->Refresh();
}
constexpr float loadingBarPerPickup = 0.12f;
constexpr float loadingBarCap = 99;

} // namespace

void GemSpawner::Start() {
    if (allSpawnableGems.empty())
        log().Error("Error: 'allSpawnableGems' list can't be empty. Please assign them in inspector");
}

void GemSpawner::Update() {
    RemoveFarBehind();
    if (!SpawnDue()) return;
    const Choice choice = DecideGemType();
    const float size = DecideGemSize(false);
    SpawnGem(choice, size, DecideGemYPos());
}

void GemSpawner::RemoveFarBehind() {
    if (!camMover->barrier) return;
    const float reach = camMover->barrier->position().x - removeBehindBarrier;
    // Gems, cluster coins and the clusters that hold them; potions and chests see to themselves.
    for (pf::Object* pickup : gemsParent->children())
        if (pickup->position().x < reach && (pickup->CompareTag("Gem") || !pickup->Get<GemValueContainer>()))
            world().Destroy(pickup);
}

bool GemSpawner::SpawnDue() const {
    if (!gemSpawnerSetupCompleted || fileAccess->loadingSaveFile) return false;
    // The distance counts from the last spawn, and a camera that stands still or moves left places
    // nothing.
    return camMover->cameraDistance - previousSpawnDistance_byCave > distanceThresholdToSpawnNewGem &&
           camMover->movingCameraRight;
}

void GemSpawner::GemSpawnerSetup() {
    gemSpawnerSetupCompleted = true;
    allStartingNodes.clear();
    if (!world().FindWithTag("startingNode"))
        log().Error("Error: please add gameobjects with tag 'startingNode' in inspector");
    // Any record, even of a taken pickup, means the cave was filled before, so the starting nodes
    // are not used again.
    if (!caveHandler->activeGemData_byCave.empty()) {
        StartRoutine(LoadAllPrevGems());
        return;
    }
    StartGemSpawningProcess();
}

bool GemSpawner::LoadingScreenShown() const {
    return fileAccess->loadingScreen && fileAccess->loadingScreen->activeInHierarchy();
}

void GemSpawner::StartGemSpawningProcess() {
    GatherStartingNodes();
    SpawnFirstGems();
    spawningPrevGems = false;
}

void GemSpawner::GatherStartingNodes() {
    for (auto* node : world().FindAllWithTag("startingNode"))
        allStartingNodes.emplace_back(node);
}

pf::Routine GemSpawner::LoadAllPrevGems() {
    // Pickups placed ahead meanwhile are recorded after these and are already in the scene.
    const std::size_t count = caveHandler->activeGemData_byCave.size();
    // The list can also shrink during the waits between pickups, so its present size is checked on
    // every round.
    for (std::size_t i = 0; i < std::min(count, caveHandler->activeGemData_byCave.size()); ++i) {
        // This reference must not be used past the wait below: a record added meanwhile can move
        // the whole list.
        ActiveGemData& record = caveHandler->activeGemData_byCave[i];
        // The record is skipped but kept, so the pickup stays taken on later loads too.
        if (record.collected()) continue;
        if (!Restorable(record._name)) continue;
        pf::Object* pickup = Place(record._name, record._position);
        if (!pickup) continue;
        Rescale(*pickup, record._localScale);
        if (auto* sprite = pickup->Find(spriteChild)) sprite->localRotation = DegreesAboutZ(record._rotation);
        // Puts the saved size and worth over whatever the new object was created with.
        if (auto* worth = pickup->Get<GemValueContainer>()) {
            worth->_size = record._calculatedSize;
            worth->_value = static_cast<std::int64_t>(record._calculatedValue);
        }
        record._position = pickup->position();
        // Links the record to the new object; without it the detector couldn't find the record
        // when the pickup is taken.
        record._object = pickup;
        // The treasure hunt takes the chest back as it resumes.
        if (pickup->CompareTag("Treasure")) log().Info("[LOADING COMPONENT] Found treasure in loaded gems");
        co_await pf::NextFrame();
        if (LoadingScreenShown()) fileAccess->AddToLoadingBar(loadingBarPerPickup, loadingBarCap);
    }
    spawningPrevGems = false;
}

void GemSpawner::SpawnFirstGems() {
    for (auto& node : allStartingNodes) {
        if (!node) continue;
        const Choice choice = DecideGemType();
        PlaceGem(choice, DecideGemSize(true), node->position(), true);
    }
    // The last cave holds the final gem.
    if (caveHandler->currentCave == caveHandler->totalCaves - 1) SpawnFinalGem();
}

void GemSpawner::SpawnFinalGem() {
    pf::Object* gem = Place(finalGemTemplate, finalGemPosition);
    if (!gem) return;
    // Size and worth are set before Record, which copies them.
    if (auto* worth = gem->Get<GemValueContainer>()) {
        worth->_size = 1;
        worth->_value = static_cast<std::int64_t>(finalGemValue);
    }
    Record(*gem, false);
    stats->GemSpawned(static_cast<long long>(finalGemValue));
}

void GemSpawner::SpawnGem(Choice poolAndIndexToSpawn, float gemSizeMultiplier, float ySpawnPos) {
    // A negative pool means no gem was chosen. The spawn distance isn't moved on then, so the next
    // update tries again.
    if (poolAndIndexToSpawn.first < 0) return;
    // With a spacing of 3, three gems come without coins; the fourth brings a cluster and the
    // count restarts at 0.
    if (spawnsWithoutClusterCoins < spawnsBetweenCoinClusters) {
        ++spawnsWithoutClusterCoins;
    } else {
        SpawnClusterCoins(DecideGemYPos(), false);
        spawnsWithoutClusterCoins = 0;
    }
    // The flight of the camera after a load places gems too; those are not counted.
    PlaceGem(poolAndIndexToSpawn, gemSizeMultiplier, AheadOfCamera(ySpawnPos), !LoadingScreenShown());
    // From here the camera must again cover the full threshold before the next gem is due.
    previousSpawnDistance_byCave = camMover->cameraDistance;
    // Some caves' hazards come after so many new gems, counted in either loop.
    ++hazards->spawnCounter;
}

void GemSpawner::PlaceGem(Choice choice, float size, pf::Vec3 at, bool counted) {
    if (choice.first < 0) return;
    const auto& pool = allSpawnableGems_sortedByRarityPools[static_cast<std::size_t>(choice.first)];
    pf::Object* gem = Place(pool[static_cast<std::size_t>(choice.second)], at);
    if (!gem) return;
    // The turn goes to the sprite child alone, leaving the pickup and its triggers unrotated.
    if (auto* sprite = gem->Find(spriteChild)) sprite->localRotation = random().Range(0.0f, fullTurn);
    // Size multiplies the template's own scale: a template at 0.5 with size 2 ends at 1. This
    // precedes Record, so the final scale is saved.
    Rescale(*gem, gem->localScale * size);
    if (auto* worth = gem->Get<GemValueContainer>()) worth->_size = size;
    Record(*gem, true);
    if (counted) stats->GemSpawned(gem->Get<GemValueContainer>() ? gem->Get<GemValueContainer>()->_value : 0);
}

void GemSpawner::SpawnClusterCoins(float ySpawnPos, bool spawnTutorialClusterCoins) {
    if (clusterTemplates.empty()) return;
    // The tutorial cluster is the third template; with fewer than three, a random one is placed
    // ahead of the camera instead.
    const bool tutorial = spawnTutorialClusterCoins && clusterTemplates.size() > tutorialCluster;
    const auto pick =
        tutorial ? tutorialCluster : random().Range(0, static_cast<int>(clusterTemplates.size()));
    const pf::Vec3 at = tutorial ? tutorialClusterCoinsPos->position() : AheadOfCamera(ySpawnPos);
    pf::Object* cluster = Place(clusterTemplates[static_cast<std::size_t>(pick)], at);
    if (!cluster) return;
    // The cluster itself is not recorded: its coins come back one by one.
    for (auto* coin : cluster->children())
        Record(*coin, false);
    stats->ClusterCoinsSpawned(static_cast<int>(cluster->children().size()));
}

pf::Vec3 GemSpawner::AheadOfCamera(float ySpawnPos) const {
    // In viewport units 1 is the right edge, so 1.2 is just out of sight. The depth is then set to
    // the pickups' plane at z 0.
    pf::Vec3 at = mainCam->ViewportToWorld({aheadOfView, ySpawnPos});
    at.z = 0;
    return at;
}

pf::Object* GemSpawner::Place(const std::string& name, pf::Vec3 at) {
    // An empty template name counts as nothing to place; callers take the null and leave without
    // recording.
    if (name.empty()) return nullptr;
    return world().Instantiate(name, at, 0, gemsParent.get());
}

void GemSpawner::Record(pf::Object& pickup, bool spriteRotation) {
    ActiveGemData record;
    record._localScale = pickup.localScale;
    record._position = pickup.position();
    // Gems save their sprite's turn; coins and the final gem save their own rotation, as does a
    // gem without a sprite child.
    const auto* sprite = spriteRotation ? pickup.Find(spriteChild) : nullptr;
    record._rotation = RotationAboutZ(sprite ? sprite->localRotation : pickup.rotation());
    record._name = pickup.name;
    // Without a worth component, size and value stay 0 in the record.
    if (const auto* worth = pickup.Get<GemValueContainer>()) {
        record._calculatedSize = worth->_size;
        record._calculatedValue = static_cast<float>(worth->_value);
    }
    record._object = &pickup;
    caveHandler->activeGemData_byCave.push_back(std::move(record));
}

} // namespace delvari
