#pragma once

#include <vector>

#include "economy/catalogue/looks/Grid.h"
#include "platform/render/Bitmap.h"

namespace tandix {

/// A picture's shape and how thick it becomes when blown up like a balloon. Lengths are in cells, with y down.
class Silhouette {
public:
    static constexpr int Cells = 128;  // across the picture
    using Loop = std::vector<Vec2>;

    explicit Silhouette(const Bitmap& picture);

    /// Closed and finely divided; holes have theirs too. Walking along one, the inside lies towards (dy, -dx).
    const std::vector<Loop>& Outlines() const { return _outlines; }
    float Area() const { return _area; }
    Vec2 Centroid() const { return _centroid; }
    /// Whether everything within `margin` of the point is inside, judged in eight directions.
    bool Contains(Vec2 point, float margin = 0) const;
    float HalfThicknessAt(Vec2 point) const;

private:
    void Blur();
    void DropSpecks();
    void Measure();
    void Inflate();
    void Trace();

    Grid _cover{Cells, Cells};  // above 0 inside
    Grid _swell{Cells, Cells};
    std::vector<Loop> _outlines;
    float _area = 0;
    Vec2 _centroid{0};
};

}  // namespace tandix
