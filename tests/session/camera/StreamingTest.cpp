/*
 * Runs the real main scene frame by frame and checks how ground chunks are laid ahead of the
 * pickaxe, hidden and let go behind the barrier, and rebuilt from a save. Each test starts with
 * Enter, directly or through StreamOutTo, which swaps in solid chunks while loading still runs;
 * Save may then slip records into the hub. After that the tests move the pickaxe or the mover's
 * home base, step frames and read the cave handler's chunk list. Enter has to come first, because
 * it sets the pointers that Save and Pickaxe use.
 */
#include "../../game/Play.h"

#include "caves/CaveHandler.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/GroundInstantiator.h"

using namespace delvari;

namespace {

constexpr int maskWidth = 460, maskHeight = 110; // 10 pixels a unit over 46 x 11
constexpr const char* testChunk = "testChunk";

/// The real scene, with plain solid chunks standing in for the ground's own so that only the streaming
/// is under test; saved ground is handed to the hub before its last state reads it.
struct Streaming : delvari::testing::Play {
    // These point into the running scene and stay null until Enter has found their objects.
    SaveFileHandler* hub = nullptr;
    GroundInstantiator* ground = nullptr;
    CameraMover* mover = nullptr;

    static pf::Object& SolidChunk(pf::World& world, pf::Object* parent) {
        auto& chunk = world.Create(testChunk, parent);
        // The mask reaches 46 units to the right of the chunk's position. Taking chunkY off the
        // offset cancels the height at which chunks are placed, so the solid band runs from -5.5
        // to 5.5 in world height whatever chunkY is.
        chunk.Add<BrkDestructible>().SetMask(maskWidth, maskHeight, {0, -5.5f - GroundInstantiator::chunkY},
                                             {46, 11}, BrkPixel{200, 150, 100, 255});
        return chunk;
    }
    /// Launches and stops in the main scene's first frame, with the loading process still running.
    void Enter() {
        Launch();
        ASSERT_TRUE(StepUntil([&] { return game->world().sceneName() == "MainScene"; }, 60));
        auto& world = game->world();
        hub = &Find<SaveFileHandler>();
        ground = &Find<GroundInstantiator>();
        mover = &Find<CameraMover>();
        world.RegisterTemplate(testChunk, SolidChunk);
        // Chunks laid from here on come from the test's template. The starting chunk already
        // stands in the scene, so it is replaced by hand, under the same parent.
        ground->ground_Instantiated = testChunk;
        if (ground->startingGround) world.Destroy(ground->startingGround.get());
        ground->startingGround =
            world.Instantiate(testChunk, {0, GroundInstantiator::chunkY, 0}, 0, &ground->object());
        ASSERT_TRUE(hub->loadingSaveFile);
    }
    /// Hands saved ground to the hub once the loading states have read the (absent) files, just before
    /// the last step rebuilds the ground from it.
    void Save(std::vector<float> xs, bool startingFirst, pf::Vec3 pickaxeAt) {
        // A caller can still add destruction records after this returns, as long as no frame is
        // stepped in between.
        ASSERT_TRUE(StepUntil([&] { return hub->loadingScreen_text->text() == "Building world..."; }, 60));
        hub->numberOfAllGrounds_byCave = static_cast<int>(xs.size());
        hub->xPosOfAllSavedGrounds_byCave = std::move(xs);
        hub->startingGroundInSaveFile_byCave = startingFirst;
        hub->lastPickaxePos_byCave = pickaxeAt;
        hub->lastPickaxeRot_byCave = 30;
    }
    /// Past the loading, the pickaxe held still at `x` while `steps` frames stream the ground out to it.
    void StreamOutTo(float x, const std::string& steps) {
        Enter();
        FinishLoading();
        // Loading places the pickaxe itself, so this waits until it is over. With the body out of
        // the simulation, physics does not carry the pickaxe away from the position set next.
        Pickaxe().Get<pf::Rigidbody>()->SetSimulated(false);
        Pickaxe().SetPosition({x, 0, 0});
        Ok(steps);
    }
    const std::vector<pf::Ref<pf::Object>>& Chunks() { return Find<CaveHandler>().allGrounds_byCave; }
    pf::Object& Pickaxe() { return *mover->pickaxe; }
    bool Logged(const std::string& text) {
        const auto answer = Ok("log");
        for (auto& line : answer["lines"])
            if (line["text"] == text) return true;
        return false;
    }
};

// The pixel count is free while the stated size stays 460 x 110 = 50600, which lets a test hand
// over an empty, short or overlong record.
GroundDestructionInformation Record(std::size_t pixels) {
    return {
        std::vector<BrkPixel>(pixels, BrkPixel{1, 2, 3, 255}), {0, -4.44f}, {46, 11}, maskWidth, maskHeight};
}

bool SolidAt(const pf::Object& chunk, pf::Vec2 world) {
    const auto& d = *chunk.Get<BrkDestructible>();
    const pf::Vec3 local = chunk.InverseTransformPoint({world.x, world.y, 0});
    const pf::Vec2 mask =
        (pf::Vec2(local) - d.alphaOffset) / d.alphaScale * pf::Vec2(d.alphaWidth, d.alphaHeight);
    return d.Solid(static_cast<int>(mask.x), static_cast<int>(mask.y));
}

} // namespace

