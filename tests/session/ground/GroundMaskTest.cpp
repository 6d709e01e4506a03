/*
 * Checks the rock's alpha mask and what is derived from it: the change announcements, the pieces
 * split off, the colliders and the drawing's copy. Cuts write the mask at once, and the next Step
 * announces the change, splits and rebuilds, so the tests compare the state on either side of a
 * Step. The random tests use fixed seeds and repeat the same cuts on each run. Positions convert
 * at 10 pixels a unit, so a cut at (10, 5) is centred on pixel (100, 50).
 */
#include "GroundWorld.h"

#include "platform/render/MaskedGround.h"

#include "platform/core/Random.h"

#include <set>

namespace delvari::testing {
namespace {

using GroundMask = GroundWorld;

/// Every solid pixel of every destructible, in the grid of the chunk at the origin (pieces have not moved
/// yet).
std::multiset<std::pair<int, int>> SolidPixels(pf::World& world, const BrkDestructible& chunk) {
    // A multiset keeps duplicates, so a pixel that is solid in both the chunk and a piece shows up
    // as one too many.
    std::multiset<std::pair<int, int>> solid;
    const pf::Vec2 pixel = chunk.alphaScale / pf::Vec2(chunk.alphaWidth, chunk.alphaHeight);
    std::vector<const BrkDestructible*> all{&chunk};
    for (auto* piece : world.FindAllWithTag(BrkSplitPiece::tag))
        all.push_back(piece->Get<BrkDestructible>());
    for (const auto* d : all) {
        // A chunk that has fallen whole has no mask left and adds nothing.
        if (!d->HasMask()) continue;
        // Rounding takes out float error before the pixels are compared as integers. At 0.1 units
        // a pixel, a mask whose corner lies at (2, 3) has origin (20, 30), and its pixel (4, 5) is
        // entered as (24, 35).
        const glm::ivec2 origin(glm::round((pf::Vec2(d->object().position()) + d->alphaOffset) / pixel));
        for (int y = 0; y < d->alphaHeight; ++y)
            for (int x = 0; x < d->alphaWidth; ++x)
                if (d->Solid(x, y)) solid.insert({origin.x + x, origin.y + y});
    }
    return solid;
}

TEST_F(GroundMask, CutTakesTheStampStrengthFromThePixel) {
    struct Case {
        float alpha;
        int expected;
    };
    for (const Case c : {Case{1, 0}, Case{0.5f, 73}}) {
        // Starting from 200 instead of 255 shows both outcomes: a full stamp would take 255 and
        // stops at 0, a half one takes 127 and leaves 73.
        for (auto& p : chunk->alphaData)
            p.a = 200;
        Cut({10, 5}, 2, c.alpha);
        EXPECT_EQ(chunk->alphaData[chunk->Index(100, 50)].a, c.expected) << "stamp alpha " << c.alpha;
        // Pixel 140 lies 4 units from the centre of a stamp that reaches only 1 unit.
        EXPECT_EQ(chunk->alphaData[chunk->Index(140, 50)].a, 200) << "outside the stamp";
    }
}

TEST_F(GroundMask, ChangesOfAFrameAreAnnouncedOnceAfterItsHandlers) {
    std::vector<BrkRect> announced;
    chunk->OnModified.Add([&](const BrkRect& r) { announced.push_back(r); });
    Cut({5, 5}, 1);
    Cut({30, 5}, 1);
    EXPECT_TRUE(announced.empty()) << "stamps only write the mask";
    Step();
    ASSERT_EQ(announced.size(), 1u);
    // Both stamps must lie in the one rectangle: the first spans about pixels 45 to 55, the second
    // 295 to 305.
    EXPECT_LE(announced[0].MinX, 45);
    EXPECT_GE(announced[0].MaxX, 305);
    Step();
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(GroundMask, RandomCutsNeitherLoseNorDoubleASolidPixel) {
    pf::Random random(11);
    std::size_t pieces = 0;
    for (int frame = 0; frame < 40; ++frame) {
        for (int k = random.Range(1, 4); k > 0; --k) {
            const pf::Vec2 a(random.Range(1.0f, 45.0f), random.Range(0.5f, 10.5f));
            const pf::Vec2 b = a + pf::Vec2(random.Range(-8.0f, 8.0f), random.Range(-6.0f, 6.0f));
            CutLine(a, b, random.Range(0.5f, 2.0f));
        }
        // Taken after the cuts but before the Step, so the comparison sees only what splitting
        // does to the pixels, not what the stamps removed.
        const auto before = SolidPixels(world, *chunk);
        Step();
        const auto after = SolidPixels(world, *chunk);
        ASSERT_EQ(after.size(), before.size()) << "frame " << frame;
        // Equal sizes can still hide a pixel that moved, so the contents are compared as well.
        ASSERT_EQ(after, before) << "frame " << frame;
        // Pieces fall away before the next cut, so that the comparison stays in the chunk's grid.
        pieces += Pieces().size();
        for (auto* piece : Pieces())
            world.Destroy(piece);
        Step();
    }
    EXPECT_GT(pieces, 5u) << "the cuts should break pieces off";
}

/// Whether a point is inside one of the builder's colliders.
bool InsideCollider(const BrkCollider& builder, pf::Vec2 point) {
    for (auto* collider : builder.Colliders())
        if (collider->OverlapPoint(point)) return true;
    return false;
}

// True when the pixel and its eight neighbours are all solid or all empty. Neighbours outside the
// mask count as empty, so a solid pixel on the border is never uniform. This leaves out the pixels
// next to an outline, where collider and mask may differ by a fraction of a pixel.
bool UniformAround(const BrkDestructible& d, int x, int y) {
    const bool solid = d.Solid(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            const bool s = nx >= 0 && ny >= 0 && nx < d.alphaWidth && ny < d.alphaHeight && d.Solid(nx, ny);
            if (s != solid) return false;
        }
    return true;
}

TEST_F(GroundMask, CollidersAgreeWithTheMaskAfterPartialRebuilds) {
    pf::Random random(5);
    const auto& builder = *chunk->object().Get<BrkPolygonCollider>();
    // Holes apart from each other break nothing off, so every change is a partial rebuild.
    for (int frame = 0; frame < 25; ++frame) {
        // Columns are 1.75 apart and each may shift by 0.1, so neighbouring centres stay at least
        // 1.55 apart while two radii add up to 1.5 at most. Heights from 2 to 9 leave rock above
        // and below each hole. Widening either range could join holes and break off a piece.
        Cut({1.5f + 1.75f * frame + random.Range(-0.1f, 0.1f), random.Range(2.0f, 9.0f)},
            random.Range(0.6f, 1.5f));
        // At strength 0.7 the middle of this stamp keeps roughly 76 of 255, so the colliders also
        // face partly worn pixels.
        Cut({1.5f + 1.75f * frame, random.Range(2.0f, 9.0f)}, random.Range(0.3f, 0.6f), 0.7f);
        Step();
    }
    ASSERT_TRUE(Pieces().empty());
    int checked = 0;
    for (int y = 0; y < chunk->alphaHeight; y += 2)
        for (int x = 0; x < chunk->alphaWidth; x += 2) {
            if (!UniformAround(*chunk, x, y)) continue;
            // Off the pixel's centre, which is a corner of the traced squares.
            const pf::Vec2 point = chunk->PixelToLocal(pf::Vec2(x, y) + pf::Vec2(0.2f, 0.3f));
            ASSERT_EQ(InsideCollider(builder, point), chunk->Solid(x, y)) << "pixel " << x << ", " << y;
            ++checked;
        }
    // Every second pixel each way gives 230 x 55 = 12650 samples. The bound keeps the test from
    // passing because nearly all of them were skipped.
    EXPECT_GT(checked, 5000);
}

TEST_F(GroundMask, RockOutOfPlayLetsGoOfItsCopiesAndComesBackAsItWas) {
    Cut({10, 5}, 1.2f);
    Step();
    const auto& builder = *chunk->object().Get<BrkPolygonCollider>();
    const std::size_t colliders = builder.Colliders().size();
    // Copied by value, since the drawing's own pixels are dropped while the rock is inactive.
    const std::vector<std::uint32_t> drawn = chunk->ground()->mask().pixels();
    ASSERT_GT(colliders, 0u);

    chunk->object().SetActive(false);
    Step();
    EXPECT_TRUE(builder.Colliders().empty());
    EXPECT_EQ(chunk->ground()->mask().pixels().size(), 1u) << "the drawing's copy goes";
    EXPECT_EQ(chunk->alphaData.size(), static_cast<std::size_t>(chunk->alphaWidth) * chunk->alphaHeight)
        << "the rock keeps its own mask";

    chunk->object().SetActive(true);
    Step();
    EXPECT_EQ(builder.Colliders().size(), colliders);
    EXPECT_EQ(chunk->ground()->mask().pixels(), drawn);
    // The first point is the middle of the cut, the second untouched rock 20 units to its right.
    // Both are set off the pixel centre, where traced corners lie.
    const pf::Vec2 hole = chunk->PixelToLocal(pf::Vec2(100, 50) + pf::Vec2(0.2f, 0.3f));
    const pf::Vec2 rock = chunk->PixelToLocal(pf::Vec2(300, 50) + pf::Vec2(0.2f, 0.3f));
    EXPECT_FALSE(InsideCollider(builder, hole));
    EXPECT_TRUE(InsideCollider(builder, rock));
}

} // namespace
} // namespace delvari::testing
