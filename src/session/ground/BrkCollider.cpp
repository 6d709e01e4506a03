/*
 * Keeps a grid of cells over the rock's mask and has a subclass trace each cell into colliders on
 * a child object. The rock's two events drive it: a rebuilt mask goes through Resize, which lays
 * out the grid and tells whether the old cells still fit, while a modified rectangle retraces just
 * the cells it touches. Both paths end in Remember, whose copy of the alphas lets the next full
 * rebuild skip unchanged cells. Disabling drops colliders, cells and copy together, and enabling
 * traces them afresh.
 */
#include "session/ground/BrkCollider.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace delvari {
namespace {

/// The cells whose squares a pixel range touches: a pixel is a corner of the squares on both sides.
std::pair<int, int> CellSpan(int min, int max, int cellPixels, int cells) {
    // The maximum is exclusive. With cells of 16, a change to pixel 16 alone (16 to 17) gives 15 /
    // 16 = 0 and 16 / 16 = 1, so both neighbouring cells are traced.
    const int first = std::max(min - 1, 0) / cellPixels, last = std::max(max - 1, 0) / cellPixels;
    return {std::clamp(first, 0, cells - 1), std::clamp(last, 0, cells - 1)};
}

} // namespace

void BrkCollider::Awake() {
    destructible_ = object().Get<BrkDestructible>();
    // The traced colliders replace whatever the object carried.
    for (auto* collider : object().GetAll<pf::Collider>())
        world().Destroy(collider);
    // Without rock on its object there is nothing to trace: it stays without colliders, and says so.
    if (!destructible_) {
        log().Error("{} has colliders to trace but no rock", object().name);
        return;
    }
    // The handlers stay subscribed, so each checks that this component still exists and is
    // enabled. Changes skipped while disabled are not lost, since OnEnable traces from the current
    // mask.
    const pf::Ref<BrkCollider> self(this);
    destructible_->OnRebuilt.Add([self] {
        if (self && self->isActiveAndEnabled()) self->Rebuild();
    });
    destructible_->OnModified.Add([self](const BrkRect& changed) {
        if (self && self->isActiveAndEnabled()) self->Rebuild(changed);
    });
    // Rock that was ready before the handlers were added is traced here, without waiting for
    // another event.
    if (destructible_->ready) Rebuild();
}

void BrkCollider::OnEnable() {
    if (destructible_ && destructible_->ready && cells_.empty()) Rebuild();
}

void BrkCollider::OnDisable() {
    // Rock out of play (a chunk far behind) keeps its mask, from which it is traced again when it returns.
    for (Cell& cell : cells_)
        KeepColliders(cell, 0);
    // The empty list is what makes OnEnable trace again, and the zero counts below turn a partial
    // rebuild into a full one. The swap gives back the copy's memory, which a plain clear would
    // keep.
    cells_.clear();
    std::vector<std::uint8_t>().swap(traced_);
    cellsX_ = cellsY_ = 0;
}

void BrkCollider::Update() {
    // If the child is gone, PlaceChild makes a new one and reports false, so every cell is traced
    // again.
    if (!child) Rebuild();
}

void BrkCollider::Rebuild() {
    if (!destructible_) return;
    // A mask replaced by one of the same size (a split's remainder) leaves most cells as they were.
    const bool sameGrid = Resize();
    for (int y = 0; y < cellsY_; ++y)
        for (int x = 0; x < cellsX_; ++x)
            if (!sameGrid || Changed(SquaresOf(x, y))) Trace(x, y);
    Remember();
}

void BrkCollider::Rebuild(const BrkRect& changed) {
    if (!destructible_ || changed.Empty()) return;
    // Without a child or a grid there is nothing to update in part; this also keeps CellSpan from
    // clamping to a range of no cells.
    if (!child || cellsX_ == 0) return Rebuild();
    const auto [x0, x1] = CellSpan(changed.MinX, changed.MaxX, CellPixels(), cellsX_);
    const auto [y0, y1] = CellSpan(changed.MinY, changed.MaxY, CellPixels(), cellsY_);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Trace(x, y);
    Remember();
}

// Call it only when Resize returned true: it reads the copy with the mask's own indices, so both
// must have the same size.
bool BrkCollider::Changed(const BrkRect& squares) const {
    const BrkDestructible& d = *destructible_;
    // A square reaches one pixel up and to the right of its lower left.
    const int x0 = std::max(squares.MinX, 0), x1 = std::min(squares.MaxX + 1, d.alphaWidth);
    for (int y = std::max(squares.MinY, 0); y < std::min(squares.MaxY + 1, d.alphaHeight); ++y)
        for (int x = x0; x < x1; ++x)
            if (traced_[d.Index(x, y)] != d.alphaData[d.Index(x, y)].a) return true;
    return false;
}

