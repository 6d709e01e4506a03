/*
 * Checks when a touch on rock counts as a mining hit and what a counted hit changes. Most tests
 * hand the spawner a collision made by Touch instead of waiting for the physics, after setting the
 * accumulated turn and the cooldown themselves. A hit needs a turn above 50, a cooldown that has
 * run out, the head's collider and a rock layer inside the mask. The last two tests turn to the
 * repair notices and to the push of a blast.
 */
#include "PickaxeFixture.h"
#include "session/ground/BrkExplosion.h"
#include "session/stats/StatisticsHandler.h"

using namespace delvari;
using MiningHits = delvari::testing::PickaxePlay;

TEST_F(MiningHits, ATouchCountsOnlyPastTheThresholdAndOnlyWithTheHead) {
    auto& rock = Rock({3, 0}, {1, 1});
    // The core is the circle on the pickaxe's sprite; the head is the polygon on the mover's own
    // object.
    auto& core = *mover->pickaxeSprite->Get<pf::CircleCollider>();
    struct Case {
        float turned;
        bool withHead;
        int hits;
    };
    for (Case c : {Case{50.0f, true, 0}, Case{50.1f, true, 1}, Case{120, false, 0}}) {
        // A counted hit starts the cooldown and disables the head, so all of it is reset for each
        // case. Otherwise the core's touch could be refused because of the cooldown and prove
        // nothing about the collider.
        spawner->hitsCount = spawner->statHits = 0;
        spawner->cooldown = 0;
        spawner->cumulativeRotation = c.turned;
        Head().SetEnabled(true);
        spawner->OnCollision(Touch(c.withHead ? Head() : core, rock, {{3, 0.5f}}));
        EXPECT_EQ(spawner->hitsCount, c.hits)
            << c.turned << (c.withHead ? " with the head" : " with the core");
        EXPECT_EQ(spawner->statHits, c.hits);
        // A counted hit uses up the turn; a refused touch leaves it at 50 or 120 for a later one.
        EXPECT_EQ(spawner->cumulativeRotation, c.hits ? 0 : c.turned);
        EXPECT_EQ(core.enabled(), true) << "the core is never disabled";
    }
}

TEST_F(MiningHits, ACountedHitStopsTheTurnDisablesTheHeadAndPlacesOneHitBehindTheLastPoint) {
    auto& rock = Rock({3, 0}, {1, 1});
    Head().SetEnabled(true);
    spawner->cumulativeRotation = 60;
    spawner->OnCollision(Touch(Head(), rock, {{2.8f, 0.5f}, {3.2f, 0.5f}}));
    EXPECT_EQ(spawner->hitsCount, 1) << "several points make one hit";
    EXPECT_FALSE(Head().enabled());
    EXPECT_EQ(mover->r->angularVelocity(), 0);
    auto hits = game->world().FindAllWithTag("miningHit");
    ASSERT_EQ(hits.size(), 1u);
    // The last point, (3.2, 0.5), is the one used. Touch sets an upward normal, and the hit lies
    // 0.1 behind the surface, against that normal: 0.5 - 0.1 = 0.4.
    EXPECT_NEAR(hits[0]->position().x, 3.2f, 1e-5);
    EXPECT_NEAR(hits[0]->position().y, 0.4f, 1e-5);
    EXPECT_EQ(hits[0]->rotation(), 0);
}

TEST_F(MiningHits, TheCooldownHoldsBackTouchesWhileTheTurnKeepsAdding) {
    auto& rock = Rock({3, 0}, {1, 1});
    spawner->cumulativeRotation = 60;
    spawner->OnCollision(Touch(Head(), rock, {{3, 0.5f}}));
    // The statistics take the counted hits every frame.
    auto counted = [&] {
        // Adding both sides gives the right count whether or not a frame has moved the hits
        // across.
        return spawner->statHits + StatisticsHandler::Find(game->world())->stats_totalPickaxeHits;
    };
    ASSERT_EQ(counted(), 1);
    // These touches come 20 and 40 frames after the hit, and the last one below at 70. The head is
    // enabled again each time, so only the cooldown can refuse them.
    for (int touch = 0; touch < 2; ++touch) {
        spawner->cumulativeRotation += 80;
        Ok("step 20");
        Head().SetEnabled(true);
        spawner->OnCollision(Touch(Head(), rock, {{3, 0.5f}}));
    }
    EXPECT_EQ(counted(), 1) << "within a second of the hit";
    // Two additions of 80 survive the refused touches. The check is a lower bound because the
    // pickaxe may turn further while frames run.
    EXPECT_GE(spawner->cumulativeRotation, 160);
    Ok("step 30");
    spawner->OnCollision(Touch(Head(), rock, {{3, 0.5f}}));
    EXPECT_EQ(counted(), 2) << "the first touch after the cooldown";
}

