/*
 * Starts up the video hook without loading a video, hides the debugging object, and keeps a single
 * InAppReviewManager reachable through Instance.
 */
#include "session/services/AdManager.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace delvari {
namespace {
const bool classState = pf::ClassState::Register([] { InAppReviewManager::Instance = nullptr; });
}

InAppReviewManager* InAppReviewManager::Instance = nullptr;

void AdManager::StartInitializingAds() {
    initiatedAdInitialization = true;
    log().Info("[AD HANDLER] Starting ad init");
    if (!_privacyButton) return;
    // The handler holds a Ref and tests it, so a click after the manager is gone does nothing.
    _privacyButton->onClick.Add([self = pf::Ref<AdManager>(this)] {
        if (self) self->ShowPrivacyOptionsForm();
    });
    _privacyButton->interactable = false;
}

void AdManager::ShowPrivacyOptionsForm() { log().Info("Showing privacy options form."); }

void DebugActivator::Start() { object().SetActive(false); }

void InAppReviewManager::Awake() {
    // The first manager stays; a later one destroys its own object.
    if (Instance && Instance != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
}

void InAppReviewManager::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the first manager's pointer.
    if (Instance == this) Instance = nullptr;
}

} // namespace delvari
