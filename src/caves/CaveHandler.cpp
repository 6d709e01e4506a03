/*
 * Moves a running session from one cave to another: save the current cave, tear the level down,
 * load the next. SetCurrentCave decides whether a change may start and launches
 * ChangeCavesProcess, which spreads the work over many frames behind the loading screen. The
 * current cave's number changes only after its save has succeeded, since until then the level
 * still belongs to the old cave. If the save fails, CallOffChange puts the screen and looks back
 * before anything in the level has been destroyed. The cave buttons lead into the same path.
 */
#include "caves/CaveHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include "caves/CaveNames.h"
#include "caves/SkinHandler.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/NotificationManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/RotButtonManager.h"
#include "session/tnt/TNTHandler.h"

#include <stdexcept>

namespace delvari {
namespace {

constexpr const char* stillSaving = "Please wait\nStill saving...";
constexpr const char* alreadyHere = "Already in this cave.";
constexpr float shortNotice = 2, buttonNotice = 4;
constexpr float savingTextSize = 30;
// What the reset adds to the loading bar for each thing it clears, and below which value.
constexpr float chunkBar = 0.5f, shownCap = 20, destroyedCap = 30;
constexpr float pieceBar = 0.3f, pieceCap = 40, pickupCap = 45;
constexpr float hazardBar = 0.05f, hazardCap = 45;
// Searched for anywhere in a chunk's name to tell the starting chunk from the rest.
constexpr const char* startingName = "starting";

/// The hazard kind whose objects carry `tag`, or 0 for the session's own pickups and pieces.
int HazardKindOf(const std::string& tag) {
    // Kinds count from 1, which leaves 0 free to mean that the tag is no hazard's.
    for (int kind = 1; kind <= CaveEventManager::kinds; ++kind)
        if (tag == CaveEventManager::TagOf(kind)) return kind;
    return 0;
}

} // namespace

// Built on the first call and then shared. ResetLevel clears in this order, so the broken-off
// pieces, with the lower bar limit of 40, go before everything that may fill it to 45.
const std::vector<std::string>& CaveHandler::ResetTags() {
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> t{"SplitGround", "Gem", "Treasure", "Potion"};
        for (int kind = 1; kind <= CaveEventManager::kinds; ++kind)
            t.emplace_back(CaveEventManager::TagOf(kind));
        t.emplace_back(finalGemTag);
        return t;
    }();
    return tags;
}

// Throws for a number outside the list instead of reading past its end.
std::string CaveHandler::ReturnSkinShortNameFromCaveNumber(int caveNumber) const {
    if (caveNumber < 0 || caveNumber >= static_cast<int>(caveShortNames.size()))
        throw std::out_of_range("Invalid cave number: " + std::to_string(caveNumber));
    return std::string(caveShortNames[static_cast<std::size_t>(caveNumber)]);
}

// The name is looked up before any look is set, so a bad number throws with all three looks
// unchanged.
void CaveHandler::ApplyLooks(int caveNumber) {
    const std::string name = ReturnSkinShortNameFromCaveNumber(caveNumber);
    skinComponent->SetCurrentCaveSkin("Cave_" + name);
    skinComponent->SetCurrentBackground("Background_" + name);
    skinComponent->SetCurrentRockbitSkin("Rockbit_" + name);
}

void CaveHandler::Notify(const std::string& text, float seconds) {
    notifications->ShowNotification("Text", text, std::nullopt, seconds);
}

void CaveHandler::Update() {
    if (cavePanel->activeInHierarchy()) cavesCoinsText->SetText(mainMenuCoinsText->text());
}

void CaveHandler::ChangeCave(int caveNumber) {
    // The looks change with the cave itself: a refused change keeps the current cave's.
    SetCurrentCave(caveNumber);
}

void CaveHandler::SetCurrentCave(int value) {
    const bool loading = fileAccess->loadingSaveFile;
    // Tested first, so a running save turns away even a number set while loading.
    if (fileAccess->SaveInProgress()) return Notify(stillSaving, shortNotice);
    if (!loading && value != currentCave && !ChangeRunning()) {
        log().Info("Changing to cave: {}", value);
        // Comes before the flags and the loading screen: if the number is bad this throws, and the
        // session is not left half way into a change.
        ApplyLooks(value);
        changingCaves = true;
        fileAccess->loadingProgressSlider->SetValue(0);
        fileAccess->loadingScreen->SetActive(true);
        cavePanel->SetActive(false);
        coroutineRunningForCaveChange = true;
        tutHandler->EndNewCaveTut();
        StartRoutine(ChangeCavesProcess(value));
        return;
    }
    // A press while a change runs is dropped: the cave being left must not be saved as another.
    if (ChangeRunning() && !loading) return;
    // Only two cases get this far: a load, which stores its number even if it is the same one, or
    // a press for the current cave, which gets the notice.
    if (loading || value != currentCave) {
        currentCave = value;
        return;
    }
    Notify(alreadyHere, shortNotice);
}

