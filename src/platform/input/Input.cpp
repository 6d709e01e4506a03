/*
 * Queues finger events and key states as they arrive and turns them into one consistent picture
 * per frame. OnInput drops fingers that ended last frame, takes over the pending keys, then runs
 * each queued event through Apply. An event that Apply refuses goes back into the queue for the
 * next frame, so a finger passes through at most one landing or lift per frame. The queries read
 * only this settled state, never the queue.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace pf {

void Input::FingerDown(int id, Vec2 screen) { queued_.push_back({Event::Kind::Down, id, screen}); }
void Input::FingerMove(int id, Vec2 screen) { queued_.push_back({Event::Kind::Move, id, screen}); }
void Input::FingerUp(int id) { queued_.push_back({Event::Kind::Up, id, {}}); }
void Input::SetKey(Key key, bool down) { pendingKeys_[static_cast<int>(key)] = down; }

void Input::ReleaseAll() {
    // Fingers that landed since the last frame are lifted too, after they have been seen down.
    std::vector<int> down;
    for (const Touch& t : touches_)
        if (t.phase != Touch::Phase::Ended) down.push_back(t.id);
    // Replays the queue over the current touches to find who will still be down. With finger 1
    // held and Down 2, Up 1 queued, only 2 remains and gets an Up; finger 1 already has one.
    for (const Event& e : queued_) {
        if (e.kind == Event::Kind::Down) down.push_back(e.id);
        if (e.kind == Event::Kind::Up) std::erase(down, e.id);
    }
    std::sort(down.begin(), down.end());
    // A Down queued for a finger already held would list it twice; std::unique removes only
    // neighbours, hence the sort.
    down.erase(std::unique(down.begin(), down.end()), down.end());
    for (int id : down)
        FingerUp(id);
    pendingKeys_.fill(false);
}

bool Input::PointerHeld() const { return Primary() != nullptr || MovementKeyHeld(); }

Vec2 Input::PointerPosition() const {
    const Touch* primary = Primary();
    return primary ? primary->position : lastPointer_;
}

bool Input::MovementKeyHeld() const {
    return KeyHeld(Key::Up) || KeyHeld(Key::Down) || KeyHeld(Key::Left) || KeyHeld(Key::Right);
}

// Opposite keys cancel out: Left and Right together give x = 0.
Vec2 Input::KeyAxes() const {
    auto axis = [this](Key minus, Key plus) {
        return (KeyHeld(plus) ? 1.0f : 0.0f) - (KeyHeld(minus) ? 1.0f : 0.0f);
    };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

void Input::OnInput(World&) {
    ForgetEnded();
    keys_ = pendingKeys_;
    // Once one event of a finger waits for the next frame, the ones after it wait too, in order.
    std::vector<Event> later;
    // The exchange empties the queue first. Down, Up, Down of one finger takes three frames:
    // Began, then Ended, then Began again.
    for (const Event& event : std::exchange(queued_, {})) {
        bool waiting =
            std::any_of(later.begin(), later.end(), [&](const Event& e) { return e.id == event.id; });
        if (waiting || !Apply(event)) later.push_back(event);
    }
    queued_ = std::move(later);
    if (const Touch* primary = Primary()) lastPointer_ = primary->position;
}

void Input::ForgetEnded() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_)
        t.phase = Touch::Phase::Stationary;
}

bool Input::Apply(const Event& event) {
    Touch* touch = Find(event.id);
    switch (event.kind) {
    case Event::Kind::Down:
        // A finger lifted this frame lands again in the next one.
        if (touch && touch->phase == Touch::Phase::Ended) return false;
        // A repeated Down for a held finger counts as a move, which keeps its start and avoids a
        // second entry with the same id.
        if (touch) return Apply({Event::Kind::Move, event.id, event.position});
        touches_.push_back({event.id, event.position, event.position, Touch::Phase::Began});
        return true;
    case Event::Kind::Move:
        if (!touch || touch->phase == Touch::Phase::Ended) return true;
        // Began outlasts a move in the same frame, so the landing is still seen and a following Up
        // still waits.
        if (touch->phase != Touch::Phase::Began) touch->phase = Touch::Phase::Moved;
        touch->position = event.position;
        return true;
    case Event::Kind::Up:
        if (!touch) return true;
        // Every finger is seen down for at least one frame, so a quick tap still lands.
        if (touch->phase == Touch::Phase::Began) return false;
        touch->phase = Touch::Phase::Ended;
        return true;
    }
    return true;
}

Touch* Input::Find(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

// Touches stay in landing order, so when the first finger lifts, the next one held becomes primary
// in that same frame.
const Touch* Input::Primary() const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [](const Touch& t) { return t.phase != Touch::Phase::Ended; });
    return it == touches_.end() ? nullptr : &*it;
}

} // namespace pf
