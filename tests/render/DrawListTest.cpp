/*
 * Checks the vertices, indices and batches a DrawList builds, with no window needed. Drawing calls
 * append geometry in call order, and the last batch grows as long as texture, material, clip and
 * mask stay the same; a change in one of them starts a new batch. The tests make a few calls and
 * then read the lists back, so the expected numbers follow from the order of the calls.
 */
#include "platform/render/Draw.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

TEST(PackColor, PutsRedInTheLowestByteAndRoundsChannels) {
    struct Case {
        Color color;
        std::uint32_t packed;
    };
    // The packed value reads as alpha, blue, green, red from the high byte down. Channels are
    // rounded, not cut: 0.5 * 255 = 127.5 becomes 0x80, 0.25 gives 63.75 and 0x40, 0.75 gives
    // 191.25 and 0xbf.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0xff0000ff},
        {{0, 0, 1, 0}, 0x00ff0000},
        {{0.5f, 0.25f, 0.75f, 1}, 0xffbf4080},
        {{2, -1, 0, 1}, 0xff0000ff}, // out of range clamps
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackColor(c.color), c.packed);
}

// Covers half the page in u and in v with 10 by 10 art units, so one art unit is 0.05 of uv in the
// tests below.
Sprite OnPage(std::uint32_t page) {
    Sprite s;
    s.atlas = page;
    s.uvMin = {0.25f, 0.5f};
    s.uvMax = {0.75f, 1.0f};
    s.size = {10, 10};
    return s;
}

TEST(DrawList, MergesRunsOfOneTextureMaterialClipAndMask) {
    DrawList list;
    const Sprite a = OnPage(0), b = OnPage(1);
    const Affine here;
    list.Quad(a, here, {0, 0}, {1, 1}, {});
    list.Quad(a, here, {1, 0}, {2, 1}, {}); // merges
    list.Quad(b, here, {0, 0}, {1, 1}, {}); // other page
    list.Quad(b, here, {0, 0}, {1, 1}, {}, Material::Additive);
    list.PushClip({0, 0}, {5, 5});
    list.Quad(b, here, {0, 0}, {1, 1}, {}, Material::Additive); // clipped
    list.PopClip();
    list.SetMask(7);
    list.Quads(0, Material::Ground, 2);
    list.SetMask(8);
    list.Quads(0, Material::Ground, 1);
    // Page 0 with the Sprite material and no mask, so the quad of sprite a that follows joins this
    // batch. That makes the seventh batch 12 indices long.
    list.Quads(0, Material::Sprite, 1); // a mask does not follow other materials
    list.Quad(a, here, {0, 0}, {1, 1}, {});

    const auto& batches = list.batches();
    ASSERT_EQ(batches.size(), 7u);
    EXPECT_EQ(batches[0].indexCount, 12u);
    EXPECT_EQ(batches[1].texture, 1u);
    EXPECT_EQ(batches[2].material, Material::Additive);
    EXPECT_EQ(batches[3].clip, 0);
    EXPECT_EQ(batches[4].maskTexture, 7u);
    EXPECT_EQ(batches[4].indexCount, 12u);
    EXPECT_EQ(batches[5].maskTexture, 8u);
    EXPECT_EQ(batches[6].maskTexture, 0u);
    EXPECT_EQ(batches[6].indexCount, 12u);
    std::uint32_t next = 0;
    for (const auto& batch : batches) {
        // Batches must follow one another in the index list without gap or overlap, and together
        // cover all of it.
        EXPECT_EQ(batch.firstIndex, next);
        next += batch.indexCount;
    }
    EXPECT_EQ(next, list.indices().size());
}

TEST(DrawList, AddOffsetsIndicesByTheVerticesBeforeIt) {
    DrawList list;
    const Vertex tri[3] = {};
    const std::uint16_t order[3] = {0, 1, 2};
    list.Add(3, Material::Sprite, tri, order);
    list.Add(3, Material::Sprite, tri, order);
    ASSERT_EQ(list.batches().size(), 1u);
    // Both calls pass 0, 1, 2, counted from their own first vertex. Three vertices are already
    // there at the second call, so its indices become 3, 4, 5; without the shift the merged batch
    // would draw the first triangle twice.
    EXPECT_EQ(list.indices(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    list.Clear();
    EXPECT_TRUE(list.batches().empty());
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawList, QuadMapsThePictureUprightThroughItsPlacement) {
    DrawList list;
    // Scale comes first, then the turn, then the move: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 22).
    list.Quad(OnPage(0), Affine::Make({10, 20, 0}, 90, {2, 2}), {0, 0}, {1, 1}, {});
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    // Lower left of the rectangle takes the picture's bottom left: v grows downwards in a page.
    EXPECT_EQ(v[0].uv, Vec2(0.25f, 1.0f));
    EXPECT_EQ(v[2].uv, Vec2(0.75f, 0.5f));
    // Turned a quarter and doubled: local (1, 0) lands two units up.
    EXPECT_NEAR(v[1].position.x, 10, 1e-5);
    EXPECT_NEAR(v[1].position.y, 22, 1e-5);
}

TEST(DrawList, NineSliceKeepsBordersAndShrinksThemWhenTooWide) {
    Sprite s = OnPage(0);
    s.border = {2, 1, 3, 4}; // left, bottom, right, top
    DrawList list;
    list.NineSlice(s, Affine{}, {0, 0}, {20, 20}, {}, 1.0f);
    // Nine quads of four vertices, in rows from the bottom left. Quad 4 is the centre, so its
    // corners start at vertex 16, and vertex 18 is its upper right at (20 - 3, 20 - 4).
    ASSERT_EQ(list.vertices().size(), 36u);
    const auto& centre = list.vertices()[std::size_t{4} * 4]; // middle quad, lower left
    EXPECT_EQ(centre.position, Vec2(2, 1));
    EXPECT_EQ(list.vertices()[4 * 4 + 2].position, Vec2(17, 16));
    // uv: 2 of 10 art units along a span of 0.5
    EXPECT_NEAR(centre.uv.x, 0.25f + 0.1f, 1e-6);
    EXPECT_NEAR(centre.uv.y, 1.0f - 0.05f, 1e-6);

    list.Clear();
    // The borders are scaled by 2.5 / 5, so left becomes 1 and right 1.5. They meet at x = 1 and
    // the centre quad has no width, though its vertices are still in the list.
    list.NineSlice(s, Affine{}, {0, 0}, {2.5f, 20}, {}, 1.0f); // left + right = 5 > 2.5
    EXPECT_NEAR(list.vertices()[16].position.x, 1.0f, 1e-6);
    EXPECT_NEAR(list.vertices()[18].position.x, 1.0f, 1e-6);
}

TEST(DrawList, NestedClipsIntersect) {
    DrawList list;
    list.PushClip({0, 0}, {10, 10});
    list.PushClip({5, -5}, {20, 8});
    list.Quads(0, Material::Sprite, 1);
    list.PopClip();
    list.Quads(0, Material::Sprite, 1);
    ASSERT_EQ(list.batches().size(), 2u);
    // The inner clip is the overlap of both: x from 5 to 10 and y from 0 to 8. After the pop the
    // batch refers to entry 0 again, the outer clip.
    const auto& inner = list.clips()[static_cast<std::size_t>(list.batches()[0].clip)];
    EXPECT_EQ(inner.min, Vec2(5, 0));
    EXPECT_EQ(inner.max, Vec2(10, 8));
    EXPECT_EQ(list.batches()[1].clip, 0);
}

} // namespace
} // namespace pf