TEST_F(Streaming, AFreshCaveKeepsTheStartingChunkAndLetsThePickaxeGoBesideTheHomeBase) {
    Enter();
    // The hub's flag falls while the loading screen is still up, so this reads the state the
    // ground was left in before FinishLoading steps further.
    ASSERT_TRUE(StepUntil([&] { return !hub->loadingSaveFile; }, 60));
    EXPECT_EQ(hub->loadingProgressSlider->value(), 59) << "49 from the states and 5 + 5 from the ground";
    ASSERT_EQ(Chunks().size(), 1u);
    EXPECT_EQ(Chunks()[0], ground->startingGround);
    EXPECT_TRUE(ground->startingGround->activeSelf());
    EXPECT_EQ(Pickaxe().position(), mover->homeBasePosition + pf::Vec3(1, 0, 0));
    EXPECT_TRUE(Pickaxe().Get<pf::Rigidbody>()->simulated()) << "no flight on a fresh game";
    EXPECT_FALSE(mover->hyperTravel);
    EXPECT_FALSE(ground->loadingGroundData);
    EXPECT_TRUE(Logged("Fresh game: true"));
    FinishLoading();
    EXPECT_FALSE(ground->freshGame);
}

TEST_F(Streaming, AChunkIsLaidAheadWhenThePickaxePassesTheMiddleOfTheLastOneAtMostOneAFrame) {
    Enter();
    FinishLoading();
    auto& pickaxe = Pickaxe();
    pickaxe.Get<pf::Rigidbody>()->SetSimulated(false);
    struct Case {
        float x;
        std::size_t chunks;
        float lastX;
    };
    // Chunks are 46 wide, so the middles lie at 23 and 69. Each threshold is tried just short of
    // it and exactly on it: 22.9 adds nothing, 23 adds the chunk at 46.
    const Case cases[] = {{22.9f, 1, 0}, {23, 2, 46}, {68.9f, 2, 46}, {69, 3, 92}};
    for (const auto& c : cases) {
        pickaxe.SetPosition({c.x, 0, 0});
        Ok("step 1");
        ASSERT_EQ(Chunks().size(), c.chunks) << "pickaxe at " << c.x;
        EXPECT_EQ(Chunks().back()->position().x, c.lastX);
        EXPECT_EQ(Chunks().back()->position().y, GroundInstantiator::chunkY);
    }
    EXPECT_EQ(Chunks().back()->name, "Ground 3");
    // A jump this far is owed several chunks at once, yet each frame adds one: 3 become 4, and
    // five more frames make 9. The last then lies at 368 with its middle at 391, still short of
    // 400, so the count is held down by the frames and not by the distance.
    pickaxe.SetPosition({400, 0, 0});
    Ok("step 1");
    EXPECT_EQ(Chunks().size(), 4u);
    Ok("step 5");
    EXPECT_EQ(Chunks().size(), 9u);
    EXPECT_EQ(ground->lastDistanceInstantiated_byCave, 8 * 46);
}

