/*
 * Turns a silhouette into a cushion-like mesh, and prepares pictures to be shown on one. Inflate
 * lays out a flat Pattern in the silhouette's cells, raises its points to front vertices by the
 * thickness there, mirrors them for the back and joins both sides with AddRim. Two index rules
 * hold this together: outline points come first in the pattern, and a front vertex's partner at
 * the back lies one pattern's length further on.
 */
#include "economy/catalogue/looks/Inflation.h"

#include <algorithm>
#include <cmath>

#include "economy/catalogue/looks/Silhouette.h"
#include "economy/catalogue/looks/Triangulation.h"

namespace tandix {
namespace {

using Loop = Silhouette::Loop;

constexpr float CellsPerUnit = 112;
constexpr float TypicalArea = 6500;  // cells
constexpr float ShoulderInset = 3;   // cells from the outline to the ring of points that rounds the edge

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// `to` may equal the loop's size, which stands for the first point again.
bool ChordFits(const Loop& loop, size_t from, size_t to, const InflationDetail& detail) {
    const Vec2 chord = loop[to % loop.size()] - loop[from];
    const float length = glm::length(chord);
    if (length > detail.spacing) return false;
    for (size_t i = from + 1; i < to; ++i) {
        // The cross product is the point's distance from the chord times the chord's length.
        // Multiplying the tolerance by that length avoids a division that would fail for a chord
        // of no length.
        if (std::abs(Cross(chord, loop[i] - loop[from])) > detail.tolerance * length) return false;
    }
    return true;
}

Loop Simplified(const Loop& loop, const InflationDetail& detail) {
    constexpr size_t FewestSteps = 3;
    Loop kept;
    for (size_t from = 0; from + 1 < loop.size();) {
        kept.push_back(loop[from]);
        // Moves on by at least three points whether or not that chord fits, then stretches as far
        // as one does. If none fits, a loop of ten points keeps 0, 3 and 6.
        size_t to = from + FewestSteps;
        while (to < loop.size() && ChordFits(loop, from, to + 1, detail)) ++to;
        from = to;
    }
    return kept;
}

/// The flat pattern of one side: outline points first, then those inside.
class Pattern {
public:
    // The order matters: each step keeps its distance from points placed earlier, and the outline
    // must come first for its indices to match `outwards`.
    Pattern(const Silhouette& silhouette, const InflationDetail& detail) {
        for (const Loop& outline : silhouette.Outlines()) AddOutline(Simplified(outline, detail));
        AddShoulder(silhouette, detail.spacing * 0.6f);
        AddInterior(silhouette, detail.spacing * 1.25f);
        for (const Triangle& triangle : Triangulate(points)) {
            // Triangulate is given points but no outlines, so its triangles may span holes and
            // notches. Those whose centre lies outside are dropped.
            if (Encloses((points[triangle[0]] + points[triangle[1]] + points[triangle[2]]) / 3.0f)) {
                triangles.push_back(triangle);
            }
        }
    }

    std::vector<Vec2> points;
    std::vector<Vec2> outwards;  // for each outline point
    std::vector<Triangle> triangles;

private:
    void AddOutline(const Loop& loop) {
        if (loop.size() < 3) return;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec2 next = loop[(i + 1) % loop.size()];
            const Vec2 along = next - loop[(i + loop.size() - 1) % loop.size()];
            // Recorded even if the point itself is dropped below, because Encloses needs every
            // loop to be closed.
            _sides.emplace_back(loop[i], next);
            if (!HasRoom(loop[i], 0.1f)) continue;
            points.push_back(loop[i]);
            // Perpendicular to the line between both neighbours. It points outwards as long as the
            // loop keeps the solid on its left, seen with y down.
            outwards.push_back(Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-3f));
        }
    }

    void AddShoulder(const Silhouette& silhouette, float gap) {
        for (size_t i = 0; i < outwards.size(); ++i) {
            const Vec2 point = points[i] - outwards[i] * ShoulderInset;
            // Compared with other shoulder points only. The outline is just 3 cells away and would
            // rule out nearly every place.
            if (silhouette.Contains(point, ShoulderInset * 0.6f) && HasRoom(point, gap, outwards.size())) {
                points.push_back(point);
            }
        }
    }

    /// Tries many places, so that narrow parts get a ridge too.
    void AddInterior(const Silhouette& silhouette, float spacing) {
        constexpr int Step = 3;
        const size_t firstInterior = points.size();
        for (int y = Step; y < Silhouette::Cells; y += Step) {
            for (int x = Step; x < Silhouette::Cells; x += Step) {
                const Vec2 point(x, y);
                if (!silhouette.Contains(point, ShoulderInset * 2) || !HasRoom(point, spacing, firstInterior)) continue;
                // Interior points keep the full spacing from each other but only half of it from
                // outline and shoulder. With FullDetail that is 12.5 and 6.25 cells.
                if (HasRoom(point, spacing * 0.5f)) points.push_back(point);
            }
        }
    }

