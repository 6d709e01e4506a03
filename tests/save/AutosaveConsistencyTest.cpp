// The world goes on while an autosave gathers it; what it writes must still be the world of one frame.
#include "AutosavePlay.h"

#include "platform/physics/Collider.h"
#include "save/SaveKeysRecords.h"
#include "save/SessionSnapshot.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemValueContainer.h"

namespace delvari::testing {
namespace {

// Steps the game through an autosave, changes the world between frames, then compares the written
// cave file with the world as it stands once the autosave is over.
struct AutosaveConsistency : SavePlay {
    // Feeds every chunk that still exists to a new ChunkSelection, using the cutoff of this
    // moment, so the result follows the pickaxe and the streaming.
    std::vector<pf::Ref<pf::Object>> KeptNow() {
        ChunkSelection selection{SaveCutoffX(hub())};
        for (auto& chunk : Find<CaveHandler>().allGrounds_byCave)
            if (chunk) selection.Consider(*chunk);
        return selection.Kept();
    }
    // Dereferences without a check: the chunk must have a BrkDestructible among its children.
    static BrkDestructible& MaskOf(const pf::Ref<pf::Object>& chunk) {
        return *chunk->GetInChildren<BrkDestructible>(true);
    }
    pf::SaveFile CaveFile() {
        return MainFile("main_" + std::to_string(Find<CaveHandler>().currentCave) + ".info");
    }
    /// Steps through an autosave, doing `meanwhile` between the frames in which it gathers the world, up to
    /// the frame that takes it whole and hands it to the worker.
    void AutosaveWhile(const std::function<void(int)>& meanwhile) {
        StartAutosave();
        // Clears the log of what an earlier autosave wrote; its "Saving now async" would otherwise
        // end the gathering at once when a test autosaves several times.
        Ok("log");
        bool gathering = true;
        // The frame number counts from the request, not from the start of the gathering, so a
        // change set for frame 40 needs the autosave to be gathering by then.
        for (int frame = 0; Autosaving() && frame < 20000; ++frame) {
            if (gathering && hub().AutosaveRunning()) meanwhile(frame);
            game->Run("step 1");
            // Latched, because reading the log uses it up: the line is seen once, and no change
            // may come after it while the worker still writes.
            gathering = gathering && !Logged("Saving now async");
        }
        ASSERT_FALSE(Autosaving());
        // Fails if the autosave ended without being handed over, as a refused one does.
        ASSERT_FALSE(gathering);
    }
    /// The saved ground is exactly the ground that is kept now: the same chunks, the same masks.
    void ExpectSavedGroundIsTheLiveGround() {
        // Compares with the live world, so call it before anything else alters the ground. Chunks
        // are matched by index, which makes their order part of the check.
        const auto cave = CaveFile();
        const auto xs = cave.Get<std::vector<float>>("xPosOfAllSavedGrounds_byCave");
        const auto masks = cave.Get<std::vector<GroundDestructionInformation>>("allGroundDestrInfo_byCave");
        const auto kept = KeptNow();
        // Must stop the check on a mismatch, since the loop below indexes both saved lists by the
        // live count.
        ASSERT_EQ(xs.size(), kept.size()) << "no chunk is missing, none is extra";
        ASSERT_EQ(masks.size(), kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SCOPED_TRACE("chunk " + std::to_string(i));
            const auto& live = MaskOf(kept[i]);
            EXPECT_EQ(xs[i], kept[i]->position().x);
            EXPECT_EQ(masks[i].AlphaWidth, live.alphaWidth);
            EXPECT_EQ(masks[i].AlphaHeight, live.alphaHeight);
            EXPECT_EQ(masks[i].AlphaOffset, live.alphaOffset);
            EXPECT_TRUE(masks[i].AlphaData == live.alphaData) << "a torn mask";
        }
        EXPECT_EQ(cave.Get<float>("lastDistanceInstantiated_byCave"),
                  Find<GroundInstantiator>().lastDistanceInstantiated_byCave)
            << "the streamed distance belongs to the saved chunks";
    }
};

struct GroundChange {
    const char* name;
    /// Acts on some frames of the gathering; true on those it acted on.
    std::function<bool(AutosaveConsistency&, int frame)> during;
};

// The three changes differ in kind: pixels altered in place, a mask that changes size, and a chunk
// list that grows. Each gets its own game.
TEST_F(AutosaveConsistency, TheSavedGroundIsThatOfOneFrameWhateverHappensWhileItIsGathered) {
    const GroundChange changes[] = {
        {"mining goes on",
         [](AutosaveConsistency& t, int frame) {
             // Acts on every 25th frame and moves 4 units each time: frame 50 stamps at cutoff + 2
             // + 2 * 4 = cutoff + 10. After 30 pockets, at frame 750, it begins again at cutoff +
             // 2.
             if (frame % 25 != 0) return false;
             // Pockets along the ground, over parts gathered already and parts still to come.
             const float x = SaveCutoffX(t.hub()) + 2 + static_cast<float>(frame / 25 % 30) * 4;
             t.Find<GroundInstantiator>().StampPocket({x, -3});
             return true;
         }},
        {"a mask is cropped",
         [](AutosaveConsistency& t, int frame) {
             if (frame != 40) return false;
             auto& mask = MaskOf(t.KeptNow().front());
             // Keeps the full width, so the kept pixels are one unbroken run at the front of
             // alphaData: of a mask 100 wide and 60 high, the first 100 * 30 = 3000.
             const BrkRect keep = BrkRect::Of(0, mask.alphaWidth, 0, mask.alphaHeight / 2);
             std::vector<BrkPixel> lower(mask.alphaData.begin(),
                                         mask.alphaData.begin() +
                                             static_cast<std::ptrdiff_t>(keep.Width()) * keep.Height());
             mask.SubsetAlphaWith(std::move(lower), keep, -1);
             return true;
         }},
        {"a chunk streams in",
         [](AutosaveConsistency& t, int frame) {
             if (frame != 40) return false;
             // Once the chunks are walked, the pickaxe passes the middle of the last one: the next is laid.
             auto& ground = t.Find<GroundInstantiator>();
             auto& chunks = t.Find<CaveHandler>().allGrounds_byCave;
             const auto laid = chunks.size();
             t.session().pickaxe->SetPosition(
                 {ground.lastDistanceInstantiated_byCave + ground.groundLength, -3, 0});
             // Steps the game itself, up to 30 frames that the caller's frame count does not
             // include. If no chunk is laid it returns false, and the test fails for want of a
             // change.
             return t.StepUntil([&] { return chunks.size() > laid; }, 30);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        Launch();
        bool changed = false;
        // The change is called before `changed` is looked at; the other way round, the short
        // circuit would stop the mining after its first pocket.
        AutosaveWhile([&](int frame) { changed = change.during(*this, frame) || changed; });
        ASSERT_TRUE(changed) << "the change came while the autosave gathered";
        ExpectSavedGroundIsTheLiveGround();
        Kill();
        options = Harness::ForTest(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
}

TEST_F(AutosaveConsistency, AGemTakenWhileItIsGatheredIsSavedAsTakenAndPaidOnce) {
    Launch();
    auto& caves = Find<CaveHandler>();
    const float cutoff = SaveCutoffX(hub());
    // Needs a gem that is still there to be touched, lies inside the saved range, and is worth
    // something, so that paying it twice or not at all would show.
    auto gem =
        std::find_if(caves.activeGemData_byCave.begin(), caves.activeGemData_byCave.end(), [&](auto& r) {
            return r._object && r._position.x >= cutoff && !r.collected() && r._calculatedValue > 0;
        });
    ASSERT_NE(gem, caves.activeGemData_byCave.end());
    // Copied before the world moves on: the position is what finds this gem's record in the file
    // later.
    const pf::Vec3 at = gem->_position;
    pf::Ref<pf::Object> object = gem->_object;
    ASSERT_NE(object->Get<GemValueContainer>(), nullptr);
    // Read before the pickup, which turns _value negative.
    const auto worth = object->Get<GemValueContainer>()->_value;
    const int pocketBefore = coins().pocketCoins();

    AutosaveWhile([&](int frame) {
        if (frame != 60 || !object) return;
        auto* collider = object->GetInChildren<pf::Collider>();
        ASSERT_NE(collider, nullptr);
        // Calls the trigger directly, so the pickup falls on exactly this frame without moving the
        // pickaxe.
        Find<GemDetector>().OnTriggerEnter(*collider);
    });
    const auto records = CaveFile().Get<std::vector<ActiveGemData>>("activeGemData_byCave");
    auto saved = std::find_if(records.begin(), records.end(), [&](auto& r) { return r._position == at; });
    ASSERT_NE(saved, records.end());
    EXPECT_TRUE(saved->collected()) << "a gem both paid and present";
    // The file must hold the full sum even if the coins are still in flight. With 10 in the pocket
    // and a gem worth 5, it says 15, and play also ends at 15, not 20.
    EXPECT_EQ(MainFile("main_global.info").Get<int>("pocketCoins"), pocketBefore + worth);
    ASSERT_TRUE(StepUntil([this] { return coins().Owed(CoinHandler::Balance::Pocket) == 0; }));
    EXPECT_EQ(coins().pocketCoins(), pocketBefore + worth) << "and the flight pays it once more in play only";
}

TEST_F(AutosaveConsistency, EachAutosaveTakesAwayWhatItListensToOnTheMasks) {
    Launch();
    const auto kept = KeptNow();
    ASSERT_FALSE(kept.empty());
    // One sum per chunk over both events, in the order of `kept`, which is held for the whole test
    // so that the counts stay comparable.
    auto listeners = [&] {
        std::vector<std::size_t> counts;
        counts.reserve(kept.size());
        for (const auto& chunk : kept)
            counts.push_back(MaskOf(chunk).OnModified.size() + MaskOf(chunk).OnRebuilt.size());
        return counts;
    };
    const auto before = listeners();
    for (int save = 0; save < 3; ++save) {
        bool heard = false;
        // Compares on each gathering frame until a difference is seen; without this, the final
        // check would also pass if nothing had ever listened.
        AutosaveWhile([&](int) { heard = heard || listeners() != before; });
        EXPECT_TRUE(heard) << "the gathering listens while it copies";
        FinishAutosave();
    }
    EXPECT_EQ(listeners(), before) << "three autosaves later, the masks have only their own listeners";
}

} // namespace
} // namespace delvari::testing
