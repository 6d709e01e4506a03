/*
 * Checks when rock breaks off a chunk and what becomes of it. Cuts change the mask, the next Step
 * finds the parts that hang free and turns them into falling pieces, and a piece goes after a
 * minute or as soon as it is wedged. Parts that reach the bottom rows stay, and a restored mask is
 * never split. Solid pixels are counted between the cut and the Step, so that any loss in the
 * split itself shows.
 */
#include "GroundWorld.h"

#include "platform/physics/Rigidbody.h"
#include "session/ground/BrkEdgeCollider.h"
#include "session/ground/DestructionTimer.h"

#include <utility>

namespace delvari::testing {
namespace {

using GroundSplit = GroundWorld;

/// Cuts a ring round the block centred on `at`, `half` units from its middle.
void CutRing(GroundWorld& g, pf::Vec2 at, float half, float size) {
    const pf::Vec2 c[] = {at + pf::Vec2(-half, -half), at + pf::Vec2(half, -half), at + pf::Vec2(half, half),
                          at + pf::Vec2(-half, half)};
    // The modulo leads the last corner back to the first. An open ring would leave the block
    // attached.
    for (int i = 0; i < 4; ++i)
        g.CutLine(c[i], c[(i + 1) % 4], size);
}

TEST_F(GroundSplit, AFloatingBlockFallsAsAPieceThatGoesAMinuteLater) {
    const int solidBefore = chunk->AlphaCount();
    // The ring's inner edge lies 1.5 - 0.4 = 1.1 units from the middle, which leaves a block about
    // 22 pixels across. Its outer edge spans y 3.6 to 7.4, well inside the chunk's 0 to 11.
    CutRing(*this, {20, 5.5f}, 1.5f, 0.8f);
    const int solidAfterCut = chunk->AlphaCount();
    Step();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    pf::Object& piece = *pieces[0];
    EXPECT_EQ(piece.name, BrkSplitPiece::name);
    EXPECT_EQ(piece.layer, splitLayer);
    ASSERT_NE(piece.Get<pf::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(piece.Get<pf::Rigidbody>()->mass(), BrkSplitPiece::mass);
    const int pieceSolid = piece.Get<BrkDestructible>()->AlphaCount();
    EXPECT_GT(pieceSolid, 100);
    // What the chunk lost is exactly what the piece gained.
    EXPECT_EQ(chunk->AlphaCount() + pieceSolid, solidAfterCut);
    EXPECT_LT(solidAfterCut, solidBefore);
    EXPECT_GT(piece.Get<BrkPolygonCollider>()->Colliders().size(), 0u) << "a piece is solid too";

    const float startY = piece.position().y;
    Step(60);
    EXPECT_LT(piece.position().y, startY - 0.5f) << "it falls to the floor of its ring";
    // The frames so far make about one second, and 580 of 0.1 s bring it to 59. The 15 after that
    // pass the minute at 60.5.
    for (int i = 0; i < 58 * 10; ++i)
        world.Frame(0.1f);
    EXPECT_EQ(Pieces().size(), 1u) << "still there after 59 s";
    for (int i = 0; i < 15; ++i)
        world.Frame(0.1f);
    EXPECT_TRUE(Pieces().empty()) << "gone after 60 s";
}

TEST_F(GroundSplit, APieceWedgedIntoTheRockCrumblesAtOnce) {
    // A small piece stands for a large one: the bound comes down with it.
    const int bound = std::exchange(DestructionTimer::wedgedContacts, 200);
    CutRing(*this, {20, 5.5f}, 1.5f, 0.8f);
    Step();
    ASSERT_EQ(Pieces().size(), 1u);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    pf::Ref<pf::Object> piece = Pieces()[0];
    Step(30);
    EXPECT_TRUE(piece) << "at rest on the floor of its ring it stays";
    // As when the pickaxe shoves it into the side of its ring, where the cut left the rock in small shapes.
    if (piece) piece->SetPosition(piece->position() + pf::Vec3(1.5f, 0, 0));
    Step(5);
    EXPECT_FALSE(piece);
    // The bound is static and would otherwise stay lowered for the tests that follow in the same
    // process.
    DestructionTimer::wedgedContacts = bound;
}

TEST_F(GroundSplit, TwoPartsThatBothReachTheBottomStayInTheChunk) {
    // A slot from the top down to the bottom rows, and a pocket at the foot of it: two parts, both on the
    // bottom rows.
    CutLine({23, 11.5f}, {23, 0.3f}, 1.0f);
    const int solid = chunk->AlphaCount();
    Step();
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(chunk->AlphaCount(), solid);
    // Nothing was split off, so the mask also keeps its full size, 46 units x 10 pixels.
    EXPECT_EQ(chunk->alphaWidth, 460);
}

TEST_F(GroundSplit, AChunkWithNothingNearItsTopOrBottomFallsWhole) {
    // The cuts start and end one unit beyond the sides, so no corner of rock stays behind at the
    // top or bottom rows.
    CutLine({-1, 11}, {47, 11}, 1.6f);
    CutLine({-1, 0}, {47, 0}, 1.6f);
    const int solid = chunk->AlphaCount();
    Step();
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(Pieces()[0]->Get<BrkDestructible>()->AlphaCount(), solid);
    EXPECT_FALSE(chunk->HasMask()) << "the chunk keeps an empty mask";
    EXPECT_TRUE(chunk->object().Get<BrkPolygonCollider>()->Colliders().empty());
    Cut({10, 5}, 2);
    Step();
    EXPECT_FALSE(chunk->HasMask()) << "an empty mask takes no stamp";
}

TEST_F(GroundSplit, RestoringAMaskWithAFloatingBlockSplitsNothing) {
    for (auto& p : chunk->alphaData)
        p.a = 0;
    // The block covers x 10 to 13 and y 4 to 7 in units and touches no edge of the mask. Had a cut
    // left it so, it would fall.
    for (int y = 40; y < 70; ++y)
        for (int x = 100; x < 130; ++x)
            chunk->alphaData[chunk->Index(x, y)].a = 255;
    // Pixels written directly are not noticed by themselves; this call reports the whole mask as
    // replaced, which rebuilds the colliders without looking for loose parts.
    chunk->NotifyRebuilt();
    Step(3);
    EXPECT_TRUE(Pieces().empty());
    const auto& builder = *chunk->object().Get<BrkPolygonCollider>();
    const auto inside = [&](pf::Vec2 p) {
        for (auto* c : builder.Colliders())
            if (c->OverlapPoint(p)) return true;
        return false;
    };
    EXPECT_TRUE(inside({11.5f, 5.5f}));
    EXPECT_FALSE(inside({5, 5.5f}));
}

TEST_F(GroundSplit, TheEdgeBuilderOutlinesAHole) {
    // Placed at y 20, clear of the polygon chunk from SetUp that ends at y 11, so the rays can
    // meet only this builder's edges.
    MakeChunk<BrkEdgeCollider>({0, 20, 0});
    Cut({20, 25.5f}, 2);
    Step(2);
    // Each direction has length one, (-0.6, -0.8) included, so hit distances read as units from
    // the hole's centre.
    for (const pf::Vec2 direction : {pf::Vec2(1, 0), pf::Vec2(0, 1), pf::Vec2(-0.6f, -0.8f)}) {
        const auto hit = physics.Raycast(world.sceneStage(), {20, 25.5f}, direction, 3);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, 0.92f, 0.12f) << "the cut edge lies where the stamp's alpha crosses half";
    }
}

} // namespace
} // namespace delvari::testing