    bool HasRoom(Vec2 point, float gap, size_t firstRival = 0) const {
        // Starts with the newest points, which tend to be the closest, so a crowded place is
        // usually rejected early.
        for (size_t i = points.size(); i-- > firstRival;) {
            const float x = points[i].x - point.x;
            const float y = points[i].y - point.y;
            if (x * x + y * y < gap * gap) return false;
        }
        return true;
    }

    // Counts the sides crossed to the right of the point over all loops together, so the outline
    // of a hole takes its area away.
    bool Encloses(Vec2 point) const {
        bool inside = false;
        for (const auto& [from, to] : _sides) {
            if ((from.y > point.y) == (to.y > point.y)) continue;
            if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        }
        return inside;
    }

    std::vector<std::pair<Vec2, Vec2>> _sides;
};

MeshVertex FrontVertex(const Silhouette& silhouette, const Pattern& pattern, size_t index, float scale) {
    const Vec2 point = pattern.points[index];
    const bool onOutline = index < pattern.outwards.size();
    const auto fall = [&](Vec2 step) {
        return (silhouette.HalfThicknessAt(point - step) - silhouette.HalfThicknessAt(point + step)) / 3;
    };
    // On the outline the normal leans a fixed 74 degrees or so outwards, which makes the edge look
    // round. Elsewhere it follows the drop in thickness per cell, measured across 3 cells.
    const Vec2 slope = onOutline ? pattern.outwards[index] * 3.5f : Vec2(fall({1.5f, 0}), fall({0, 1.5f}));
    const Vec2 offset = point - silhouette.Centroid();
    // Cells count y downwards and the mesh upwards, hence the sign. Half a cell is added to the uv
    // to hit the cell's middle.
    return {.position = Vec3(offset.x, -offset.y, -silhouette.HalfThicknessAt(point)) * scale,
            .normal = glm::normalize(Vec3(slope.x, -slope.y, -1)),
            .uv = (point + 0.5f) / static_cast<float>(Silhouette::Cells)};
}

/// Joins front and back along every edge that has a triangle on one side only, which closes the mesh whatever the
/// pattern is like.
void AddRim(MeshData& mesh, const std::vector<Triangle>& triangles, uint32_t back) {
    // One flag for each ordered pair of points, so memory grows with the square of their number.
    // Widening `back` first keeps the product from overflowing 32 bits.
    std::vector<bool> hasEdge(size_t{back} * back);
    for (const Triangle& triangle : triangles) {
        for (size_t i = 0; i < 3; ++i) hasEdge[triangle[i] * back + triangle[(i + 1) % 3]] = true;
    }
    for (const Triangle& triangle : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            const uint32_t from = triangle[i];
            const uint32_t to = triangle[(i + 1) % 3];
            // Neighbouring triangles run along a shared side in opposite directions, so finding
            // the reverse means the side is an inner one.
            if (hasEdge[to * back + from]) continue;
            mesh.indices.insert(mesh.indices.end(), {to, from, from + back, to, from + back, to + back});
        }
    }
}

}  // namespace

MeshData Inflate(const Silhouette& silhouette, const InflationDetail& detail) {
    const Pattern pattern(silhouette, detail);
    // Brings sizes closer together: half the typical area would give a factor of 1.23, capped at
    // 1.22. The lower limit of 1 avoids dividing by zero for an empty silhouette.
    const float evening = std::clamp(std::pow(TypicalArea / std::max(silhouette.Area(), 1.0f), 0.3f), 0.85f, 1.22f);
    const auto back = static_cast<uint32_t>(pattern.points.size());

    MeshData mesh;
    for (size_t i = 0; i < back; ++i)
        mesh.vertices.push_back(FrontVertex(silhouette, pattern, i, evening / CellsPerUnit));
    for (size_t i = 0; i < back; ++i) {
        MeshVertex mirrored = mesh.vertices[i];
        mirrored.position.z *= -1;
        mirrored.normal.z *= -1;
        mesh.vertices.push_back(mirrored);
    }
    for (const auto& [a, b, c] : pattern.triangles) {
        // The back triangle swaps its last two corners, since mirroring would otherwise leave it
        // facing inwards.
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a + back, c + back, b + back});
    }
    AddRim(mesh, pattern.triangles, back);
    return mesh;
}

// Spreads outwards from all solid pixels at once, so a clear pixel takes its colour from one that
// is fewest steps away. A picture without solid pixels stays clear.
void FloodColors(Bitmap& picture) {
    constexpr uint8_t SolidAlpha = 160;
    const std::span<Color32> pixels = picture.Pixels();
    const auto width = static_cast<size_t>(picture.Width());

    std::vector<size_t> queue;
    queue.reserve(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i].a = pixels[i].a >= SolidAlpha ? 255 : 0;
        if (pixels[i].a != 0) queue.push_back(i);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const size_t from = queue[next];
        for (const size_t to : {from - 1, from + 1, from - width, from + width}) {
            if (to >= pixels.size() || pixels[to].a != 0) continue;  // below 0 wraps around to a huge index
            // Copies the full alpha too, which marks the pixel as done. None is queued twice, so
            // the reserved space suffices.
            pixels[to] = pixels[from];
            queue.push_back(to);
        }
    }
}

}  // namespace tandix