TEST_F(Streaming, ChunksFarBehindTheBarrierAreHiddenAndComeBackWhenItDoes) {
    StreamOutTo(200, "step 6");
    ASSERT_EQ(Chunks().size(), 5u);  // 0, 46, 92, 138, 184
    // Moving only the mover's copy of the base shifts the barrier and leaves the pickaxe at 200,
    // ahead of it. The chunk at 46 ends at 92 and is hidden; the one at 92 ends at 138, past 134,
    // and stays.
    mover->homeBasePosition.x = 190; // barrier at 180: chunks ending before 134 are out of reach
    Ok("step 2");
    std::vector<bool> shown;
    for (auto& chunk : Chunks())
        shown.push_back(chunk->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true}));
    mover->homeBasePosition.x = -1.419f;
    Ok("step 1");
    EXPECT_TRUE(Chunks()[0]->activeSelf());
}

TEST_F(Streaming, ChunksAChunkFurtherBehindAreLetGoButTheStartingChunkStays) {
    StreamOutTo(400, "step 10");
    ASSERT_EQ(Chunks().size(), 10u); // 0 to 414, a chunk every 46
    mover->homeBasePosition.x = 390; // barrier at 380: hidden when ending before 334, gone before 288
    Ok("step 2");
    // A chunk that was let go leaves an empty reference in its slot, written here as -1, so the
    // indexes of the others do not shift. The chunk at 230 ends at 276, before 288, and is gone;
    // the one at 276 ends at 322 and is only hidden.
    std::vector<float> kept;
    for (auto& chunk : Chunks())
        kept.push_back(chunk ? chunk->position().x : -1);
    EXPECT_EQ(kept, (std::vector<float>{0, -1, -1, -1, -1, -1, 276, 322, 368, 414}));
    EXPECT_FALSE(Chunks()[0]->activeSelf()) << "the starting chunk is only hidden";
    EXPECT_FALSE(Chunks()[6]->activeSelf());
    EXPECT_TRUE(Chunks()[8]->activeSelf()) << "the chunk under the barrier, which the save keeps";

    // The last chunk is at 414 with its middle at 437, so 440 calls for one more. Its number
    // counts the emptied slots too.
    Pickaxe().SetPosition({440, 0, 0});
    Ok("step 1");
    EXPECT_EQ(Chunks().back()->name, "Ground 11") << "names go on counting";
}

