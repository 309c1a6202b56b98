/*
 * Turns a picture's alpha into a signed field on a square grid, where values above 0 are inside,
 * and derives outlines, area, centroid and thickness from it. The constructor does all the work,
 * and its order matters: each step reads the field as the steps before it left it, so anything
 * that changes the field has to come before measuring, inflating and tracing. The outermost cells
 * stay outside throughout, which lets the later steps look at neighbours without checking bounds.
 * Afterwards the queries only sample the finished grids.
 */
#include "economy/catalogue/looks/Silhouette.h"

#include <array>
#include <cmath>
#include <map>

namespace tandix {
namespace {

constexpr int Cells = Silhouette::Cells;
// Subtracted from the alpha so that the edge lies at 0. Before blurring, an alpha of 108 is just
// inside (0.424 - 0.42) and 107 is just outside.
constexpr float InsideAlpha = 0.42f;
constexpr float RimHalfThickness = 2.5f;

using Cell = glm::ivec2;

/// Cells joined side by side that are all inside or all outside.
struct Region {
    bool inside = false;
    std::vector<Cell> cells;
};

// A flood fill from each cell not yet seen, so every cell ends up in exactly one region. Cells
// that touch only at a corner are not joined.
std::vector<Region> FindRegions(const Grid& cover) {
    std::vector<Region> regions;
    std::vector<uint8_t> seen(size_t{Cells} * Cells);
    for (int start = 0; start < Cells * Cells; ++start) {
        if (seen[start]) continue;
        seen[start] = true;
        Region region{cover.At(start % Cells, start / Cells) > 0, {{start % Cells, start / Cells}}};
        const auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= Cells || y >= Cells || seen[y * Cells + x]) return;
            if ((cover.At(x, y) > 0) != region.inside) return;
            // Marked when listed, not when expanded, or a cell with two listed neighbours would be
            // added twice.
            seen[y * Cells + x] = true;
            region.cells.emplace_back(x, y);
        };
        // The list is also the queue and grows during the loop. Hence the index and the copied
        // cell: adding may move the storage.
        for (size_t i = 0; i < region.cells.size(); ++i) {
            const Cell cell = region.cells[i];
            visit(cell.x - 1, cell.y);
            visit(cell.x + 1, cell.y);
            visit(cell.x, cell.y - 1);
            visit(cell.x, cell.y + 1);
        }
        regions.push_back(std::move(region));
    }
    return regions;
}

/// Where an outline passes between two neighbouring cells, and the crossing that it goes to next.
struct Crossing {
    Vec2 point{0};
    // The side id of the next crossing, which is its key in the map.
    int next = 0;
};

/// Marching squares: links the crossings on the sides of the square whose top left corner is the cell.
void LinkCrossings(const Grid& cover, Cell cell, std::map<int, Crossing>& crossings) {
    const std::array<Cell, 4> corners{cell, cell + Cell(1, 0), cell + Cell(1, 1), cell + Cell(0, 1)};
    const auto value = [&](int corner) { return cover.At(corners[corner % 4].x, corners[corner % 4].y); };
    // Twice the side's middle, packed into one number, so both squares that share a side get the
    // same id. The side from (3, 5) to (4, 5) gives (7, 10), hence 10 * 256 + 7 = 2567.
    const auto sideId = [&](int side) {
        const Cell twiceMiddle = corners[side % 4] + corners[(side + 1) % 4];
        return twiceMiddle.y * Cells * 2 + twiceMiddle.x;
    };
    for (int side = 0; side < 4; ++side) {
        if (value(side) > 0 || value(side + 1) <= 0) continue;
        int exit = side + 1;
        while (value(exit + 1) > 0) ++exit;
        // Where the field reaches 0 between the two corners: -0.1 and 0.3 give 0.25. The divisor
        // is below 0, since the first value is at most 0 and the second above it.
        const float share = value(side) / (value(side) - value(side + 1));
        crossings[sideId(side)] = {glm::mix(Vec2(corners[side]), Vec2(corners[(side + 1) % 4]), share), sideId(exit)};
    }
}

}  // namespace

Silhouette::Silhouette(const Bitmap& picture) {
    // The outermost cells stay outside, so that every outline closes and every inside cell has four neighbours.
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            const bool border = x == 0 || y == 0 || x == Cells - 1 || y == Cells - 1;
            // Reads the one pixel at the cell's middle. In a picture 512 wide, cell 0 reads column
            // 2 and cell 127 column 510, so the index stays within the picture.
            const Color32 pixel =
                picture.At((2 * x + 1) * picture.Width() / (2 * Cells), (2 * y + 1) * picture.Height() / (2 * Cells));
            _cover.At(x, y) = (border ? 0 : static_cast<float>(pixel.a) / 255) - InsideAlpha;
        }
    }
    Blur();
    Blur();
    DropSpecks();
    Measure();
    Inflate();
    Trace();
}

