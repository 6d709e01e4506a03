#include "session/ground/BrkSplitter.h"

#include "platform/core/World.h"
#include "session/ground/BrkSplitPiece.h"

#include <algorithm>
#include <limits>

namespace delvari {
namespace {

constexpr int edgeRows = 5; ///< A part that reaches this many rows at the top or bottom is ground.

void CollectLines(const BrkDestructible& d, std::vector<BrkSplitter::Line>& lines,
                  std::vector<int>& rowStart) {
    lines.clear();
    rowStart.assign(static_cast<std::size_t>(d.alphaHeight) + 1, 0);
    for (int y = 0; y < d.alphaHeight; ++y) {
        rowStart[y] = static_cast<int>(lines.size());
        for (int x = 0; x < d.alphaWidth;) {
            if (!d.Solid(x, y)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < d.alphaWidth && d.Solid(x, y))
                ++x;
            lines.push_back({y, start, x});
        }
    }
    rowStart[d.alphaHeight] = static_cast<int>(lines.size());
}

bool Overlap(const BrkSplitter::Line& a, const BrkSplitter::Line& b) {
    return a.MinX < b.MaxX && b.MinX < a.MaxX;
}

/// Floods from one line through the overlapping lines of the rows above and below.
BrkSplitter::Island Flood(int first, int index, std::vector<BrkSplitter::Line>& lines,
                          const std::vector<int>& rowStart) {
    BrkSplitter::Island island{lines[first].MinX, lines[first].Y, lines[first].MaxX, lines[first].Y + 1};
    std::vector<int> stack{first};
    lines[first].island = index;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const auto line = lines[i];
        island.Lines.push_back(i);
        island.Count += line.MaxX - line.MinX;
        island.MinX = std::min(island.MinX, line.MinX);
        island.MaxX = std::max(island.MaxX, line.MaxX);
        island.MinY = std::min(island.MinY, line.Y);
        island.MaxY = std::max(island.MaxY, line.Y + 1);
        for (int row : {line.Y - 1, line.Y + 1}) {
            if (row < 0 || row + 1 >= static_cast<int>(rowStart.size())) continue;
            for (int j = rowStart[row]; j < rowStart[row + 1]; ++j)
                if (lines[j].island < 0 && Overlap(lines[j], line)) {
                    lines[j].island = index;
                    stack.push_back(j);
                }
        }
    }
    return island;
}

} // namespace

std::vector<BrkSplitter::Island> BrkSplitter::Search(const BrkDestructible& d, std::vector<Line>& lines) {
    std::vector<int> rowStart;
    CollectLines(d, lines, rowStart);
    std::vector<Island> found;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].island < 0) found.push_back(Flood(i, static_cast<int>(found.size()), lines, rowStart));

    // Every part that reaches the top or bottom rows stays as one ground island, put first.
    Island ground;
    std::vector<Island> islands(1);
    for (auto& island : found) {
        island.isGround = d.alphaHeight - island.MaxY < edgeRows || island.MinY <= edgeRows - 1;
        if (!island.isGround) {
            islands.push_back(std::move(island));
            continue;
        }
        ground.MaxX = std::max(ground.MaxX, island.MaxX);
        ground.MaxY = std::max(ground.MaxY, island.MaxY);
        ground.Count += island.Count;
        ground.Lines.insert(ground.Lines.end(), island.Lines.begin(), island.Lines.end());
        ground.isGround = true;
    }
    islands[0] = std::move(ground);
    // Lines now name their island in the returned list.
    for (int k = 0; k < static_cast<int>(islands.size()); ++k)
        for (int line : islands[k].Lines)
            lines[line].island = k;
    return islands;
}

void BrkSplitter::Awake() {
    destructible_ = object().Get<BrkDestructible>();
    // Without rock on its object there is nothing to split, and it says so.
    if (!destructible_) {
        log().Error("{} has a splitter but no rock", object().name);
        return;
    }
    // A full rebuild (a restore, a split's own result) never splits: only changes do.
    destructible_->OnModified.Add([self = pf::Ref<BrkSplitter>(this)](const BrkRect&) {
        if (self && self->isActiveAndEnabled()) self->TrySplit();
    });
}

void BrkSplitter::TrySplit() {
    if (!destructible_ || !destructible_->HasMask()) return;
    auto islands = Search(*destructible_, lines_);
    if (islands.size() >= 2) Split(islands, lines_);
}

