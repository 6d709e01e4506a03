/*
 * Sizes its own rectangle where asked, then sets the anchors, size and position of each active
 * child that has a `RectTransform`. It runs again every late update, so positions given to those
 * children elsewhere do not last. Its own size has to be settled first, because centring reads it.
 */
#include "platform/ui/GridLayout.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace pf {

void GridLayout::Layout() {
    auto* own = object().Get<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (Object* child : object().children())
        if (auto* cell = child->Get<RectTransform>(); cell && child->activeSelf()) cells.push_back(cell);
    const int perRow = std::max(columns, 1);
    // Rounds up: 7 cells at 3 per row make 3 rows.
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    if (fitHeight)
        own->SetSize({own->Size().x, 2 * padding.y + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y});
    if (fitWidth) {
        const int used = std::min(static_cast<int>(cells.size()), perRow);
        own->SetSize({2 * padding.x + used * cellSize.x + std::max(used - 1, 0) * spacing.x, own->Size().y});
    }
    float left = padding.x;
    // Centres all the columns, filled or not, and ignores `padding.x`: three of 100 with gaps of
    // 10 in a width of 500 start at 90.
    if (centerColumns) left = (own->Size().x - (perRow * cellSize.x + (perRow - 1) * spacing.x)) / 2;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int column = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        Vec2 at(static_cast<float>(column), static_cast<float>(row));
        Vec2 corner(left + at.x * (cellSize.x + spacing.x), -(padding.y + at.y * (cellSize.y + spacing.y)));
        cell.SetAnchors(Vec2(0, 1), Vec2(0, 1));
        cell.sizeDelta = cellSize;
        // `corner` is the cell's top left, while the position is that of its pivot: a cell of 100
        // with a centred pivot moves 50 right and 50 down.
        cell.anchoredPosition = corner + Vec2(cellSize.x * cell.pivot.x, -cellSize.y * (1 - cell.pivot.y));
    }
}

} // namespace pf
