/*
 * Grows a pixel rectangle by union from an unset state, which counts as empty and adds nothing to
 * another.
 */
#pragma once
#include <algorithm>

namespace delvari {

/// A rectangle of mask pixels, max exclusive.
struct BrkRect {
    int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool set = false;

    static BrkRect Of(int minX, int maxX, int minY, int maxY) { return {minX, maxX, minY, maxY, true}; }
    int Width() const { return MaxX - MinX; }
    int Height() const { return MaxY - MinY; }
    bool Empty() const { return !set || MaxX <= MinX || MaxY <= MinY; }
    void Add(const BrkRect& other) {
        if (!other.set) return;
        // An unset rectangle takes the other whole: a union with its zero defaults would stretch
        // 10..20 to 0..20.
        if (!set) {
            *this = other;
            return;
        }
        MinX = std::min(MinX, other.MinX);
        MinY = std::min(MinY, other.MinY);
        MaxX = std::max(MaxX, other.MaxX);
        MaxY = std::max(MaxY, other.MaxY);
    }
    void Clear() { *this = {}; }
};

} // namespace delvari
