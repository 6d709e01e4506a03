/*
 * Checks how outlines become solver shapes: first the splitting into convex pieces on its own,
 * then a PolygonCollider fed outlines that cannot make a shape. Bad outlines must yield no shapes
 * while good ones beside them still work, which a falling ball confirms at the end.
 */
#include "physics/Fixture.h"

#include <cmath>

using namespace pf;
using namespace pf::test;

namespace {

// Points run counterclockwise from (radius, 0), and the first is not repeated at the end.
Path RegularPolygon(int sides, float radius) {
    Path points;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

using PolygonColliderTest = PhysicsTest;

} // namespace

TEST(Polygons, ConvexPiecesCoverTheOutlineWithinTheSolversLimits) {
    const struct {
        const char* name;
        Path outline;
        std::size_t pieces;
    } cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
        {"clockwise square, closed by its first point", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},
        {"square with a point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"twelve sides, more than one shape takes", RegularPolygon(12, 1), 2},
        {"an L, concave", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
    };
    for (const auto& c : cases) {
        auto pieces = polygon::ConvexPieces(c.outline);
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        float area = 0;
        for (const Path& piece : pieces) {
            EXPECT_TRUE(polygon::Solid(piece)) << c.name;
            EXPECT_TRUE(polygon::IsConvex(piece)) << c.name;
            // Signed, so a piece wound clockwise would subtract, and a gap or an overlap would
            // shift the sum. The L must come to 2 + 1 = 3.
            area += polygon::SignedArea(piece);
        }
        // The clockwise square's own area is -1, hence the absolute value.
        EXPECT_NEAR(area, std::abs(polygon::SignedArea(c.outline)), 1e-4) << c.name << ": covered, once";
    }
}

TEST_F(PolygonColliderTest, DegenerateOutlinesAreDroppedNotAborting) {
    const struct {
        const char* name;
        Path outline;
        std::size_t shapes;
    } cases[] = {
        {"empty", {}, 0},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"one point over and over", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
        {"a sliver", {{0, 0}, {1, 0}, {0.5f, 0.0001f}}, 0},
        {"too small", {{0, 0}, {0.01f, 0}, {0, 0.01f}}, 0},
        {"a bow tie, crossing itself", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
        {"two corners run together", {{0, 0}, {1, 0}, {1.002f, 0.001f}, {0, 1}}, 1},
    };
    Object& ground = Make("ground");
    auto& rock = ground.Add<PolygonCollider>();
    for (const auto& c : cases) {
        // Replaces the shapes of the case before, so the count belongs to this outline alone.
        rock.SetPath(c.outline);
        EXPECT_EQ(rock.shapeCount(), c.shapes) << c.name;
    }

    const Path square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    rock.SetPaths({square, {{0, 0}, {1, 0}, {2, 0}}});
    EXPECT_EQ(rock.shapeCount(), 1u) << "the good outline stays";
    Object& grain = Make("grain");
    grain.localScale = {0.002f, 0.002f, 1}; // closer than the solver welds points
    // The same square that gives a shape at full size is now 0.002 on a side.
    auto& crumb = grain.Add<PolygonCollider>(std::vector<Path>{square});
    EXPECT_EQ(crumb.shapeCount(), 0u) << "a sliver once scaled";
    // Its underside starts at 0.9, below the square's top at 1, so it touches at once if the
    // outline that was kept is really in the simulation.
    Ball("ball", {0.5f, 1.4f});
    physics.SetGravity(world.sceneStage(), {0, -10});
    Steps(30);
    EXPECT_TRUE(Heard("ball hits ground"));
}
