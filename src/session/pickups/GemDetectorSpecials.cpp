#include "caves/CaveHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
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

bool GemDetector::CollectSpecial(pf::Object& pickup) {
    const bool potion = pickup.CompareTag("Potion"), chest = pickup.CompareTag("Treasure");
    if (!potion && !chest) return false;
    const auto* worth = pickup.Get<GemValueContainer>();
    if (!worth || !worth->collectable()) return true;
    if (potion) CollectPotion(pickup);
    if (chest) CollectChest(pickup);
    return true;
}

void GemDetector::CollectPotion(pf::Object& potion) {
    StatisticsHandler::stats_potions_amountCollected += 1;
    if (auto* missions = DailyMissionController::Find(world()))
        if (auto* manager = missions->missionManager()) manager->mission_potionsCollected_session += 1;
    TakeSpecial(potion);
    if (auto* museum = MuseumManager::Find(world())) museum->CountItem(potion.name);
    if (!potionComponent) return;
    // A broken pickaxe is mended just enough to carry the super mode.
    if (auto* properties = potionComponent->pickaxeProperties.get(); properties && properties->health <= 0)
        properties->health = 1;
    potionComponent->StartSuperMode();
}

void GemDetector::CollectChest(pf::Object& chest) {
    TakeSpecial(chest);
    if (!treasureHuntHandler) return;
    treasureHuntHandler->EndTreasureHunt();
    treasureHuntHandler->StartRoutine(treasureHuntHandler->ActivateTreasureFoundPanel(&chest, chest.name));
}

void GemDetector::TakeSpecial(pf::Object& pickup) {
    pickup.Get<GemValueContainer>()->_value = GemValueContainer::collectedValue;
    MarkRecordCollected(pickup);
    if (auto* animation = pickup.Get<GemFoundAnimation>()) animation->Play(*this);
    if (auto* player = pickup.Find("AudioPlayer"))
        if (auto* sound = player->Get<pf::AudioSource>()) sound->Play();
    OnGemFound(pickup.name);
}

} // namespace delvari
