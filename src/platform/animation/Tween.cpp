/*
 * Builds tweens of an object's properties or of free values and hands them to the world's Tweens
 * system. A factory pairs a reader with a writer, puts both in a node and passes it through Start,
 * which returns a handle on the adopted node. Nothing is read from the object's property at that
 * point: the node's Begin does it once the delay is over, and Show then writes a mix of start and
 * target. Jumps use a node of their own because their height follows a second rhythm beside the
 * curve.
 */
#include "platform/animation/Tint.h"
#include "platform/animation/TweenNode.h"

#include <cmath>

namespace pf {
namespace {

using detail::ValueNode;

/// Hops along the way from the start to `to`: the way follows the tween's curve, the hops its plain time.
class JumpNode final : public detail::TweenNode {
public:
    Object* object = nullptr; ///< The owner itself, so it lives as long as this node runs.
    Vec3 from{0}, to{0};
    float power = 0;
    int jumps = 1;
    bool local = false;

protected:
    // Reads in the same space that Show writes in, so the first moment shown leaves the object
    // where it was.
    void Begin() override { from = local ? object->localPosition : object->position(); }
    void Show(double time, int loop) override {
        Vec3 p = Mix(from, to, Eased(time, loop));
        // With a duration of 2, 4 jumps and a time of 0.75, hops is 1.5: the second hop is half
        // done, hop is 0.5 and the object stands at its full rise of `power`. A duration of zero
        // counts as wholly played, which gives a whole number of hops and so a landing.
        const double hops = (duration > 0 ? time / duration : 1) * jumps;
        const auto hop = static_cast<float>(hops - std::floor(hops)); // 0 at every landing, exactly
        p.y += power * 4 * hop * (1 - hop);
        if (local)
            object->localPosition = p;
        else
            object->SetPosition(p);
    }
};

template <class T>
std::unique_ptr<detail::TweenNode> Make(std::function<T()> read, std::function<void(T)> write, T from, T to) {
    auto node = std::make_unique<ValueNode<T>>();
    node->read = std::move(read);
    node->write = std::move(write);
    node->from = from;
    node->to = to;
    return node;
}

/// A tween of one of the owner's own values; the owner outlives every step of it.
template <class T, class Read, class Write>
std::unique_ptr<detail::TweenNode> Own(Object& o, T to, Read read, Write write) {
    // The start passed here is only a placeholder; Begin replaces it with what `read` returns.
    return Make<T>([&o, read] { return read(o); }, [&o, write](T v) { write(o, v); }, to, to);
}

} // namespace

Tween Tween::Start(Object& owner, float seconds, std::unique_ptr<detail::TweenNode> node) {
    Tween tween;
    // Without a Tweens system the node is dropped here and the handle stays empty, so settings
    // chained onto it do nothing.
    if (auto* tweens = Tweens::Of(owner)) tween.node_ = &tweens->Adopt(owner, std::move(node), seconds);
    return tween;
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
    auto read = [](Object& o) { return o.position(); };
    auto write = [](Object& o, Vec3 v) { o.SetPosition(v); };
    return Start(object, seconds, Own(object, to, read, write));
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
    auto read = [](Object& o) { return o.localPosition; };
    auto write = [](Object& o, Vec3 v) { o.localPosition = v; };
    return Start(object, seconds, Own(object, to, read, write));
}

Tween Tween::Scale(Object& object, Vec3 to, float seconds) {
    auto read = [](Object& o) { return o.localScale; };
    auto write = [](Object& o, Vec3 v) { o.localScale = v; };
    return Start(object, seconds, Own(object, to, read, write));
}

Tween Tween::Scale(Object& object, float to, float seconds) {
    auto read = [](Object& o) { return Vec2(o.localScale); };
    // Takes z from the object at each write, so a change made to z while the tween runs is kept.
    auto write = [](Object& o, Vec2 v) { o.localScale = Vec3(v, o.localScale.z); };
    return Start(object, seconds, Own(object, Vec2(to), read, write));
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    // The angle is a plain number with no search for the shorter way: from 350 to 10 it runs down
    // through 180.
    auto read = [](Object& o) { return o.localRotation; };
    auto write = [](Object& o, float v) { o.localRotation = v; };
    return Start(object, seconds, Own(object, degrees, read, write));
}

namespace {

std::unique_ptr<JumpNode> MakeJump(Object& object, Vec3 to, float power, int jumps, bool local) {
    auto node = std::make_unique<JumpNode>();
    node->object = &object;
    node->to = to;
    node->power = power;
    // At least one hop: a count of 0 would keep the hop at zero and turn the jump into a flat
    // slide.
    node->jumps = std::max(jumps, 1);
    node->local = local;
    return node;
}

} // namespace

Tween Tween::Jump(Object& object, Vec3 to, float power, int jumps, float seconds) {
    return Start(object, seconds, MakeJump(object, to, power, jumps, false));
}

Tween Tween::JumpLocal(Object& object, Vec3 to, float power, int jumps, float seconds) {
    return Start(object, seconds, MakeJump(object, to, power, jumps, true));
}

Tween Tween::Fade(Object& object, float alpha, float seconds) {
    // The component is looked up once, here, and the closures keep copies of the result; a
    // coloured component added later is not picked up. With an empty tint the tween still runs its
    // full time and makes its completion call, but writes nothing.
    const Tint tint = Tint::Of(object);
    if (!tint) object.world().log.Warning("{} has no colour to fade", object.name);
    auto read = [tint] { return tint.Get().a; };
    auto write = [tint](float a) { tint.SetAlpha(a); };
    return Start(object, seconds, Make<float>(read, write, alpha, alpha));
}

Tween Tween::TintTo(Object& object, Color to, float seconds) {
    const Tint tint = Tint::Of(object);
    if (!tint) object.world().log.Warning("{} has no colour to tint", object.name);
    auto read = [tint] { return tint.Get(); };
    // Writes the whole colour, alpha included. If a Fade runs on the same object, the one stepped
    // later in a frame decides the alpha.
    auto write = [tint](Color c) { tint.Set(c); };
    return Start(object, seconds, Make<Color>(read, write, to, to));
}

template <class T>
Tween Tween::Value(Object& owner, T from, T to, float seconds,
                   std::type_identity_t<std::function<void(T)>> set) {
    return Start(owner, seconds, Make<T>(nullptr, std::move(set), from, to));
}

// The template's body is in this source file, so other files can link only against the types
// listed here. A new value type needs its own line.
template Tween Tween::Value(Object&, float, float, float, std::function<void(float)>);
template Tween Tween::Value(Object&, Vec2, Vec2, float, std::function<void(Vec2)>);
template Tween Tween::Value(Object&, Vec3, Vec3, float, std::function<void(Vec3)>);
template Tween Tween::Value(Object&, Color, Color, float, std::function<void(Color)>);

void Tween::KillAll(Object& owner) {
    // Asks for the system directly instead of through Tweens::Of, so a world without one is no
    // error here: there is simply nothing to kill.
    if (auto* tweens = owner.world().system<Tweens>()) tweens->KillOwnedBy(owner);
}

} // namespace pf
