// The countdown from the detonate button to the blast.
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "session/dive/CheckForObjectsInRadius.h"
#include "session/hud/NotificationManager.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/settings/SettingsHandler.h"
#include "session/tnt/TNTHandler.h"

#include <fmt/format.h>

namespace delvari {
namespace {

// Seconds handed to the notification that HurtPickaxe shows.
constexpr float damagePopupSeconds = 2.5f;
constexpr std::string_view cloneSuffix = "(Clone)";

// Turns "explosion(Clone)" into "explosion"; a name without the suffix has nothing erased.
std::string WithoutCloneSuffix(std::string name) {
    if (auto at = name.find(cloneSuffix); at != std::string::npos) name.erase(at, cloneSuffix.size());
    const auto last = name.find_last_not_of(' ');
    // A name of nothing but spaces has to return early, because find_first_not_of would give npos
    // and substr would throw.
    return last == std::string::npos ? std::string{} : name.substr(name.find_first_not_of(' '), last + 1);
}

} // namespace

void TNTHandler::DetonateTNT() {
    // A press during a running countdown is dropped, so two countdowns never run for one TNT.
    if (!active_TNT || countingDown()) return;
    countdown = StartRoutine(Countdown());
}

pf::Routine TNTHandler::Countdown() {
    if (fuse_TNT)
        if (auto* sparks = fuse_TNT->Get<pf::ParticleSystem>()) sparks->Play();
    tntFlare_audioSource->PlayOneShot(flareAudio);
    pf::SetShown(countDownIndicator, true);
    // EmergencyRemoveTNT can clear active_TNT while this routine waits, so it keeps its own
    // reference, and a copy of the name for the error report.
    const pf::Ref<pf::Object> tnt = active_TNT;
    const std::string name = tnt ? tnt->name : std::string{};
    // Counts in whole steps: 3 shows 3s, 2s and 1s, and the blast follows the third wait. A
    // fraction costs a full second, so 2.5 also waits three times.
    for (float remaining = detonationTime; remaining > 0; remaining -= 1) {
        countdownText->SetText(fmt::format("{:.0f}s", remaining));
        co_await pf::Seconds(1);
    }
    if (!tnt) {
        ReportMissingTNT(name);
        co_return;
    }
    // The radius check sits on a child of the TNT, so it must be asked before the TNT is removed.
    // Without it the error is logged and the blast still goes off, but takes no health.
    if (auto* zone = tnt->GetInChildren<CheckForObjectsInRadius>()) {
        if (zone->IsPickaxeInRadius()) HurtPickaxe();
    } else {
        ReportMissingTNT(name);
    }
    Blast(tnt->position());
    RemoveTNTAndResetUI();
}

void TNTHandler::ReportMissingTNT(const std::string& name) {
    log().Error("There is an issue with the active TNT.");
    log().Error("Active TNT:" + name);
}

void TNTHandler::HurtPickaxe() {
    auto& health = pickaxeProperties->health;
    if (health < blastDamage)
        health = 0;
    else if (levelHandler->playerLevel() >= firstHurtLevel)
        health -= blastDamage;
    UISounds_source->PlayOneShot(damageAudio);
    notifications->ShowNotification("Minus20Health", std::nullopt, pickaxe->position(), damagePopupSeconds);
}

void TNTHandler::Blast(pf::Vec3 at) {
    // If no explosion can be made, only the effect is lost: the haptic, the indicator and the
    // mission count still follow.
    if (auto* blast = world().Instantiate(explosionPrefab, at, 0, pickaxe->parent()))
        blast->name = WithoutCloneSuffix(blast->name);
    settings->MiningHaptic();
    pf::SetShown(countDownIndicator, false);
    missions->TntUsed();
}

} // namespace delvari
