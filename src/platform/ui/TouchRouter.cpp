/*
 * Follows one touch at a time from landing to lifting and decides whether it is a tap, a drag or
 * neither. Begin notes the widget under the finger and may press it; Move offers the touch once as
 * a drag, which ends the press; End closes whichever of the two is still running. The three
 * handles carry that state between frames, and positions are turned into canvas units before they
 * are compared. The wheel is handled apart and touches none of this state.
 */
#include "platform/ui/TouchRouter.h"

#include <cmath>

#include "platform/runtime/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace tandix {
namespace {

// Lower than TapTravelUnits on purpose of the order in Move: at 30 units a drag is offered, but if
// no widget takes it the press lives on and can still become a tap.
constexpr float DragStartUnits = 22;
/// A finger that travels further is no tap, even when no widget takes it as a drag.
constexpr float TapTravelUnits = 54;
constexpr float VelocitySmoothingSeconds = 0.04f;

bool Responds(const Widget& widget) {
    return widget.GetNode().IsActiveInHierarchy() && widget.IsInteractableInHierarchy();
}

}  // namespace

void TouchRouter::Update() {
    if (Input::Wheel() != 0) TurnWheel();
    const auto touch = Input::GetTouch();
    if (!touch) return;
    const Vec2 position = Canvas::FromScreen(touch->position);
    if (touch->phase == TouchPhase::Began) return Begin(position);
    if (touch->phase != TouchPhase::Canceled) Move(position);
    if (touch->IsOver()) End(touch->phase == TouchPhase::Canceled);
}

void TouchRouter::TurnWheel() {
    Widget* widget = Global<UiSystem>().WidgetAt(Canvas::FromScreen(Input::WheelPosition()));
    while (widget && !(Responds(*widget) && widget->HandleWheel(Input::Wheel()))) widget = widget->ParentWidget();
}

void TouchRouter::Begin(Vec2 position) {
    _start = _position = position;
    _velocity = Vec2(0);
    _touched = Global<UiSystem>().WidgetAt(position);
    bool caught = false;
    // The |= does not stop at the first success, so each ancestor gets its CatchTouch. A caught
    // touch presses nothing, yet _touched stays set and it can still become a drag.
    for (Widget* widget = _touched; widget; widget = widget->ParentWidget()) caught |= widget->CatchTouch();
    if (!_touched || caught || !_touched->IsTappable() || !Responds(*_touched)) return;
    _pressed = _touched;
    _pressed->HandlePress(true);
}

void TouchRouter::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        // The weight depends on the frame's length, so smoothing feels alike at any frame rate:
        // after 1/60 s the old velocity keeps exp(-0.417), about 0.66.
        _velocity = Lerp(delta / seconds, _velocity, std::exp(-seconds / VelocitySmoothingSeconds));
    }
    if (_dragged && !Responds(*_dragged)) return End(true);
    if (_dragged && delta != Vec2(0)) SendDrag(Drag::Phase::Moved, delta);

    const float travel = glm::distance(position, _start);
    if (_touched && travel > DragStartUnits) OfferDrag();
    if (_pressed && (travel > TapTravelUnits || !Responds(*_pressed))) EndPress();
}

void TouchRouter::OfferDrag() {
    const Vec2 travel = _position - _start;
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    // Emptying _touched makes this a single offer: a later change of direction cannot hand the
    // touch to another widget.
    for (Widget* widget = std::exchange(_touched, nullptr); widget; widget = widget->ParentWidget()) {
        if (!widget->WantsDrag(axis) || !Responds(*widget)) continue;
        _dragged = widget;
        EndPress();
        SendDrag(Drag::Phase::Began, Vec2(0));
        // Hands over the distance covered before the drag was recognised, so the content does not
        // lag behind the finger.
        SendDrag(Drag::Phase::Moved, travel);
        return;
    }
}

void TouchRouter::End(bool cancelled) {
    // Must come before _dragged is cleared, since SendDrag reads it.
    SendDrag(cancelled ? Drag::Phase::Cancelled : Drag::Phase::Ended, Vec2(0));
    _dragged = _touched = nullptr;
    const Handle<Widget> pressed = _pressed;
    EndPress();
    if (cancelled || !pressed || !Responds(*pressed)) return;
    // Something may have opened over it since the finger went down.
    const Widget* top = Global<UiSystem>().WidgetAt(_position);
    if (top == pressed || Global<UiSystem>().WidgetAt(_start) == pressed) {
        pressed->HandleTap(pressed->CanvasToLocal(_position));
    }
}

void TouchRouter::EndPress() {
    if (Widget* pressed = std::exchange(_pressed, nullptr)) pressed->HandlePress(false);
}

void TouchRouter::SendDrag(Drag::Phase phase, Vec2 delta) {
    if (_dragged) _dragged->HandleDrag({phase, _position, delta, _velocity});
}

}  // namespace tandix