TEST_F(Streaming, ASavedGameRebuildsItsChunksAndMasksThenFliesToThePickaxeInAPocket) {
    Enter();
    Save({0, 46, 92}, true, {100, 1, 0});
    // One record for each position, in the same order: empty, the first 50 rows' worth of pixels,
    // and 99 pixels too many.
    hub->allGroundDestrInfo_byCave = {Record(0), Record(std::size_t{maskWidth} * 50),
                                      Record(maskWidth * maskHeight + 99)};
    // Two flags fall one after the other: first the hub's, then the ground's once chunks and masks
    // are rebuilt. The loading screen outlasts both.
    ASSERT_TRUE(StepUntil([&] { return !hub->loadingSaveFile; }, 60));
    ASSERT_TRUE(ground->loadingGroundData);
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(StepUntil([&] { return !ground->loadingGroundData; }, 60));
    ASSERT_EQ(Chunks().size(), 3u);
    EXPECT_EQ(Chunks()[0], ground->startingGround) << "the first record is the starting chunk's";
    EXPECT_EQ(Chunks()[1]->position().x, 46);
    EXPECT_EQ(Chunks()[2]->position().x, 92);
    std::vector<std::size_t> solid;
    for (auto& chunk : Chunks()) {
        auto& d = *chunk->Get<BrkDestructible>();
        EXPECT_EQ(d.alphaData.size(), static_cast<std::size_t>(maskWidth * maskHeight));
        solid.push_back(static_cast<std::size_t>(d.AlphaCount()));
    }
    // The third count is not compared, because the pocket for the pickaxe has been cut out of that
    // chunk; its surplus pixels are covered by the size check above.
    EXPECT_EQ(solid[0], 0u) << "an empty record leaves an empty mask";
    EXPECT_EQ(solid[1], static_cast<std::size_t>(maskWidth * 50)) << "a short one, the rest empty";
    EXPECT_EQ(hub->loadingScreen_text->text(), "Finalizing...");

    EXPECT_EQ(Pickaxe().position(), pf::Vec3(100, 1, 0));
    EXPECT_EQ(Pickaxe().localRotation, 30);
    // The pocket reaches at least 0.6 to the right and below the pickaxe, but less than one unit
    // to the right.
    EXPECT_FALSE(SolidAt(*Chunks()[2], {100, 1}));
    EXPECT_FALSE(SolidAt(*Chunks()[2], {100.6f, 1}));
    EXPECT_FALSE(SolidAt(*Chunks()[2], {100, 0.4f}));
    EXPECT_TRUE(SolidAt(*Chunks()[2], {101, 1})) << "a pocket, not a tunnel";
    EXPECT_TRUE(mover->hyperTravel);
    EXPECT_FALSE(Pickaxe().Get<pf::Rigidbody>()->simulated()) << "held until the camera arrives";
    EXPECT_TRUE(Loading());

    int flight = 0;
    ASSERT_TRUE(StepUntil([&] { return !mover->hyperTravel && ++flight; }, 60)) << "under a second";
    EXPECT_TRUE(Pickaxe().Get<pf::Rigidbody>()->simulated());
    EXPECT_NEAR(mover->object().position().x, 100, mover->distanceThreshold);
    EXPECT_LT(hub->loadingProgressSlider->value(), 100);
    FinishLoading();
    EXPECT_EQ(Pickaxe().position().x, 100) << "ahead of the barrier it stays";
}

TEST_F(Streaming, ASavedSetWithoutTheStartingChunkHidesIt) {
    Enter();
    // The pickaxe at 50 is short of 115, the middle of the last saved chunk, so no further chunk
    // is streamed in and the count stays at 2.
    Save({46, 92}, false, {50, 0, 0});
    FinishLoading();
    EXPECT_FALSE(ground->startingGround->activeSelf());
    ASSERT_EQ(Chunks().size(), 2u);
    EXPECT_EQ(Chunks()[0]->position().x, 46);
    EXPECT_EQ(Chunks()[1]->name, "Ground 2");
}

TEST_F(Streaming, APickaxeRestoredBehindTheBarrierIsSentHomeWithTheCamera) {
    Enter();
    // The barrier runs 10 units behind the home base, at about -11.4, which leaves -20 out of
    // bounds.
    Save({0}, true, {-20, 0, 0});
    FinishLoading();
    EXPECT_EQ(Pickaxe().position(), mover->homeBasePosition);
    EXPECT_TRUE(Logged("Code 2: Outside of bounds. Teleporting to home base"));
    Ok("step 1");
    // The camera stops at 0 although the base itself lies at -1.419.
    EXPECT_EQ(mover->object().position().x, 0) << "over the home base, at the start of the ground";
}

TEST_F(Streaming, AChunkWithoutADestructibleLeavesTheLoadingScreenUp) {
    Enter();
    game->world().RegisterTemplate("bare", [](pf::World& world, pf::Object* parent) -> pf::Object& {
        return world.Create("bare", parent);
    });
    // The starting chunk keeps its destructible, since Enter has already built it. Only the chunk
    // at 46 is bare, hence position 1, counted from zero, in the message.
    ground->ground_Instantiated = "bare";
    Save({0, 46}, true, {50, 0, 0});
    hub->allGroundDestrInfo_byCave = {Record(0), Record(0)};
    // A fixed run of frames, since there is no event to wait for: the point is that loading does
    // not go on.
    Ok("step 40");
    EXPECT_TRUE(Loading());
    EXPECT_TRUE(ground->loadingGroundData);
    EXPECT_TRUE(Logged("Error: current active destructible in list position number 1 doesn't have a Brk "
                       "Destructible attached to it"));
}