// Samples the point itself and the two ends of four lines through it. A margin of 3 looks 3 cells
// along the axes and about 2.12 in both x and y along the diagonals.
bool Silhouette::Contains(Vec2 point, float margin) const {
    constexpr float Slant = 0.7071f;
    for (const Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(Slant, Slant), Vec2(Slant, -Slant)}) {
        if (_cover.Sample(point + way * margin) <= 0 || _cover.Sample(point - way * margin) <= 0) return false;
    }
    return _cover.Sample(point) > 0;
}

float Silhouette::HalfThicknessAt(Vec2 point) const {
    return RimHalfThickness + _swell.Sample(point);
}

// A 3 by 3 box average, done as rows and then columns. The outermost cells are left as they are,
// and the first pass starts from a copy so that the second finds them there too.
void Silhouette::Blur() {
    Grid across = _cover;
    for (int y = 1; y < Cells - 1; ++y) {
        for (int x = 1; x < Cells - 1; ++x) {
            across.At(x, y) = (_cover.At(x - 1, y) + _cover.At(x, y) + _cover.At(x + 1, y)) / 3;
        }
    }
    for (int y = 1; y < Cells - 1; ++y) {
        for (int x = 1; x < Cells - 1; ++x) {
            _cover.At(x, y) = (across.At(x, y - 1) + across.At(x, y) + across.At(x, y + 1)) / 3;
        }
    }
}

/// Loose crumbs would float beside the item, and pinholes would cost more triangles than they are worth.
void Silhouette::DropSpecks() {
    constexpr float SmallestPieceShare = 0.08f;  // of the largest piece
    constexpr float SmallestHole = 36;

    const std::vector<Region> regions = FindRegions(_cover);
    size_t largest = 0;
    for (const Region& region : regions) {
        if (region.inside) largest = std::max(largest, region.cells.size());
    }
    // With a largest piece of 5000 cells, pieces under 400 go. The region around the item holds at
    // least the 508 border cells, so it is never filled as a hole.
    for (const Region& region : regions) {
        const float smallest = region.inside ? static_cast<float>(largest) * SmallestPieceShare : SmallestHole;
        if (static_cast<float>(region.cells.size()) >= smallest) continue;
        for (const Cell cell : region.cells) _cover.At(cell.x, cell.y) = region.inside ? -InsideAlpha : InsideAlpha;
    }
}

void Silhouette::Measure() {
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            if (_cover.At(x, y) <= 0) continue;
            _area += 1;
            _centroid += Vec2(x, y);
        }
    }
    // With nothing inside, the divisor of 1 leaves the centroid at (0, 0).
    _centroid /= std::max(_area, 1.0f);
}

/// Solves Laplacian(u) = -4 inside with u = 0 outside. The root of u makes a disc a ball and a stroke a tube; wide
/// shapes are then flattened and thin ones fattened.
void Silhouette::Inflate() {
    constexpr int Sweeps = 60;
    // Has to stay below 2, or the sweeps would not converge.
    constexpr float OverRelaxation = 1.92f;

    // Cells of one colour have neighbours only of the other, so a half sweep never reads a value
    // that it changes itself. The pointers step to neighbours directly, which needs rows to lie
    // Cells floats apart and no border cell to be inside.
    std::array<std::vector<float*>, 2> chessboard;
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            if (_cover.At(x, y) > 0) chessboard[(x + y) % 2].push_back(&_swell.At(x, y));
        }
    }
    for (int half = 0; half < Sweeps * 2; ++half) {
        for (float* u : chessboard[half % 2]) {
            *u += OverRelaxation * ((u[-1] + u[1] + u[-Cells] + u[Cells]) * 0.25f + 1 - *u);
        }
    }

    // Starts at 1 so that an empty shape does not divide by 0 below.
    float peak = 1;
    for (const auto& squares : chessboard) {
        for (const float* u : squares) peak = std::max(peak, *u);
    }
    // A disc of radius 50 peaks near 2500 and gets 0.6; one of radius 10 peaks near 100 and gets
    // about 1.24.
    const float plumpness = std::clamp(0.6f * std::pow(50 / std::sqrt(peak), 0.45f), 0.54f, 1.25f);
    for (const auto& squares : chessboard) {
        // Over-relaxation can overshoot below 0, where the root would be NaN.
        for (float* u : squares) *u = plumpness * std::sqrt(std::max(*u, 0.0f));
    }
}

void Silhouette::Trace() {
    std::map<int, Crossing> crossings;
    for (int y = 0; y < Cells - 1; ++y) {
        for (int x = 0; x < Cells - 1; ++x) {
            const int inside = (_cover.At(x, y) > 0) + (_cover.At(x + 1, y) > 0) + (_cover.At(x, y + 1) > 0) +
                               (_cover.At(x + 1, y + 1) > 0);
            if (inside != 0 && inside != 4) LinkCrossings(_cover, {x, y}, crossings);
        }
    }
    // Each round follows one outline and erases what it takes. The outline ends when the next
    // crossing is its own erased start, so the first point is not repeated at the end.
    while (!crossings.empty()) {
        Loop& loop = _outlines.emplace_back();
        for (auto at = crossings.begin(); at != crossings.end();) {
            const Crossing crossing = at->second;
            loop.push_back(crossing.point);
            crossings.erase(at);
            at = crossings.find(crossing.next);
        }
    }
}

}  // namespace tandix
