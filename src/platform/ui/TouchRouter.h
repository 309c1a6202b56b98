#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// Turns the finger and the wheel into presses, taps and drags. A touch starts as a press of the widget it lands on;
/// once it travels, the nearest widget around that one which wants its direction takes it over as a drag.
class TouchRouter {
public:
    void Update();

private:
    void Begin(Vec2 position);
    void Move(Vec2 position);
    void End(bool cancelled);
    void OfferDrag();
    void EndPress();
    void SendDrag(Drag::Phase phase, Vec2 delta);
    static void TurnWheel();

    Handle<Widget> _touched;  // null once the gesture is decided
    Handle<Widget> _pressed;
    Handle<Widget> _dragged;
    Vec2 _start{0};
    Vec2 _position{0};
    Vec2 _velocity{0};
};

}  // namespace tandix