TEST_F(MiningHits, EachHitFlipsTheSpinDirection) {
    auto& rock = Rock({3, 0}, {1, 1});
    std::vector<int> directions;
    for (int hit = 0; hit < 3; ++hit) {
        // Clears what would refuse the next hit: the cooldown, the used-up turn and the disabled
        // head.
        spawner->cooldown = 0;
        spawner->cumulativeRotation = 51;
        Head().SetEnabled(true);
        spawner->OnCollision(Touch(Head(), rock, {{3, 0.5f}}));
        directions.push_back(spawner->rotatingDirection);
    }
    EXPECT_EQ(directions, (std::vector<int>{-1, 1, -1}));
}

TEST_F(MiningHits, RockOutsideTheMaskCountsNothing) {
    const int other = 7;
    // Stops the test here if the mask ever takes in this layer, since the checks below would then
    // have no meaning.
    ASSERT_FALSE(spawner->mask.Contains(other));
    auto& rock = Rock({3, 0}, {1, 1}, other);
    spawner->cumulativeRotation = 90;
    spawner->OnCollision(Touch(Head(), rock, {{3, 0.5f}}));
    EXPECT_EQ(spawner->hitsCount, 0);
    // The turn is kept, as with any refused touch, and no hit object appears.
    EXPECT_EQ(spawner->cumulativeRotation, 90);
    EXPECT_EQ(HitObjects(), 0u);
}

TEST_F(MiningHits, HitsCostNoHealthButABrokenPickaxeAsksForRepair) {
    // The test's own objects take the place of the notice and the mark. The mark is left active,
    // so the first check shows that good health switches it off.
    auto& notice = game->world().Create("RepairNotice", mover->object().stage().root);
    auto& mark = game->world().Create("RepairMark", mover->object().stage().root);
    notice.SetActive(false);
    properties->repairNotification = &notice;
    properties->repairNeeded_dynamicBar = &mark;

    properties->health = 100;
    // The handler takes all 100 waiting hits in one frame and sets the counter to zero, with the
    // health unchanged.
    spawner->hitsCount = 100;
    Ok("step 1");
    EXPECT_EQ(properties->health, 100);
    EXPECT_EQ(spawner->hitsCount, 0);
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_FALSE(mark.activeSelf());

    properties->health = 0;
    spawner->hitsCount = 1;
    Ok("step 1");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_TRUE(mark.activeSelf());
    // Any health above zero is enough to clear the mark; a full repair is not needed.
    properties->health = 1;
    Ok("step 1");
    EXPECT_FALSE(mark.activeSelf());
}

TEST_F(MiningHits, TheBlastPushesLooseBodiesUpRightDownAndLeft) {
    auto& world = game->world();
    pf::Object* root = mover->object().stage().root;
    const pf::Vec2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const pf::Vec2 centre{-1.419f, 0.15f}; // in the open cavern of the home base, clear of the pickaxe
    std::vector<pf::Rigidbody*> pieces;
    for (pf::Vec2 d : directions) {
        auto& piece = world.Create("Piece", root);
        // Each piece is 0.45 from the centre with a radius of 0.15, so its near edge is 0.3 away
        // from the blast.
        piece.SetPosition({centre.x + d.x * 0.45f, centre.y + d.y * 0.45f, 0});
        piece.Add<pf::CircleCollider>(0.15f);
        auto& body = piece.Add<pf::Rigidbody>();
        // Without gravity the sideways speed checked below comes from the blast alone.
        body.SetGravityScale(0);
        pieces.push_back(&body);
    }
    // Position, Stamp and RaycastCount are set in the same Build call that creates the blast,
    // before a frame runs. Four rays are enough for four pieces a quarter turn apart.
    world.Build([&] {
        auto& blast = world.Create("Blast", root).Add<BrkExplosion>();
        blast.object().SetPosition({centre.x, centre.y, 0});
        blast.Stamp = false;
        blast.RaycastCount = 4;
    });
    Ok("step 4");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const pf::Vec2 v = pieces[i]->velocity();
        EXPECT_GT(glm::dot(v, directions[i]), 0.01f) << "piece " << i;
        // (y, -x) is the direction at right angles to the push: for (0, 1) it is (1, 0). Speed
        // along it would mean a push off the straight line.
        EXPECT_NEAR(glm::dot(v, {directions[i].y, -directions[i].x}), 0, 1e-4) << "piece " << i;
    }
}
