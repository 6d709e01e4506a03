/*
 * Fills a SessionSnapshot from the running game and writes it into the two files of a save.
 * CopyCheapValues() takes the single values first, then SelectKeptWorld() adds the ground chunks
 * and pickups near enough to the home base to keep, and WriteSessionKeys() hands the finished
 * snapshot to the key table. The world step also changes the game: it removes dropped pickups from
 * the live list and copies the kept world back into the hub.
 */
#include "save/SessionSnapshot.h"

#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "save/SaveFeatures.h"
#include "save/SaveFileHandler.h"
#include "save/SaveKeys.h"
#include "save/SaveParts.h"
#include "save/SavedValues.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/GroundInstantiator.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <cmath>

namespace delvari {
namespace {

void CopyBalances(const SaveParts& parts, SessionSnapshot& into) {
    // Coins already earned but still flying belong to the balance they fly to, exactly once.
    into.coins = parts.coins->SavedCoins();
    into.pocketCoins = parts.coins->SavedPocketCoins();
}

// The pickaxe's values are in two groups because a load restores them at different moments; a save
// takes both at once.
void CopyProgress(const SaveParts& parts, SessionSnapshot& into) {
    into.oxygen = parts.oxygen->oxygen;
    into.playerLevel = parts.levels->playerLevel();
    into.xp = parts.levels->xp;
    into.xpForNextLevel = parts.levels->xpForNextLevel;
    into.tut_currentStep = TutorialHandler::tut_currentStep;
    into.tutGemsCollected = TutorialHandler::tutGemsCollected;
    saved::PickaxeTurnValues(*parts.properties, into, saved::Take);
    saved::PickaxeLevelValues(*parts.properties, into, saved::Take);
}

// The pickaxe object is dereferenced unchecked, so it must exist when a save begins.
void CopyPlaces(const SaveParts& parts, SessionSnapshot& into) {
    into.homeBase_byCave = parts.HomeBasePosition();
    into.lastCheckpointXPos_byCave = parts.homeBase->checkpoint->position().x;
    into.previousSpawnDistance_byCave = parts.gems->previousSpawnDistance_byCave;
    into.lastDistanceInstantiated_byCave = parts.ground->lastDistanceInstantiated_byCave;
    const pf::Object& pickaxe = *parts.Pickaxe();
    into.lastPickaxePos_byCave = pickaxe.position();
    into.lastPickaxeRot_byCave = pf::OneTurnDegrees(pickaxe.localRotation);
}

const BrkDestructible* MaskOf(const pf::Object& chunk) { return chunk.GetInChildren<BrkDestructible>(true); }

} // namespace

// Has to run before SavePairs::Take(), which files the save's id under currentCave, and before
// KeepSavedWorld(), which passes on the pickaxe position and rotation set here.
void CopyCheapValues(const SaveFileHandler& hub, SessionSnapshot& into) {
    const SaveParts parts = SaveParts::Of(hub);
    into.savedAt = hub.world().clock().Now();
    into.version = pf::AppInfo::version();
    into.currentCave = parts.caves->currentCave;
    CopyBalances(parts, into);
    CopyProgress(parts, into);
    CopyPlaces(parts, into);
    CopyFeatureValues(parts, into);
    CopyCaveValues(parts, into);
}

// The x below which the world is dropped: a home base at 100 with an allowed distance of 30 gives
// 70.
float SaveCutoffX(const SaveFileHandler& hub) {
    const SaveParts parts = SaveParts::Of(hub);
    return parts.HomeBasePosition().x - parts.cameraMover->allowedDistanceToHomeBase;
}

// Sorts one chunk against the cutoff. With a cutoff of 70 and chunks at 20, 50, 80 and 110, those
// at 80 and 110 are kept, and 50 replaces 20 as the nearest one behind. A chunk exactly at 70 has
// distance 0 and counts as kept, not as behind.
void ChunkSelection::Consider(pf::Object& chunk) {
    const float x = chunk.position().x;
    const float distance = cutoff - x;
    if (distance > 0 && distance < closestDistance) {
        behind = &chunk;
        closestDistance = distance;
    }
    if (x >= cutoff) after.emplace_back(&chunk);
}

// The chunk behind the cutoff comes first, then the others in the order they were considered,
// without sorting. References that no longer hold an object are left out, so a caller can
// dereference each entry.
std::vector<pf::Ref<pf::Object>> ChunkSelection::Kept() const {
    std::vector<pf::Ref<pf::Object>> kept;
    if (behind) kept.push_back(behind);
    for (const auto& chunk : after)
        if (chunk) kept.push_back(chunk);
    return kept;
}

// Prepares a record with room for the pixels but does not copy them; CopyMaskPixels() does that.
GroundDestructionInformation StartMaskRecord(const BrkDestructible& mask) {
    GroundDestructionInformation record;
    record.AlphaWidth = std::max(mask.alphaWidth, 0);
    record.AlphaHeight = std::max(mask.alphaHeight, 0);
    record.AlphaOffset = mask.alphaOffset;
    record.AlphaScale = mask.alphaScale;
    // The sides are clamped to 0 above because a negative one would become huge in this cast, and
    // they are widened before multiplying so that the product does not overflow an int.
    record.AlphaData.resize(static_cast<std::size_t>(record.AlphaWidth) *
                            static_cast<std::size_t>(record.AlphaHeight));
    return record;
}

// Copies one slice and returns where the next starts, so a mask can be copied in pieces. With 6000
// pixels and a count of 4096, the calls return 4096 and then 6000; a further call copies nothing
// and returns 6000 again. The shorter of the two arrays sets the end.
std::size_t CopyMaskPixels(const BrkDestructible& mask, GroundDestructionInformation& record,
                           std::size_t first, std::size_t count) {
    const std::size_t end = std::min({first + count, record.AlphaData.size(), mask.alphaData.size()});
    if (first >= end) return std::max(first, end);
    std::copy(mask.alphaData.begin() + static_cast<std::ptrdiff_t>(first),
              mask.alphaData.begin() + static_cast<std::ptrdiff_t>(end),
              record.AlphaData.begin() + static_cast<std::ptrdiff_t>(first));
    return end;
}

void AddKeptChunk(pf::Object& chunk, GroundDestructionInformation mask, SessionSnapshot& into) {
    // Has to come before the push below: the empty list is what marks the first kept chunk, and
    // that chunk's name alone decides the flag.
    if (into.xPosOfAllSavedGrounds_byCave.empty())
        into.startingGroundInSaveFile_byCave = chunk.name.find("starting") != std::string::npos;
    into.xPosOfAllSavedGrounds_byCave.push_back(chunk.position().x);
    into.allGroundDestrInfo_byCave.push_back(std::move(mask));
}

// Takes the whole mask in one go. A chunk without a mask still gets an empty record, which keeps
// the position and mask lists equally long.
void AddKeptChunk(pf::Object& chunk, SessionSnapshot& into) {
    GroundDestructionInformation record;
    if (const BrkDestructible* mask = MaskOf(chunk)) {
        record = StartMaskRecord(*mask);
        CopyMaskPixels(*mask, record, 0, record.AlphaData.size());
    }
    AddKeptChunk(chunk, std::move(record), into);
}

// Handles one pickup and tells whether more remain. After an erase the index stays, since the next
// pickup has moved into its place: with a cutoff of 70, {50, 90, 60} becomes {90, 60}, then 90 is
// passed over, then 60 goes and the call returns false.
bool PrunePickupStep(std::vector<ActiveGemData>& live, std::size_t& index, float cutoff) {
    if (index >= live.size()) return false;
    if (live[index]._position.x < cutoff)
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
    else
        ++index;
    return index < live.size();
}

void KeepSavedWorld(SaveFileHandler& hub, const SessionSnapshot& snapshot, float cutoff) {
    hub.gemCutoffPosX = cutoff;
    hub.allGroundDestrInfo_byCave = snapshot.allGroundDestrInfo_byCave;
    hub.xPosOfAllSavedGrounds_byCave = snapshot.xPosOfAllSavedGrounds_byCave;
    hub.numberOfAllGrounds_byCave = static_cast<int>(snapshot.xPosOfAllSavedGrounds_byCave.size());
    hub.startingGroundInSaveFile_byCave = snapshot.startingGroundInSaveFile_byCave;
    hub.lastPickaxePos_byCave = snapshot.lastPickaxePos_byCave;
    hub.lastPickaxeRot_byCave = snapshot.lastPickaxeRot_byCave;
}

void SelectKeptWorld(SaveFileHandler& hub, SessionSnapshot& into) {
    const SaveParts parts = SaveParts::Of(hub);
    const float cutoff = SaveCutoffX(hub);
    // Cleared first, so that a snapshot used before does not keep old chunks and the first chunk
    // added now sets the starting flag.
    into.xPosOfAllSavedGrounds_byCave.clear();
    into.allGroundDestrInfo_byCave.clear();
    into.startingGroundInSaveFile_byCave = false;
    ChunkSelection selection{cutoff};
    for (auto& chunk : parts.caves->allGrounds_byCave)
        if (chunk) selection.Consider(*chunk);
    for (auto& chunk : selection.Kept())
        AddKeptChunk(*chunk, into);
    // A reference to the cave handler's own list, so the pruning below takes pickups out of the
    // running game; the snapshot copies what is left.
    auto& live = parts.caves->activeGemData_byCave;
    for (std::size_t i = 0; PrunePickupStep(live, i, cutoff);) {
    }
    into.activeGemData_byCave = live;
    KeepSavedWorld(hub, into, cutoff);
}

// Refuses a snapshot without ground before any key is written. WriteAndRotate() catches the error,
// drops the temporary files and leaves the main ones as they were.
void WriteSessionKeys(const SessionSnapshot& snapshot, pf::SaveFile& global, pf::SaveFile& cave) {
    if (snapshot.xPosOfAllSavedGrounds_byCave.empty())
        throw pf::StorageError(pf::StorageFault::MissingKey, "there is no ground chunk to save");
    for (const SaveKey& key : SessionSaveKeys())
        key.write(snapshot, key.file == SaveFileSide::Global ? global : cave);
}

} // namespace delvari