bool CaveHandler::LoadingShown() const { return fileAccess->loadingScreen->activeInHierarchy(); }

// Does nothing while the loading screen is hidden, so ResetLevel can report progress without
// checking for it.
void CaveHandler::AddToBar(float amount, float below) {
    if (LoadingShown()) fileAccess->AddToLoadingBar(amount, below);
}

pf::Routine CaveHandler::ChangeCavesProcess(int value) {
    SaveFileHandler* hub = fileAccess.get();
    caveEvents->StopWave();
    hub->loading_banner->SetActive(false);
    hub->loading_progressBar->SetActive(false);
    if (tntHandler->tntIsActive) {
        // Remembered so that a called-off change can give the TNT back.
        tntWasActiveAtCaveChange = true;
        tntHandler->EmergencyRemoveTNT();
    }

    if (pickaxeComponent->miningMode) rotButManager->ToggleMiningMode();
    pf::Label* text = hub->loadingScreen_text.get();
    // Kept from before the saving text changes it; both the normal path and CallOffChange restore
    // it.
    const float fontSize = text->style().size;
    text->SetFontSize(savingTextSize);
    text->SetText("Saving progress...");
    savingImage->SetActive(true);
    hub->loadingProgressSlider->SetValue(1);
    // Takes the pickaxe's body out of the physics while the ground is replaced; CallOffChange puts
    // it back in.
    pickaxeComponent->r->SetSimulated(false);
    // SetCurrentCave has already turned away presses during a save, but SaveStuff must not start
    // on top of one, so it is checked again here.
    co_await pf::WaitUntil([hub] { return !hub->SaveInProgress(); });

    hub->SaveStuff();
    // Read straight after the call, while the old cave is still whole and the change can be
    // dropped.
    if (hub->failedSaving) {
        CallOffChange(currentCave, fontSize);
        co_return;
    }

    // The point of no return: the old cave is on disk, so its objects may now go.
    currentCave = value;
    text->SetFontSize(fontSize);
    text->SetText("Resetting level...");
    hub->loading_banner->SetActive(true);
    hub->loading_progressBar->SetActive(true);
    savingImage->SetActive(false);
    // Awaited to its end, because the reset empties the chunk list and destroys tagged objects,
    // which must not catch what the load brings in.
    co_await ResetLevel();

    text->SetText("Loading cave data...");
    // Gives the new text a frame to appear before loading begins.
    co_await pf::NextFrame();
    hub->StartRoutine(hub->StartLoadingProcess(true));
    // Relies on the loading flag being up by the time it is first tested; otherwise the wait would
    // end before the load had.
    co_await pf::WaitUntil([hub] { return !hub->loadingSaveFile; });
    caveEvents->ReArm(currentCave);
    coroutineRunningForCaveChange = false;
}

// The current cave's number was never changed, so only the looks, the loading screen, the pickaxe
// and the TNT need putting back.
void CaveHandler::CallOffChange(int oldCave, float fontSize) {
    log().Warning("The cave could not be saved; staying in cave {}", oldCave);
    ApplyLooks(oldCave);
    fileAccess->loadingScreen_text->SetFontSize(fontSize);
    savingImage->SetActive(false);
    fileAccess->loading_banner->SetActive(true);
    fileAccess->loading_progressBar->SetActive(true);
    fileAccess->loadingScreen->SetActive(false);
    pickaxeComponent->r->SetSimulated(true);
    if (tntWasActiveAtCaveChange) {
        // The TNT returns at the pickaxe's present position, not where it was removed.
        const pf::Vec3 at = pickaxeComponent->object().position();
        tntHandler->SpawnTNT(at.x, at.y, at.z);
    }
    tntWasActiveAtCaveChange = false;
    changingCaves = false;
    coroutineRunningForCaveChange = false;
    Notify("Could not save this cave.\nPlease try again.", buttonNotice);
}

