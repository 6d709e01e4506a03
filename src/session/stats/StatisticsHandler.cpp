/*
 * Keeps the running statistics: events raise counters through the small methods, while Update
 * advances the clocks, collects the pickaxe hits and derives rates and averages from the totals.
 * Totals of the component live beside static per-cave lists, which Start fills before the frames
 * begin to index them. While a menu is open, Update writes the report and skips mining time and
 * everything derived from it. Int totals raised through Add stop at the int's limits instead of
 * wrapping round.
 */
#include "session/stats/StatisticsHandler.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "session/dive/DiveEvents.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"

#include <climits>
#include <cmath>
#include <numeric>

namespace delvari {

namespace {

/// A quotient stored as an int the way a float converts: an impossible one becomes the int's least value,
/// but nothing over nothing is nothing.
int TruncatedQuotient(float dividend, float divisor) {
    // This case must come first: 0 / 0 is not a number and would otherwise end as INT_MIN.
    if (divisor == 0 && dividend == 0) return 0;
    const float quotient = dividend / divisor;
    // Casting a float outside the int's range is undefined, so such values are caught here; 5 / 0
    // is infinite and gives INT_MIN. The upper bound is 2^31 with >=, because a float cannot hold
    // INT_MAX exactly, while -2^31 itself still fits.
    if (!std::isfinite(quotient) || quotient >= 2147483648.0f || quotient < -2147483648.0f) return INT_MIN;
    return static_cast<int>(quotient);
}

// Only an empty list is filled. One that already has entries keeps them, even if their number
// differs from the caves.
template <class T> void FillWithZeros(std::vector<T>& list, int caves) {
    if (list.empty()) list.assign(static_cast<std::size_t>(caves), T{});
}

} // namespace

StatisticsHandler* StatisticsHandler::Find(const pf::World& world) {
    pf::Object* holder = world.FindWithTag(tag);
    return holder ? holder->Get<StatisticsHandler>() : nullptr;
}

void StatisticsHandler::Start() {
    // The device service is optional; without it the facts stay at their defaults.
    if (auto* services = pf::ServiceHub::Of(world()); services && services->device)
        device = services->device->Read();
    FillPerCaveLists(caveHandler->totalCaves);
    // The event belongs to a class and not to this component, so the callback checks its reference
    // before it uses the component.
    DiveEvents::OnPocketLost.Add([self = pf::Ref<StatisticsHandler>(this)](int lost) {
        if (self) self->OutOfOxygen(lost);
    });
}

float StatisticsHandler::AverageSessionLength() {
    if (stats_sessionLengths.empty()) return stats_averageSessionLength;
    const float sum = std::accumulate(stats_sessionLengths.begin(), stats_sessionLengths.end(), 0.0f);
    return sum / static_cast<float>(stats_sessionLengths.size());
}

void StatisticsHandler::OutOfOxygen(int coinsLost) {
    Add(stats_oxygen_timesOutOfOxygen, 1);
    Add(stats_oxygen_coinsLostDueToOxygen, coinsLost);
}

void StatisticsHandler::FillPerCaveLists(int caves) {
    FillWithZeros(stats_miningTimePerCave, caves);
    FillWithZeros(stats_pocketCoinsCollectedPerCave, caves);
    FillWithZeros(stats_unlockedCaveAtMiningTimeX, caves);
    FillWithZeros(stats_enemies_hitsPerCave, caves);
}

// The sum is made in long long, where two ints cannot overflow, and then held within the int's
// range: 2147483640 plus 100 becomes 2147483647.
void StatisticsHandler::Add(int& counter, long long by) {
    const long long sum = static_cast<long long>(counter) + by;
    counter = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

void StatisticsHandler::GemSpawned(long long value) {
    stats_totalGemsSpawned += 1;
    Add(stats_totalValueSpawned, value);
}

void StatisticsHandler::ClusterCoinsSpawned(int coins) {
    if (!LoadingShown()) Add(stats_totalClusterCoinsSpawned, coins);
}

void StatisticsHandler::CoinsRose(int by) { Add(stats_totalCoinsCollected, by); }

void StatisticsHandler::PocketCoinsRose(int by) {
    Add(stats_totalPocketCoinsCollected, by);
    // The per-cave share is kept only once the per-cave lists stand.
    const int caves = caveHandler->totalCaves;
    const int cave = CurrentCave();
    // The total above is raised in any case; only the share of the cave can be left out.
    if (static_cast<int>(stats_unlockedCaveAtMiningTimeX.size()) != caves) return;
    if (cave >= 0 && cave < static_cast<int>(stats_pocketCoinsCollectedPerCave.size()))
        Add(stats_pocketCoinsCollectedPerCave[static_cast<std::size_t>(cave)], by);
}

bool StatisticsHandler::MenuOpen() const { return menuDetector->MenuActive(); }

// With no loading panel, loading counts as not shown.
bool StatisticsHandler::LoadingShown() const {
    return menuDetector->panel_Loading && menuDetector->panel_Loading->activeInHierarchy();
}

int StatisticsHandler::CurrentCave() const { return caveHandler->currentCave; }

// The order matters. The time in game and the loading clock run even under a menu, and hits are
// collected before the early return so that none wait there. The report is written before the hits
// are taken, so it shows this frame's hits one frame later.
void StatisticsHandler::Update() {
    const float dt = world().time.deltaTime;
    stats_totalTimeInGame += dt;
    TimeTheLoading();
    const bool menuOpen = MenuOpen();
    if (menuOpen && debugStatsText) debugStatsText->SetText(DebugText());
    TakeHits();
    if (menuOpen) return;
    CountMiningTime(dt);
    UpdateRates();
    UpdateAverages();
    CopyLevel();
}

// Compares this frame with the last one, kept in loading_, to catch the moments of opening and
// closing. Opened at 10.0 and closed at 12.5, the load took 2.5 seconds. The difference is taken
// in double and narrowed afterwards, which keeps it exact late in a long run.
void StatisticsHandler::TimeTheLoading() {
    const bool loading = LoadingShown();
    if (loading && !loading_) loadingSince_ = world().time.time;
    if (!loading && loading_) lastLoadingTime = static_cast<float>(world().time.time - loadingSince_);
    loading_ = loading;
}

void StatisticsHandler::TakeHits() {
    if (impactSpawner->statHits <= 0) return;
    Add(stats_totalPickaxeHits, impactSpawner->statHits);
    // Zeroed once taken, so that the same hits are not added again in the next frame.
    impactSpawner->statHits = 0;
}

void StatisticsHandler::CountMiningTime(float dt) {
    stats_totalTimeMining += dt;
    stats_totalTimeMining_session += dt;
    const int cave = CurrentCave();
    if (cave >= 0 && cave < static_cast<int>(stats_miningTimePerCave.size()))
        stats_miningTimePerCave[static_cast<std::size_t>(cave)] += dt;
}

void StatisticsHandler::UpdateRates() {
    // The clock starts at -1, so this also holds the rates back until some mining time stands. 30
    // gems in 120 seconds make 15 a minute.
    if (stats_totalTimeMining <= 0) return;
    constexpr float secondsPerMinute = 60;
    stats_overallGemSpawnSpeed = stats_totalGemsSpawned / stats_totalTimeMining * secondsPerMinute;
    stats_overallGemCollectionSpeed = stats_totalGemsCollected / stats_totalTimeMining * secondsPerMinute;
}

void StatisticsHandler::UpdateAverages() {
    // A counter at -1 has never been touched; a single gem is not yet an average.
    if (stats_totalCoinsCollected != -1 && stats_totalGemsCollected != 1)
        stats_averageCollectedGemValue =
            TruncatedQuotient(static_cast<float>(stats_totalCoinsCollected), stats_totalGemsCollected);
    // Judged apart from the average above, as spawned and collected gems have their own counters.
    // A value of 1000 over 3 gems is stored as 333.
    if (stats_totalValueSpawned != -1 && stats_totalGemsSpawned != 1)
        stats_averageSpawnedValue =
            TruncatedQuotient(static_cast<float>(stats_totalValueSpawned), stats_totalGemsSpawned);
}

void StatisticsHandler::CopyLevel() {
    stats_xpForNextLevelUp = levelHandler->xpForNextLevel;
    stats_playerLevel = levelHandler->playerLevel();
}

} // namespace delvari
