#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// A colour that creeps in from the edges of its rectangle and leaves the middle clear.
class EdgeGlow : public Widget {
public:
    /// `depth` is in units.
    EdgeGlow(Color color, float depth) : _color(color), _depth(depth) {}

private:
    void Draw(Painter& painter) override;

    Color _color;
    float _depth;
};

}  // namespace tandix
