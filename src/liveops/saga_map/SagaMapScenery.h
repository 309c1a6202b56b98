#pragma once

#include <vector>

#include "platform/runtime/Math.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The meadow of the saga map, drawn under its stages: a sky at the top, rolling fields with a river winding through,
/// trees, flowers, a fence and the stepping stones of each walk from stage to stage. Walk points are measured from
/// the bottom middle of the map.
class SagaMapScenery : public Widget {
public:
    SagaMapScenery(std::vector<std::vector<Vec2>> walks, Color fields, Color sky)
        : _walks(std::move(walks)), _fields(fields), _sky(sky) {}

private:
    void Draw(Painter& painter) override;

    std::vector<std::vector<Vec2>> _walks;
    Color _fields, _sky;
};

}  // namespace tandix
