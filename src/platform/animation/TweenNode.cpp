/*
 * Turns a node's elapsed time into the moment it shows. GoTo takes off the delay, finds the loop
 * and calls Show, or Complete once the last loop is over. A sequence is a node too: its Show hands
 * the time on to the GoTo of its pieces, so nested sequences work the same way one level down.
 */
#include "platform/animation/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace pf::detail {
namespace {

// Frame times add up with rounding errors; an end missed by less than this counts as reached.
constexpr double Slack = 1e-6;

} // namespace

float TweenNode::Eased(double time, int loop) const {
    float progress = duration > 0 ? static_cast<float>(time / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    return Evaluate(ease, progress);
}

void TweenNode::GoTo(double time) {
    elapsed = time;
    if (done || time < delay) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const double local = time - delay;
    // Handled before the division below. Even an endless tween completes at once here, since
    // max(-1, 1) - 1 gives loop 0.
    if (duration <= 0) return Complete(std::max(loops, 1) - 1);
    if (loops >= 0 && local + Slack >= duration * loops) return Complete(loops - 1);
    const int loop = static_cast<int>(std::floor(local / duration));
    // A long frame may pass several loops; ending them one by one lets a sequence make the calls
    // of each.
    while (loop_ < loop)
        EndLoop(loop_++);
    Show(local - loop * duration, loop);
}

void TweenNode::Complete(int lastLoop) {
    while (loop_ < lastLoop)
        EndLoop(loop_++);
    Show(duration, lastLoop);
    // Set before the call, so completing the same tween again from inside it does nothing.
    done = true;
    if (onComplete) onComplete();
}

void TweenNode::Finish() {
    if (done || killed) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    Complete(loops < 0 ? loop_ : loops - 1);
}

void TweenNode::Rewind() {
    elapsed = 0;
    done = false;
    loop_ = 0;
    RewindPieces();
    if (begun_) Show(0, 0);
}

// ---------------------------------------------------------------- sequences

void SequenceNode::Insert(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
    duration = std::max(duration, end);
}

void SequenceNode::Place(double start, std::unique_ptr<TweenNode> node) {
    node->inSequence = true;
    // A piece placed at 3 with a delay of 0.5 and two loops of 1 second moves the end to 5.5.
    end = std::max(end, start + node->Span());
    Insert({start, std::move(node), nullptr});
}

void SequenceNode::Place(double start, std::function<void()> call) {
    end = std::max(end, start);
    Insert({start, nullptr, std::move(call)});
}

void SequenceNode::Wait(double seconds) {
    end += seconds;
    duration = std::max(duration, end);
}

void SequenceNode::Show(double time, int) {
    for (std::size_t i = 0; i < entries_.size() && entries_[i].start <= time; ++i) {
        Entry& e = entries_[i];
        if (e.call) {
            if (e.fired) continue;
            e.fired = true;
            auto call = e.call; // the call may add to this sequence, moving its entries
            call();
        } else if (e.node->Alive()) {
            e.node->GoTo(time - e.start);
        }
    }
}

void SequenceNode::EndLoop(int loop) {
    // Plays what is left of the loop, so that late calls and end values are not skipped before the
    // rewind.
    Show(duration, loop);
    RewindPieces();
}

void SequenceNode::RewindPieces() {
    // Latest first, so that where pieces share a property the earliest one's start shows.
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
        e->fired = false;
        // Tests the parts of Alive() except `done`, because finished pieces must play again in the
        // next loop.
        if (e->node && !e->node->killed && e->node->owner) e->node->Rewind();
    }
}

} // namespace pf::detail
