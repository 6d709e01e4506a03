/*
 * Builds sequences of tweens, pauses and callbacks and checks the order and time at which their
 * parts run. Append puts a part after what is there, Join starts one together with the part before
 * it, and InsertCallback takes a time of its own. Note turns each event into a line of text, so a
 * whole run can be compared with one list. Other tests cover loops, the death of owners and
 * targets, and a part offered to two sequences.
 */
#include "Fixture.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace pf;
using namespace animtest;

namespace {

struct SequenceTest : AnimationFixture {
    std::vector<std::string> log;
    /// Notes what happened and when, in stage time.
    std::function<void()> Note(std::string what) {
        // Reads the time when it is called, not when it is made. Hundredths are rounded, so 0.3 s
        // becomes "@30" despite small float errors, and a callback gets the time its frame ends
        // at.
        return [this, what = std::move(what)] {
            log.push_back(what + "@" + std::to_string(std::lround(world.sceneStage().time * 100)));
        };
    }
};

} // namespace

TEST_F(SequenceTest, PiecesRunInOrderWithIntervalsAndCallbacks) {
    auto& o = Make("Banner");
    // The move runs from 0 to 0.3 and the scale beside it to 0.5, so the longer one decides where
    // the interval begins. That ends at 0.7, and the last move fills 0.7 to 0.9.
    Sequence::Create(o)
        .AppendCallback(Note("begin"))
        .Append(Tween::MoveLocal(o, {1, 0, 0}, 0.3f).OnComplete(Note("moved")))
        .Join(Tween::Scale(o, 2.0f, 0.5f).OnComplete(Note("scaled")))
        .AppendInterval(0.2f)
        .AppendCallback(Note("paused"))
        .Append(Tween::MoveLocal(o, {1, 3, 0}, 0.2f).OnComplete(Note("lifted")))
        .InsertCallback(0.1f, Note("inserted"))
        .OnComplete(Note("done"));
    Frames(10, 0.1f);
    // The callback at 0 runs in the first frame, when stage time is already 0.1. It still comes
    // before the one inserted at 0.1.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@10", "inserted@10", "moved@30", "scaled@50", "paused@70",
                                             "lifted@90", "done@90"}));
    EXPECT_EQ(o.localPosition, Vec3(1, 3, 0)) << "the second move started where the first ended";
    EXPECT_EQ(o.localScale.x, 2.0f);
}

TEST_F(SequenceTest, AFrameThatJumpsOverSeveralPartsKeepsTheirOrder) {
    auto& o = Make("Bits");
    // All parts together last 0.07 s, less than the single frame of 0.1. Each move must still read
    // its start after the one before has written its end, or y would not stay at 2.
    Sequence::Create(o)
        .Append(Tween::MoveLocal(o, {1, 0, 0}, 0.02f).OnComplete(Note("a")))
        .AppendCallback(Note("b"))
        .Append(Tween::MoveLocal(o, {1, 2, 0}, 0.02f).OnComplete(Note("c")))
        .AppendInterval(0.01f)
        .Append(Tween::MoveLocal(o, {5, 2, 0}, 0.02f).OnComplete(Note("d")))
        .OnComplete(Note("done"));
    Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@10", "b@10", "c@10", "d@10", "done@10"}));
    EXPECT_EQ(o.localPosition, Vec3(5, 2, 0)) << "each piece began where the one before it ended";
}

TEST_F(SequenceTest, LoopingSequenceReplaysFromItsStart) {
    auto& o = Make("Pulse");
    int callbacks = 0, completions = 0;
    // One loop lasts 0.4 s and three last 1.2 s. The callback belongs to the loop and runs three
    // times; OnComplete belongs to the sequence and runs once.
    Sequence::Create(o)
        .Append(Tween::MoveLocal(o, {1, 0, 0}, 0.2f))
        .AppendCallback([&] { ++callbacks; })
        .Append(Tween::MoveLocal(o, {1, 1, 0}, 0.2f))
        .Loops(3)
        .OnComplete([&] { ++completions; });
    Frames(5, 0.1f); // 0.5 s: a tenth into the second loop's first move
    EXPECT_NEAR(o.localPosition.x, 0.5f, 1e-4f);
    // The second move had raised y to 1 in the first loop. It has not begun again yet, so the
    // restart itself must put y back.
    EXPECT_EQ(o.localPosition.y, 0.0f) << "the start of the loop shows again";
    Frames(10, 0.1f);
    EXPECT_EQ(o.localPosition, Vec3(1, 1, 0));
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, ARestartShowsTheStartBeforeTheFirstPartComesAgain) {
    auto& o = Make("Door");
    Sequence::Create(o)
        .AppendInterval(0.1f)
        .Append(Tween::MoveLocal(o, {1, 0, 0}, 0.2f))
        .Append(Tween::MoveLocal(o, {2, 0, 0}, 0.2f))
        .Loops(2);
    // At 0.45 s the pause and the first move have taken 0.3, and 0.15 of the second move's 0.2
    // leads from 1 to 1.75.
    Frames(9, 0.05f);
    EXPECT_NEAR(o.localPosition.x, 1.75f, 1e-4f);
    Frames(2, 0.05f); // in the second loop's opening pause
    // No move is running at 0.55 s, so waiting for the first one to write its start would leave x
    // at 2.
    EXPECT_EQ(o.localPosition.x, 0.0f);
    Frames(10, 0.05f);
    EXPECT_EQ(o.localPosition.x, 2.0f);
}

TEST_F(SequenceTest, ADelayedSequenceDiesWithItsOwnerAndItsPartsWithTheirs) {
    auto& owner = Make("Owner");
    auto& piece = Make("Piece");
    auto& other = Make("Other");
    bool done = false;
    auto sequence = Sequence::Create(owner)
                        .Append(Tween::MoveLocal(piece, {1, 0, 0}, 0.2f))
                        .Append(Tween::MoveLocal(other, {1, 0, 0}, 0.2f))
                        .OnComplete([&] { done = true; });
    // The first move now runs from 0.1 to 0.3 s and the second from 0.3 to 0.5. The piece is
    // destroyed at 0.2 s, in the middle of its move.
    sequence.Delay(0.1f);
    Frames(2, 0.1f);
    world.Destroy(&piece);
    Frames(4, 0.1f);
    EXPECT_EQ(other.localPosition.x, 1.0f) << "a piece losing its object leaves the rest running";
    EXPECT_TRUE(done);

    auto& owner2 = Make("Owner2");
    auto& target = Make("Target");
    Sequence::Create(owner2).Append(Tween::MoveLocal(target, {1, 0, 0}, 1));
    Frames(2, 0.1f);
    world.Destroy(&owner2);
    Frames(10, 0.1f);
    // Two frames before Destroy and the one at whose end the owner goes make 0.3 s of movement,
    // though the target itself lives on.
    EXPECT_NEAR(target.localPosition.x, 0.3f, 1e-4f) << "the sequence went with its owner";
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(SequenceTest, APartBelongsToOneSequence) {
    auto& o = Make("Twice");
    auto move = Tween::MoveLocal(o, {1, 0, 0}, 0.2f);
    auto first = Sequence::Create(o).Append(move);
    // The move already belongs to the first sequence, so this one logs an error and stays without
    // it.
    Sequence::Create(o).Append(move);
    EXPECT_EQ(world.log.Take().back().level, LogLevel::Error);
    EXPECT_EQ(tweens.count(), 2u) << "two sequences; the move runs inside the first only";
    Frames(3, 0.1f);
    EXPECT_EQ(o.localPosition.x, 1.0f);
    EXPECT_FALSE(first.IsActive());
}
