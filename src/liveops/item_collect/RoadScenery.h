#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The land the collect road runs through: sky, sun, drifting clouds, rolling hills and trees.
class RoadScenery : public Widget {
public:
    RoadScenery(Color sky, Color hills) : _sky(sky), _hills(hills) {}

private:
    void Draw(Painter& painter) override;

    Color _sky, _hills;
};

}  // namespace tandix
