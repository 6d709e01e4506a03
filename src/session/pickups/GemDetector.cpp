/*
 * Decides what a touched trigger is and carries out the collection of an ordinary gem.
 * OnTriggerEnter tries the final gem, then potions and chests, and passes only a collectable gem
 * to CollectGem. That method prepares the summary, starts the pickup's animation and the coin
 * flight, and then marks both the pickup and its saved record as taken. The worth is overwritten
 * last because the summary, the coin and the mission all read it first. Flags shared with the
 * level handler and the animation hold back the coin until the scene is ready for it.
 */
#include "session/pickups/GemDetector.h"

#include "caves/CaveHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/doublexp/DoubleXPComponent.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemValueContainer.h"
#include "session/services/AnalyticsHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

pf::Event<const std::string&> GemDetector::OnGemFound;
pf::Event<std::int64_t> GemDetector::OnValueCollected;
float GemDetector::scaleIncrement = 0;
float GemDetector::coinsReachedTheirDestination = 0;
float GemDetector::totalNumberOfCoinsAcrossAllInstances = 0;

namespace {

// Statics outlive any single detector, so the registered reset drops their listeners and zeroes
// the coin batch.
const bool classState = pf::ClassState::Register([] {
    GemDetector::OnGemFound.Clear();
    GemDetector::OnValueCollected.Clear();
    GemDetector::scaleIncrement = 0;
    GemDetector::coinsReachedTheirDestination = 0;
    GemDetector::totalNumberOfCoinsAcrossAllInstances = 0;
});

constexpr int summaryStep = 10; ///< The tutorial step from which gems give experience and a summary.

} // namespace

void GemDetector::Start() {
    (void)classState;
    gem_summary_defaultXPos = gem_Summary->localPosition.x;
}

bool GemDetector::LoadingScreenShown() const {
    return fileAccess->loadingScreen && fileAccess->loadingScreen->activeInHierarchy();
}

void GemDetector::OnTriggerEnter(pf::Collider& other) {
    if (LoadingScreenShown()) return;
    if (TouchFinalGem(other)) return;
    // The collider sits on a child of the pickup, while the tag and the worth are on the parent.
    pf::Object* parent = other.object().parent();
    // CollectSpecial also answers true for a potion or chest that can't be collected, which ends
    // the handling here.
    if (parent && CollectSpecial(*parent)) return;
    if (!parent || !parent->CompareTag("Gem")) return;
    const auto* worth = parent->Get<GemValueContainer>();
    if (worth && worth->collectable()) CollectGem(*parent);
}

void GemDetector::CollectGem(pf::Object& gem) {
    auto& worth = *gem.Get<GemValueContainer>();
    // Before the pickup changes anything, so that a save it starts never holds half a gem.
    sessionHandler->AutosaveAfterGemPickup();
    finishedAnimatingTweenedPocketCoins = false;
    gem_Summary->SetActive(false);
    gem_summary_title->SetText(gem.name);
    const bool tutorialPassed = TutorialHandler::tut_currentStep >= summaryStep;
    if (tutorialPassed) {
        ShowSummary(gem);
        missions->RareGemCollected(worth._rarityPool);
    }
    levelHandler->gemFoundAnimationOver = false;
    if (tutorialPassed) GiveExperience(worth._rarityPool);
    TutorialHandler::CountGem();
    auto& found = *gem.Get<GemFoundAnimation>();
    // The animation raises allowedToAnimateCoins only after waiting a frame, so the flight started
    // next can lower it first and then wait for it.
    found.Play(*this);
    StartRoutine(SpawnAndAnimateCoins(gem.position(), static_cast<float>(worth._value), 0, 0, false));
    missions->GemCollected(worth._value);
    worth._value = GemValueContainer::collectedValue;
    MarkRecordCollected(gem);
    found.sound->Play();
    OnGemFound(gem.name);
    stats->stats_totalGemsCollected += 1;
    // Equality, not a minimum, shows the lesson at the seventh gem and not again at the eighth.
    if (stats->stats_totalGemsCollected == gemsBeforeSecuringLesson) ShowSecuringLesson();
    if (AnalyticsHandler::ServiceInitialized(world())) analytics->RecordGemCollection();
    museum->CountItem(gem.name);
}

void GemDetector::ShowSecuringLesson() { tutHandler->menuScreen->panel_howToSecureCoins->SetActive(true); }

void GemDetector::ShowSummary(const pf::Object& gem) {
    const auto& worth = *gem.Get<GemValueContainer>();
    gem_summary_size->SetText(std::string(GemValueContainer::SizeName(worth._size)));
    gem_summary_rarity->SetText(std::string(GemValueContainer::RarityName(worth._rarityPool)));
    // Only the text is capped: a worth of 3,000,000,000 shows as 2,147,483,647, while the coin is
    // launched from the uncapped worth.
    const int shown = static_cast<int>(std::min<std::int64_t>(worth._value, std::numeric_limits<int>::max()));
    gem_summary_value->SetText("+" + UITextUpdater::FormatCoinText(shown));
    hasToShowGemSummary = true;
}

// Pool 3 gives 3 * 20 = 60 experience, or 120 while doubled; pool 0 gives none.
void GemDetector::GiveExperience(int rarityPool) {
    const int doubled = doubleXp->doubleXP_activated ? 2 : 1;
    levelHandler->AddXP(rarityPool * xpPerRarity * doubled);
}

// Matches by object and not by name, since several pickups of one template can be in the scene
// together.
void GemDetector::MarkRecordCollected(const pf::Object& gem) {
    // The record stays, so that a load knows the pickup was taken.
    for (auto& record : caveHandler->activeGemData_byCave)
        if (record._object == &gem) record._calculatedValue = ActiveGemData::collectedValue;
}

} // namespace delvari
