#include "session/ground/GroundInstantiator.h"

#include "caves/CaveHandler.h"
#include "caves/SkinHandler.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaskedGround.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkShape.h"
#include "session/ground/GroundDestructionInformation.h"
#include "session/pickaxe/PickaxeMover.h"

#include <algorithm>

namespace delvari {
namespace {

// What the rebuild adds to the loading bar: on the call (twice), a chunk, a mask; and where each stops.
constexpr float callBar = 5, chunkBar = 4, chunkBarCap = 65, maskBar = 5, maskBarCap = 80;
constexpr float noCap = 1e9f;
// The pickaxe a step right of the home base on a fresh game.
constexpr pf::Vec3 startOffset{1, 0, 0};
// A pickaxe placed in rock is freed by a pocket: fully cut out to 1.2 units across, the soft rim beyond.
constexpr float pocketSoftness = 0.15f;
constexpr float pocketSize = 1.2f / (1 - pocketSoftness);
constexpr int pocketPixels = 32;

} // namespace

bool GroundInstantiator::LoadingScreenShown() const { return pf::Shown(fileAccess->loadingScreen); }

void GroundInstantiator::AddToBar(float amount, float below) {
    if (LoadingScreenShown()) fileAccess->AddToLoadingBar(amount, below);
}

pf::Object* GroundInstantiator::CreateChunk(float x) {
    pf::Object* chunk = world().Instantiate(ground_Instantiated, {x, chunkY, 0}, 0, &object());
    if (!chunk) return chunk;
    caveHandler->allGrounds_byCave.emplace_back(chunk);
    chunk->name = "Ground " + std::to_string(caveHandler->allGrounds_byCave.size());
    return chunk;
}

bool GroundInstantiator::Idle() const {
    return loadingGroundData || caveHandler->changingCaves || fileAccess->loadingSaveFile ||
           LoadingScreenShown();
}

void GroundInstantiator::Update() {
    if (Idle()) return;
    StreamAhead();
    HideFarBehind();
}

void GroundInstantiator::StreamAhead() {
    const float x = camMover->pickaxe->position().x;
    // The middle of the last chunk, halved on whole units as the saved distances expect.
    const int middle = groundLength / 2;
    if (x < lastDistanceInstantiated_byCave + static_cast<float>(middle)) return;
    CreateChunk(lastDistanceInstantiated_byCave + static_cast<float>(groundLength));
    lastDistanceInstantiated_byCave += static_cast<float>(groundLength);
}

void GroundInstantiator::HideFarBehind() {
    const float reach = camMover->barrier->position().x - hideBehindBarrier;
    for (auto& chunk : caveHandler->allGrounds_byCave) {
        if (!chunk) continue;
        const bool near = chunk->position().x + static_cast<float>(groundLength) >= reach;
        if (chunk->activeSelf() != near) chunk->SetActive(near);
        if (!near) LetGoFarBehind(chunk, reach);
    }
}

void GroundInstantiator::LetGoFarBehind(pf::Ref<pf::Object>& chunk, float reach) {
    // The starting chunk stays: a cave change replaces it with a fresh one where it stands.
    if (chunk == startingGround) return;
    if (chunk->position().x + static_cast<float>(2 * groundLength) >= reach) return;
    // The list keeps its place, so that chunk names go on counting.
    world().Destroy(chunk.get());
    chunk = nullptr;
}

void GroundInstantiator::LoadGroundData() {
    loadingGroundData = true;
    AddToBar(callBar, noCap);
    const bool keepStart =
        fileAccess->numberOfAllGrounds_byCave == 0 || fileAccess->startingGroundInSaveFile_byCave;
    // The starting chunk stood before the cave was known: it is rebuilt in the cave's rock.
    const SkinHandler& skins = *caveHandler->skinComponent;
    auto* rock = startingGround->Get<BrkDestructibleRenderer>();
    if (rock && !skins.currentCaveSkin.empty()) {
        rock->rock = skins.currentCaveSkin;
        if (auto* drawn = rock->ground()) drawn->rock = skins.currentCaveSkin;
    }
    startingGround->SetActive(keepStart);
    if (keepStart) caveHandler->allGrounds_byCave.emplace_back(startingGround.get());
    freshGame = fileAccess->numberOfAllGrounds_byCave == 0;
    log().Info("Fresh game: {}", freshGame);
    StartRoutine(LoadGroundDataDelayed());
    AddToBar(callBar, noCap);
}

pf::Routine GroundInstantiator::LoadGroundDataDelayed() {
    const int saved = fileAccess->numberOfAllGrounds_byCave;
    const auto& xs = fileAccess->xPosOfAllSavedGrounds_byCave;
    // The starting chunk, when it was saved, is entry 0 and is in place already.
    for (int i = startingGround->activeSelf() ? 1 : 0; i < saved; ++i) {
        CreateChunk(static_cast<std::size_t>(i) < xs.size() ? xs[static_cast<std::size_t>(i)] : 0);
        co_await pf::NextFrame();
        AddToBar(chunkBar, chunkBarCap);
    }
    for (std::size_t i = 0; i < fileAccess->allGroundDestrInfo_byCave.size(); ++i) {
        // A chunk that cannot take its mask leaves the loading screen up.
        if (!RestoreMask(i)) co_return;
        co_await pf::NextFrame();
        AddToBar(maskBar, maskBarCap);
    }
    PlacePickaxe();
    if (fileAccess->loadingScreen_text) fileAccess->loadingScreen_text->SetText("Finalizing...");
    loadingGroundData = false;
}

bool GroundInstantiator::RestoreMask(std::size_t index) {
    pf::Object* chunk =
        index < caveHandler->allGrounds_byCave.size() ? caveHandler->allGrounds_byCave[index].get() : nullptr;
    auto* destructible = chunk ? chunk->GetInChildren<BrkDestructible>(true) : nullptr;
    if (!destructible) {
        log().Error("Error: current active destructible in list position number {} doesn't have a Brk "
                    "Destructible attached to it",
                    index);
        return false;
    }
    const auto& record = fileAccess->allGroundDestrInfo_byCave[index];
    const int width = std::max(record.AlphaWidth, 0), height = std::max(record.AlphaHeight, 0);
    // Exactly the mask's own size: a short record leaves the rest empty, a long one is cut off.
    std::vector<BrkPixel> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::copy_n(record.AlphaData.begin(), std::min(pixels.size(), record.AlphaData.size()), pixels.begin());
    destructible->alphaData = std::move(pixels);
    destructible->alphaOffset = record.AlphaOffset;
    destructible->alphaScale = record.AlphaScale;
    destructible->alphaWidth = width;
    destructible->alphaHeight = height;
    destructible->NotifyRebuilt();
    return true;
}

void GroundInstantiator::PlacePickaxe() {
    pf::Object& pickaxe = *camMover->pickaxe;
    const bool flies = !freshGame || caveHandler->changingCaves;
    if (freshGame) {
        log().Warning("Teleporting pickaxe to default position");
        pickaxe.SetPosition(camMover->homeBasePosition + startOffset);
        pickaxe.localRotation = pickaxeHandler->defaultRot;
    } else {
        pickaxe.SetPosition(fileAccess->lastPickaxePos_byCave);
        pickaxe.localRotation = fileAccess->lastPickaxeRot_byCave;
    }
    pickaxe.Teleported();
    StampPocket(pf::Vec2(pickaxe.position()));
    if (flies)
        camMover->hyperTravel = true;
    else
        pickaxeHandler->r->SetSimulated(true);
}

void GroundInstantiator::StampPocket(pf::Vec2 at) {
    static const BrkShape pocket = BrkShape::Disc(pocketPixels, pocketSoftness);
    const pf::Affine stamp = BrkStamp::CalculateMatrix(at, pf::Vec2(pocketSize), 0);
    BrkStamp::All(world(), stamp, &pocket, pf::Color{}, ~0u);
}

} // namespace delvari
