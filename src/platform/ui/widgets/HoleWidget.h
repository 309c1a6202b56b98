#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// Darkens its parent except for a soft hole, through which touches pass.
class HoleWidget : public Widget {
public:
    HoleWidget();

    /// In canvas space. A large radius makes the hole round.
    void SetHole(const Box& area, float radius = 48);
    /// Keeps the hole around a widget.
    void Follow(Widget& target, float margin = 24, float radius = 48);
    /// Enlarges the hole about its centre; tween it down to 1 to close in.
    void SetHoleScale(float scale) { _holeScale = scale; }
    void SetTouchesPass(bool pass) { _touchesPass = pass; }

private:
    void Draw(Painter& painter) override;
    bool IsSolidAt(Vec2 local) override;
    Box LocalHole();

    Handle<Widget> _target;
    Box _area;
    float _margin = 0;
    float _radius = 0;
    float _holeScale = 1;
    bool _touchesPass = true;
};

}  // namespace tandix
