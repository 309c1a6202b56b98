#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

/// A value at each whole point of a rectangle, at least 2 x 2, that can be read between the points.
class Grid {
public:
    Grid(int width, int height) : _width(width), _height(height), _values(static_cast<size_t>(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    float& At(int x, int y) { return _values[static_cast<size_t>(y) * _width + x]; }
    float At(int x, int y) const { return _values[static_cast<size_t>(y) * _width + x]; }

    /// Outside the rectangle, the value at its nearest edge.
    float Sample(Vec2 point) const {
        const float x = std::clamp(point.x, 0.0f, static_cast<float>(_width) - 1.001f);
        const float y = std::clamp(point.y, 0.0f, static_cast<float>(_height) - 1.001f);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const float across = x - static_cast<float>(left);
        const float upper = At(left, top) + (At(left + 1, top) - At(left, top)) * across;
        const float lower = At(left, top + 1) + (At(left + 1, top + 1) - At(left, top + 1)) * across;
        return upper + (lower - upper) * (y - static_cast<float>(top));
    }

private:
    int _width;
    int _height;
    std::vector<float> _values;
};

}  // namespace tandix
