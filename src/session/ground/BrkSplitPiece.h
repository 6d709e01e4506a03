#pragma once
#include "session/ground/BrkDestructible.h"

namespace delvari {

/// Broken-off ground: what a piece is made of, and how it falls.
struct BrkSplitPiece {
    static constexpr float mass = 0.04f;
    static constexpr const char* name = "Split Piece";
    static constexpr const char* tag = "SplitGround";
    static constexpr const char* layer = "SplitGroundLayer";

    /// A copy of the destructible's object, at its local place, with the same rock, collider builder,
    /// splitter, body and timer; its mask is left for the split to give.
    static BrkDestructible* Copy(BrkDestructible& source);
    /// Makes a fresh copy fall: a body and a timer unless it already has them, its name and its layer.
    static void Prepare(BrkDestructible& piece, const BrkDestructible& source);
    /// Moves the piece's origin to the middle of the part `rect` of its mask, which stays where it is: a
    /// body turns about a point near its shapes.
    static void Centre(BrkDestructible& piece, const BrkRect& rect);
};

} // namespace delvari