pf::Routine CaveHandler::ResetLevel() {
    // Index and size are read afresh after each frame, as the list may change while the routine is
    // suspended and an iterator would not survive that. Entries whose chunk has gone are null and
    // are skipped.
    for (std::size_t i = 0; i < allGrounds_byCave.size(); ++i) {
        if (auto* chunk = allGrounds_byCave[i].get()) chunk->SetActive(true);
        AddToBar(chunkBar, shownCap);
        co_await pf::NextFrame();
    }
    for (std::size_t i = 0; i < allGrounds_byCave.size(); ++i) {
        pf::Object* chunk = allGrounds_byCave[i].get();
        if (chunk && chunk->name.find(startingName) != std::string::npos) {
            // Read before the old chunk is destroyed, so that an undug one can take its exact
            // place.
            const pf::Vec3 at = chunk->position();
            world().Destroy(chunk);
            pf::Object* fresh = world().Instantiate(groundComponent->startingGround_prefab, at, 0,
                                                    &groundComponent->object());
            // Keeps the word that the search above looks for, so the next reset recognises this
            // chunk too.
            if (fresh) fresh->name = "Ground_starting";
            groundComponent->startingGround = fresh;
        } else if (chunk) {
            world().Destroy(chunk);
        }
        AddToBar(chunkBar, destroyedCap);
        co_await pf::NextFrame();
    }
    // Gathered after the chunks have been destroyed and before the tagged objects are, so the loop
    // below works from a fixed list.
    CategorizeGameObjects();
    allGrounds_byCave.clear();

    for (const std::string& tag : ResetTags()) {
        const int kind = HazardKindOf(tag);
        // The hazard's register is emptied before its objects are destroyed one by one over the
        // coming frames.
        if (kind) caveEvents->ClearRegister(kind);
        const float amount = kind ? hazardBar : pieceBar;
        // A piece adds 0.3 up to 40, a gem 0.3 up to 45, and a hazard only 0.05 up to 45.
        const float cap = kind ? hazardCap : tag == "SplitGround" ? pieceCap : pickupCap;
        // Walks a copy of the list, which stays valid across the frames waited inside the loop.
        for (const pf::Ref<pf::Object>& object : GetGameObjectsWithTag(tag)) {
            // Whatever went meanwhile (a pickup that finished its flight) is passed over.
            if (!object) continue;
            world().Destroy(object.get());
            AddToBar(amount, cap);
            // One object a frame spreads the cost: 60 gems take 60 frames.
            co_await pf::NextFrame();
        }
    }
}

void CaveHandler::CategorizeGameObjects() {
    // Lists from an earlier change would otherwise mix with the new ones.
    taggedObjects.clear();
    for (const std::string& tag : ResetTags()) {
        // The hazards live in the classic loop, whose stage stands suspended while the session changes
        // caves; the pickups and pieces are the session's own.
        for (pf::Object* object :
             HazardKindOf(tag) ? world().FindAllWithTagIncludingSuspended(tag) : world().FindAllWithTag(tag))
            if (object->activeInHierarchy()) taggedObjects[tag].emplace_back(object);
    }
}

std::vector<pf::Ref<pf::Object>> CaveHandler::GetGameObjectsWithTag(const std::string& tag) const {
    auto it = taggedObjects.find(tag);
    // A tag with no active objects has no entry and gives an empty list.
    return it == taggedObjects.end() ? std::vector<pf::Ref<pf::Object>>{} : it->second;
}

// Climbs from its own object towards the root and hooks onto the first button found; with none on
// the way, nothing is hooked up.
void CaveSelectionButton::Start() {
    for (pf::Object* o = &object(); o; o = o->parent())
        if (auto* button = o->Get<pf::Button>()) {
            // The listener holds a Ref and not a bare pointer, so a press after this component has
            // gone does nothing.
            button->onClick.Add([self = pf::Ref<CaveSelectionButton>(this)] {
                if (self) self->OnButtonPress();
            });
            return;
        }
}

void CaveSelectionButton::OnButtonPress() {
    // The new-cave pointer lets its player go from wherever the prompt found them.
    if (caveComponent->tutHandler->NewCaveMenuShown() || sessionHandler->PickaxeIsInHomeBase())
        return caveComponent->ChangeCave(caveNumber);
    // Reached only away from home. At home, a press for the current cave goes through ChangeCave
    // instead and shows the same notice for 2 seconds, not 4.
    notifications->ShowNotification(
        "Text", caveNumber == caveComponent->currentCave ? alreadyHere : "Go back home\nto change caves.",
        std::nullopt, buttonNotice);
}

} // namespace delvari
