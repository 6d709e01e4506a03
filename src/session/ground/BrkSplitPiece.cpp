/*
 * Clones a destructible's object, gives the clone a body to fall with and moves its origin to the
 * part of the mask it keeps. Prepare relies on what Copy carried over: a body already present
 * keeps its mass, motion and timer. The splitter calls Centre once the piece has its source's mask
 * geometry and before its mask is cut down, as the rectangle counts in the source's pixels.
 */
#include "session/ground/BrkSplitPiece.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkEdgeCollider.h"
#include "session/ground/BrkPolygonCollider.h"
#include "session/ground/BrkSplitter.h"
#include "session/ground/DestructionTimer.h"

namespace delvari {
namespace {

template <class T> void CopyBuilder(const pf::Object& from, pf::Object& to) {
    if (const auto* builder = from.Get<T>()) {
        auto& copy = to.Add<T>();
        copy.CopySettings(*builder);
        // A builder's own field goes along here; if constexpr drops the line for a type that lacks
        // the member.
        if constexpr (std::is_same_v<T, BrkPolygonCollider>) copy.straighten = builder->straighten;
        if constexpr (std::is_same_v<T, BrkEdgeCollider>) copy.optimize = builder->optimize;
    }
}

void CopyBody(const pf::Object& from, pf::Object& to) {
    const auto* body = from.Get<pf::Rigidbody>();
    if (!body) return;
    auto& copy = to.Add<pf::Rigidbody>(body->bodyType());
    copy.SetMass(body->mass());
    copy.SetVelocity(body->velocity());
    copy.SetAngularVelocity(body->angularVelocity());
    // A piece of a falling piece inherits the time left, so breaking again does not restart the
    // countdown.
    if (const auto* timer = from.Get<DestructionTimer>())
        to.Add<DestructionTimer>().timeRemaining = timer->timeRemaining;
}

} // namespace

BrkDestructible* BrkSplitPiece::Copy(BrkDestructible& source) {
    const pf::Object& from = source.object();
    pf::World& world = source.world();
    BrkDestructible* piece = nullptr;
    world.Build([&] {
        pf::Object& to = world.Create(from.name, from.parent());
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        to.layer = from.layer;
        to.SetTag(from.tag());
        CopyBody(from, to);
        if (auto* look = dynamic_cast<const BrkDestructibleRenderer*>(&source)) {
            auto& copy = to.Add<BrkDestructibleRenderer>();
            copy.CopyLook(*look);
            piece = &copy;
        } else {
            piece = &to.Add<BrkDestructible>();
        }
        CopyBuilder<BrkPolygonCollider>(from, to);
        CopyBuilder<BrkEdgeCollider>(from, to);
        if (const auto* splitter = from.Get<BrkSplitter>()) to.Add<BrkSplitter>().feather = splitter->feather;
    });
    return piece;
}

void BrkSplitPiece::Prepare(BrkDestructible& piece, const BrkDestructible& source) {
    pf::Object& object = piece.object();
    if (!object.Get<pf::Rigidbody>()) {
        object.Add<pf::Rigidbody>(pf::BodyType::Dynamic).SetMass(mass);
        object.Add<DestructionTimer>();
        object.SetTag(tag);
    }
    object.name = name;
    object.SetParent(source.object().parent(), false);
    object.interpolate = true;
    // A negative layer number leaves the piece on the layer copied from its source.
    if (const auto* physics = pf::Physics::Of(piece.world()))
        if (const int splitLayer = physics->LayerFromName(layer); splitLayer >= 0) object.layer = splitLayer;
}

void BrkSplitPiece::Centre(BrkDestructible& piece, const BrkRect& rect) {
    if (!piece.HasMask()) return;
    const pf::Vec2 pixel = piece.alphaScale / pf::Vec2(piece.alphaWidth, piece.alphaHeight);
    // With offset -5, scale 10 and 100 pixels across, columns 20 to 40 centre on -5 + 60 * 0.5 *
    // 0.1 = -2.
    const pf::Vec2 middle =
        piece.alphaOffset + pf::Vec2(rect.MinX + rect.MaxX, rect.MinY + rect.MaxY) * 0.5f * pixel;
    pf::Object& object = piece.object();
    // The middle is in the piece's own space, so it is turned and scaled into the parent's before
    // it shifts the origin. The offset then gives the same amount back, -5 becoming -3, or the
    // mask would jump.
    object.localPosition += pf::Vec3(object.LocalAffine().ApplyVector(middle), 0);
    piece.alphaOffset -= middle;
}

} // namespace delvari
