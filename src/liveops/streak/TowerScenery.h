#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The night sky the streak tower rises into: a glow at the horizon, twinkling stars, a ringed planet and a moon.
class TowerScenery : public Widget {
public:
    TowerScenery(Color sky, Color glow) : _sky(sky), _glow(glow) {}

private:
    void Draw(Painter& painter) override;

    Color _sky, _glow;
};

}  // namespace tandix
