/*
 * Handles the pickups that don't follow the ordinary gem path: potions, treasure chests and the
 * final gem. A potion or chest goes through TakeSpecial, which marks it and its record as taken,
 * plays its animation and raises OnGemFound without launching a coin; then the potion starts the
 * super mode and the chest ends the hunt. The final gem runs a timed party first and is paid,
 * recorded and announced only afterwards, much as an ordinary gem is.
 */
#include "caves/CaveHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "session/coins/UITextUpdater.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/museum/MuseumManager.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

constexpr float partySeconds = 15;

} // namespace

bool GemDetector::CollectSpecial(pf::Object& pickup) {
    const bool potion = pickup.CompareTag("Potion"), chest = pickup.CompareTag("Treasure");
    if (!potion && !chest) return false;
    const auto* worth = pickup.Get<GemValueContainer>();
    // True without collecting: the touch was a special pickup, so the caller must not go on to
    // treat it as a gem.
    if (!worth || !worth->collectable()) return true;
    if (potion) CollectPotion(pickup);
    if (chest) CollectChest(pickup);
    return true;
}

void GemDetector::CollectPotion(pf::Object& potion) {
    StatisticsHandler::stats_potions_amountCollected += 1;
    if (auto* manager = missions->missionManager()) manager->mission_potionsCollected_session += 1;
    // Marks the potion as taken before the super mode starts.
    TakeSpecial(potion);
    museum->CountItem(potion.name);
    // A broken pickaxe is mended just enough to carry the super mode.
    if (auto& properties = *potionComponent->pickaxeProperties; properties.health <= 0) properties.health = 1;
    potionComponent->StartSuperMode();
}

void GemDetector::CollectChest(pf::Object& chest) {
    TakeSpecial(chest);
    treasureHuntHandler->EndTreasureHunt();
    treasureHuntHandler->StartRoutine(treasureHuntHandler->ActivateTreasureFoundPanel(&chest, chest.name));
}

void GemDetector::TakeSpecial(pf::Object& pickup) {
    pickup.Get<GemValueContainer>()->_value = GemValueContainer::collectedValue;
    MarkRecordCollected(pickup);
    auto& found = *pickup.Get<GemFoundAnimation>();
    found.Play(*this);
    found.sound->Play();
    OnGemFound(pickup.name);
}

// The caller stops on true, so a touch during the party, or on a final gem worth zero or less, is
// swallowed here.
bool GemDetector::TouchFinalGem(pf::Collider& other) {
    if (!other.object().CompareTag("finalGem")) return false;
    pf::Object* gem = other.object().parent();
    const auto* worth = gem ? gem->Get<GemValueContainer>() : nullptr;
    if (!worth || worth->_value <= 0 || partyStarted) return true;
    // The gem keeps its worth throughout the party, so this flag is what stops a second touch from
    // starting another.
    partyStarted = true;
    gem_summary_rarity->SetText("MEGA");
    gem_summary_size->SetText("MEGA");
    StartRoutine(StartParty(other));
    return true;
}

pf::Routine GemDetector::StartParty(pf::Collider& other) {
    // The Ref shows after the wait whether the gem still exists; `other` is read only before the
    // wait, as its object may be gone by then.
    const pf::Ref<pf::Object> gem = other.object().parent();
    // The party object is found by position, as the gem's second child, so the order of children
    // in the template matters.
    if (pf::Object* party = gem ? gem->Child(1) : nullptr) party->SetActive(true);
    if (gem) gem->Get<GemFoundAnimation>()->sound->Play();
    co_await pf::Seconds(partySeconds);
    // A cave change meanwhile takes the gem away unpaid; its record brings it back with the cave.
    if (!gem) co_return;
    auto& worth = *gem->Get<GemValueContainer>();
    finishedAnimatingTweenedPocketCoins = false;
    gem_Summary->SetActive(false);
    gem_summary_title->SetText(gem->name);
    gem_summary_value->SetText("+" + UITextUpdater::FormatCoinText(static_cast<int>(worth._value)));
    hasToShowGemSummary = true;
    levelHandler->gemFoundAnimationOver = false;
    if (auto* animation = gem->Get<GemFoundAnimation>()) animation->Play(*this);
    // Launched while the worth is still intact; the lines below overwrite it and then mark the
    // record, so that a load won't bring the gem back.
    StartRoutine(SpawnAndAnimateCoins(gem->position(), static_cast<float>(worth._value), 0, 0, false));
    missions->GemCollected(worth._value);
    stats->stats_totalGemsCollected += 1;
    worth._value = GemValueContainer::collectedValue;
    MarkRecordCollected(*gem);
    OnGemFound(gem->name);
}

} // namespace delvari