void BrkCollider::Remember() {
    const auto& data = destructible_->alphaData;
    traced_.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i)
        traced_[i] = data[i].a;
}

// Cell counts round up: a mask 40 pixels wide with cells of 16 gives (40 + 15) / 16 = 3, the last
// one covering 8 pixels. Cells beyond the new count must lose their colliders before the list
// shrinks, or these would stay on the child with nothing tracking them.
bool BrkCollider::Resize() {
    const int oldX = cellsX_, oldY = cellsY_;
    const bool placed = PlaceChild();
    const BrkDestructible& d = *destructible_;
    const bool hasMask = d.HasMask();
    cellsX_ = hasMask ? (d.alphaWidth + CellPixels() - 1) / CellPixels() : 0;
    cellsY_ = hasMask ? (d.alphaHeight + CellPixels() - 1) / CellPixels() : 0;
    const std::size_t count = static_cast<std::size_t>(cellsX_) * cellsY_;
    for (std::size_t i = count; i < cells_.size(); ++i)
        KeepColliders(cells_[i], 0);
    cells_.resize(count);
    return placed && oldX == cellsX_ && oldY == cellsY_ && traced_.size() == d.alphaData.size() && count > 0;
}

BrkRect BrkCollider::SquaresOf(int cellX, int cellY) const {
    const BrkDestructible& d = *destructible_;
    const int cell = CellPixels();
    // The first row and column of cells also trace the squares that reach out past the mask's edge.
    return BrkRect::Of(cellX == 0 ? -1 : cellX * cell, std::min((cellX + 1) * cell, d.alphaWidth),
                       cellY == 0 ? -1 : cellY * cell, std::min((cellY + 1) * cell, d.alphaHeight));
}

void BrkCollider::Trace(int cellX, int cellY) {
    TraceCell(BrkSquares(*destructible_), SquaresOf(cellX, cellY),
              cells_[static_cast<std::size_t>(cellY) * cellsX_ + cellX]);
}

bool BrkCollider::PlaceChild() {
    const bool existed = static_cast<bool>(child);
    if (!child) child = &world().Create("Collider", &object());
    child->layer = object().layer;
    const BrkDestructible& d = *destructible_;
    if (!d.HasMask()) return false;
    const pf::Vec2 pixel = d.alphaScale / pf::Vec2(d.alphaWidth, d.alphaHeight);
    // The child's origin is the centre of the first pixel, and its scale turns trace units into
    // pixels. For 8 units over 64 pixels, a pixel is 0.125 wide and the origin lies 0.0625 in from
    // the offset.
    const pf::Vec3 position(d.alphaOffset + pixel * 0.5f, 0);
    const pf::Vec3 scale(pixel / BrkSquares::unit, 1);
    if (child->localPosition != position || child->localScale != scale) {
        child->localPosition = position;
        child->localScale = scale;
        for (auto* collider : Colliders())
            collider->Refresh();
        return false;
    }
    return existed;
}

pf::Collider& BrkCollider::Configure(pf::Collider& collider) {
    collider.SetDensity(density);
    collider.SetFriction(friction);
    collider.SetBounciness(bounciness);
    collider.SetTrigger(isTrigger);
    return collider;
}

// Slots below the count are left alone, even empty ones, which ColliderOf fills again on demand.
void BrkCollider::KeepColliders(Cell& cell, std::size_t count) {
    for (std::size_t i = count; i < cell.colliders.size(); ++i)
        if (auto* collider = cell.colliders[i].get()) {
            collider->SetEnabled(false);
            world().Destroy(collider);
        }
    if (cell.colliders.size() > count) cell.colliders.resize(count);
}

std::vector<pf::Collider*> BrkCollider::Colliders() const {
    std::vector<pf::Collider*> all;
    for (const Cell& cell : cells_)
        for (const auto& collider : cell.colliders)
            if (collider) all.push_back(collider.get());
    return all;
}

// Divides by one pixel's area, then multiplies by a pixel's area in trace space: 0.02 with pixels
// of 0.1 by 0.1 is 2 pixels, so 2 * unit * unit. The absolute value allows a mirrored scale, and
// the floor avoids dividing by zero.
float BrkCollider::TraceArea(float area) const {
    const BrkDestructible& d = *destructible_;
    const pf::Vec2 pixel = glm::abs(d.alphaScale / pf::Vec2(d.alphaWidth, d.alphaHeight));
    return area / std::max(pixel.x * pixel.y, 1e-12f) * BrkSquares::unit * BrkSquares::unit;
}

// Copies values only and leaves existing colliders as they are. A different cellSize needs a full
// Rebuild, since the grid is laid out in Resize.
void BrkCollider::CopySettings(const BrkCollider& other) {
    density = other.density;
    friction = other.friction;
    bounciness = other.bounciness;
    isTrigger = other.isTrigger;
    cellSize = other.cellSize;
}

} // namespace delvari
