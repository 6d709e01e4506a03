#pragma once
#include "platform/core/Component.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/BrkSquares.h"

#include <vector>

namespace pf {
class Collider;
}

namespace delvari {

enum class BrkCellSize { Square8 = 8, Square16 = 16, Square32 = 32, Square64 = 64 };

/// Traces colliders from its destructible's mask, cell by cell, on a child object "Collider": all cells
/// when the whole mask was replaced, only the touched ones when a part of it changed.
class BrkCollider : public pf::Component {
public:
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;
    bool isTrigger = false;
    BrkCellSize cellSize = BrkCellSize::Square16;
    pf::Ref<pf::Object> child;

    void Rebuild();
    void Rebuild(const BrkRect& changed);
    /// The colliders made so far, cell by cell.
    std::vector<pf::Collider*> Colliders() const;
    /// Takes another builder's settings.
    void CopySettings(const BrkCollider& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// The colliders one cell keeps; they are reused by its next trace.
    struct Cell {
        std::vector<pf::Ref<pf::Collider>> colliders;
    };
    /// Traces the squares whose lower left lies in `squares` (pixel indices) into the cell.
    virtual void TraceCell(const BrkSquares& mask, const BrkRect& squares, Cell& cell) = 0;
    /// The cell's collider number `index`, made when missing, with the builder's settings.
    template <class T> T& ColliderOf(Cell& cell, std::size_t index);
    /// Drops the cell's colliders from number `count` on.
    void KeepColliders(Cell& cell, std::size_t count);
    int CellPixels() const { return static_cast<int>(cellSize); }
    /// The area of `area` world units squared, in trace space.
    float TraceArea(float area) const;

private:
    pf::Collider& Configure(pf::Collider& collider);
    /// Makes and places the child; false when it is new or has moved.
    bool PlaceChild();
    void Trace(int cellX, int cellY);
    BrkRect SquaresOf(int cellX, int cellY) const;
    /// Whether the alphas under the cell's squares differ from those it was last traced from.
    bool Changed(const BrkRect& squares) const;
    void Remember();
    bool Resize();

    pf::Ref<BrkDestructible> destructible_;
    std::vector<Cell> cells_;
    int cellsX_ = 0, cellsY_ = 0;
    std::vector<std::uint8_t> traced_; ///< The alphas the cells were traced from.
};

template <class T> T& BrkCollider::ColliderOf(Cell& cell, std::size_t index) {
    while (cell.colliders.size() <= index)
        cell.colliders.push_back(&Configure(child->Add<T>()));
    if (!cell.colliders[index]) cell.colliders[index] = &Configure(child->Add<T>());
    return static_cast<T&>(*cell.colliders[index]);
}

} // namespace delvari
