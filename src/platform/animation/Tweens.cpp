/*
 * Owns and steps the world's tweens, and carries out what the handles ask for. New nodes wait in
 * born_ until OnAnimate moves them to running_, so a tween made by a callback during a step does
 * not disturb the list being walked. Killing only marks a node; the sweep at the end of a step
 * frees it. Adding a tween to a sequence takes it out of these lists, and from then on the
 * sequence owns it and passes it its time.
 */
#include "platform/animation/TweenNode.h"

#include <algorithm>

namespace pf {

using detail::TweenNode;

// ---------------------------------------------------------------- handles

void TweenHandle::Kill() {
    if (auto* node = node_.get()) node->killed = true;
}

void TweenHandle::Complete() {
    // Works at once, not at the next step: the end value is written and the completion call made
    // before this returns.
    if (auto* node = node_.get(); node && node->Alive()) node->Finish();
}

bool TweenHandle::IsActive() const {
    auto* node = node_.get();
    return node && node->Alive();
}

template <class Self> Self& TweenSettings<Self>::Delay(float seconds) {
    if (auto* node = node_.get()) node->delay = std::max(0.0f, seconds);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenSettings<Self>::OnComplete(std::function<void()> call) {
    if (TweenNode* node = node_.get()) node->onComplete = std::move(call);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenSettings<Self>::Loops(int count, LoopType type) {
    if (auto* node = node_.get()) {
        // Any negative count becomes -1, the one value for endless, and 0 becomes 1.
        node->loops = count < 0 ? -1 : std::max(count, 1);
        node->loopType = type;
    }
    return static_cast<Self&>(*this);
}

template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

Tween& Tween::Ease(pf::Ease ease) {
    if (auto* node = node_.get()) node->ease = ease;
    return *this;
}

// ---------------------------------------------------------------- the system

Tweens::Tweens() = default;
// Defined here, where TweenNode is a complete type; the header only declares it, and the
// unique_ptrs need the full type to delete their nodes.
Tweens::~Tweens() = default;

Tweens* Tweens::Of(Object& object) {
    auto* tweens = object.world().system<Tweens>();
    if (!tweens) object.world().log.Error("{} wants a tween but the world has no Tweens", object.name);
    return tweens;
}

TweenNode& Tweens::Adopt(Object& owner, std::unique_ptr<TweenNode> node, float seconds) {
    node->owner = &owner;
    node->duration = std::max(0.0f, seconds);
    born_.push_back(std::move(node));
    // The reference stays good when the lists grow or the node changes lists, since only the
    // pointer to it moves.
    return *born_.back();
}

std::unique_ptr<TweenNode> Tweens::Release(TweenNode& node) {
    for (auto* list : {&born_, &running_})
        for (auto& slot : *list)
            if (slot.get() == &node) return std::move(slot); // the empty slot goes at the next step
    return nullptr;
}

void Tweens::OnAnimate(World&, float dt) {
    for (auto& node : born_)
        if (node) running_.push_back(std::move(node));
    born_.clear();
    for (std::size_t i = 0; i < running_.size(); ++i) {
        TweenNode* node = running_[i].get();
        if (!node || !node->Alive()) continue;
        // Elapsed time is not advanced while suspended, so the tween later goes on from where it
        // stood.
        if (node->owner->stage().suspended()) continue;
        node->GoTo(node->elapsed + dt);
    }
    std::erase_if(running_, [](const auto& node) { return !node || !node->Alive(); });
    // A callback may have made a tween and put it into a sequence during this very step, which
    // leaves an empty slot here.
    std::erase_if(born_, [](const auto& node) { return !node; });
}

void Tweens::KillOwnedBy(const Object& owner) {
    for (auto* list : {&born_, &running_})
        for (auto& node : *list)
            if (node && node->owner == &owner) node->killed = true;
}

void Tweens::OnSceneUnloaded(World&) {
    running_.clear();
    born_.clear();
}

std::size_t Tweens::count() const {
    auto alive = [](const auto& node) { return node && node->Alive(); };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), alive) +
                                    std::count_if(born_.begin(), born_.end(), alive));
}

// ---------------------------------------------------------------- sequences

Sequence Sequence::Create(Object& owner) {
    Sequence sequence;
    if (auto* tweens = Tweens::Of(owner))
        sequence.node_ = &tweens->Adopt(owner, std::make_unique<detail::SequenceNode>(), 0);
    return sequence;
}

Sequence& Sequence::Place(At at, double time, const TweenHandle& piece) {
    auto* node = static_cast<detail::SequenceNode*>(node_.get());
    TweenNode* added = piece.node_.get();
    // A sequence is also a handle, so it could be passed to itself; it would then have to own
    // itself.
    if (!node || !node->Alive() || !added || added == node) return *this;
    auto* tweens = Tweens::Of(*node->owner);
    auto owned = added->inSequence || !tweens ? nullptr : tweens->Release(*added);
    if (!owned) {
        node->owner->world().log.Error("A tween can be a piece of one sequence only");
        return *this;
    }
    // Append a 2 second piece, then a 1 second one: the second starts at 2 and the end moves to 3.
    // A Join now starts at 2 as well.
    const double start = at == At::End ? node->end : at == At::LastStart ? node->lastStart : time;
    // Inserted and joined pieces leave this alone, so a later Join still goes with the last
    // appended piece.
    if (at == At::End) node->lastStart = start;
    node->Place(start, std::move(owned));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& piece) { return Place(At::End, 0, piece); }
Sequence& Sequence::Join(const TweenHandle& piece) { return Place(At::LastStart, 0, piece); }
Sequence& Sequence::Insert(float time, const TweenHandle& piece) { return Place(At::Time, time, piece); }

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves only the end: a Join after an interval starts with the piece before the pause.
    if (auto* node = static_cast<detail::SequenceNode*>(node_.get())) node->Wait(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    // A call takes no time, so a piece appended next has the same start and comes after it in the
    // timeline's order.
    if (auto* node = static_cast<detail::SequenceNode*>(node_.get())) node->Place(node->end, std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> call) {
    if (auto* node = static_cast<detail::SequenceNode*>(node_.get())) node->Place(time, std::move(call));
    return *this;
}

} // namespace pf