namespace {

/// For every pixel, the island of the nearest solid pixel (two sweeps over eight neighbours).
std::vector<int> NearestIsland(const BrkDestructible& d, const std::vector<BrkSplitter::Line>& lines) {
    const int w = d.alphaWidth, h = d.alphaHeight;
    // A cell keeps its squared distance beside the offset, so that each relaxation compares two ints.
    struct Cell {
        int dx = 0, dy = 0, island = -1, dist = std::numeric_limits<int>::max();
    };
    std::vector<Cell> field(static_cast<std::size_t>(w) * h);
    for (const auto& line : lines)
        for (int x = line.MinX; x < line.MaxX; ++x)
            field[static_cast<std::size_t>(line.Y) * w + x] = {0, 0, line.island, 0};
    auto relax = [&](Cell& c, int x, int y, int ox, int oy) {
        const int nx = x + ox, ny = y + oy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        const Cell& n = field[static_cast<std::size_t>(ny) * w + nx];
        if (n.island < 0) return;
        const int dx = n.dx - ox, dy = n.dy - oy, dist = dx * dx + dy * dy;
        if (dist < c.dist) c = {dx, dy, n.island, dist};
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Cell& c = field[static_cast<std::size_t>(y) * w + x];
            for (auto [ox, oy] : {std::pair{-1, 0}, {-1, -1}, {0, -1}, {1, -1}})
                relax(c, x, y, ox, oy);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            Cell& c = field[static_cast<std::size_t>(y) * w + x];
            for (auto [ox, oy] : {std::pair{1, 0}, {1, 1}, {0, 1}, {-1, 1}})
                relax(c, x, y, ox, oy);
        }
    std::vector<int> nearest(field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
        nearest[i] = field[i].island;
    return nearest;
}

BrkRect Feathered(const BrkSplitter::Island& island, int feather, int w, int h) {
    BrkRect r = BrkRect::Of(island.MinX, island.MaxX, island.MinY, island.MaxY);
    if (r.Width() > 0) r.MinX = std::max(0, r.MinX - feather), r.MaxX = std::min(w, r.MaxX + feather);
    if (r.Height() > 0) r.MinY = std::max(0, r.MinY - feather), r.MaxY = std::min(h, r.MaxY + feather);
    return r;
}

/// The pixels of `rect` that go with island `k`: those nearest to it, or with no feather its own lines.
std::vector<BrkPixel> IslandPixels(const BrkDestructible& d, const BrkRect& rect, int k, bool feathered,
                                   const std::vector<int>& nearest,
                                   const std::vector<BrkSplitter::Line>& lines,
                                   const BrkSplitter::Island& island) {
    std::vector<BrkPixel> buffer(static_cast<std::size_t>(rect.Width()) * rect.Height(),
                                 BrkPixel{255, 255, 255, 0});
    const auto put = [&](int x, int y) {
        buffer[static_cast<std::size_t>(y - rect.MinY) * rect.Width() + (x - rect.MinX)] =
            d.alphaData[d.Index(x, y)];
    };
    if (!feathered) {
        for (int line : island.Lines)
            for (int x = lines[line].MinX; x < lines[line].MaxX; ++x)
                put(x, lines[line].Y);
        return buffer;
    }
    for (int y = rect.MinY; y < rect.MaxY; ++y)
        for (int x = rect.MinX; x < rect.MaxX; ++x)
            if (nearest[d.Index(x, y)] == k) put(x, y);
    return buffer;
}

} // namespace

void BrkSplitter::Split(std::vector<Island>& islands, const std::vector<Line>& lines) {
    BrkDestructible& d = *destructible_;
    const bool feathered = feather >= 1;
    const std::vector<int> nearest = feathered ? NearestIsland(d, lines) : std::vector<int>{};
    d.SplitBegin();
    // The destructible itself keeps the ground island, which comes first: it is cut down last, so that
    // every piece is placed from its mask as it was.
    for (int k = static_cast<int>(islands.size()) - 1; k >= 0; --k) {
        BrkDestructible* target = d.SplitNext(k == 0);
        if (!target) continue;
        const BrkRect rect = Feathered(islands[k], feathered ? feather : 0, d.alphaWidth, d.alphaHeight);
        auto pixels = IslandPixels(d, rect, k, feathered, nearest, lines, islands[k]);
        if (target != &d) {
            target->TakeGeometryOf(d);
            BrkSplitPiece::Centre(*target, rect);
        }
        target->SubsetAlphaWith(std::move(pixels), rect, islands[k].Count);
    }
    d.SplitEnd();
}

} // namespace delvari
