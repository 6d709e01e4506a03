#pragma once
// The timing inside tweens and sequences, shared by the Tweens system and the handles.
#include "platform/animation/Tween.h"

#include <memory>
#include <vector>

namespace pf::detail {

/// Something that runs from a start to an end over time: one tween, or a sequence of them.
class TweenNode : public Tracked {
public:
    Ref<Object> owner;
    double delay = 0;
    double duration = 0; ///< Of one loop.
    int loops = 1;       ///< -1: forever.
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    bool killed = false;
    bool done = false;
    bool inSequence = false;
    double elapsed = 0; ///< Since it was made, delay included.

    bool Alive() const { return !killed && !done && owner; }
    /// Delay and every loop; a tween that loops forever counts one loop.
    double Span() const { return delay + duration * std::max(loops, 1); }

    /// Moves to `time` since it was made, passing through the loops on the way. Ends exactly on the end.
    void GoTo(double time);
    /// Jumps to the end (of the current loop, for one that loops forever) and completes.
    void Finish();
    /// Back to its first moment, keeping the start values it has read.
    void Rewind();

protected:
    /// Reads the start values, once, when the delay is over.
    virtual void Begin() {}
    /// Shows the moment `time` into loop number `loop`.
    virtual void Show(double time, int loop) = 0;
    /// Called when a loop is left for the next one.
    virtual void EndLoop(int /*loop*/) {}
    virtual void RewindPieces() {}
    /// The loop's progress through its curve, turned back on odd loops of a yoyo.
    float Eased(double time, int loop) const;

private:
    void Complete(int lastLoop);
    bool begun_ = false;
    int loop_ = 0;
};

/// A value read at the start and written each frame, from there to `to`.
template <class T> class ValueNode final : public TweenNode {
public:
    std::function<T()> read; ///< Null: `from` is fixed.
    std::function<void(T)> write;
    T from{}, to{};

protected:
    void Begin() override {
        if (read) from = read();
    }
    void Show(double time, int loop) override { write(Mix(from, to, Eased(time, loop))); }
};

/// Tweens, intervals and calls laid out on one timeline.
class SequenceNode final : public TweenNode {
public:
    void Place(double start, std::unique_ptr<TweenNode> node);
    void Place(double start, std::function<void()> call);
    void Wait(double seconds);
    double end = 0;       ///< Where the next Append goes.
    double lastStart = 0; ///< Where a Join goes.

protected:
    void Show(double time, int loop) override;
    void EndLoop(int loop) override;
    void RewindPieces() override;

private:
    struct Entry {
        double start;
        std::unique_ptr<TweenNode> node;
        std::function<void()> call;
        bool fired = false;
    };
    void Insert(Entry entry);
    std::vector<Entry> entries_; ///< In order of start; equal starts in the order they were added.
};

} // namespace pf::detail
