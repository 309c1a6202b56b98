/*
 * Scrolls content along one axis by keeping a position, which ContentShift turns into an offset
 * for the children unless the length is virtual. Drags, glides and coasting all move it through
 * MoveContent, which raises `Scrolled`; Jump and the clamp after layout write the position
 * silently. Layout sets the content length, from which Limit derives the furthest resting
 * position. In a frame, OnUpdate leaves a dragged view alone, advances a glide if there is one,
 * and otherwise lets the view coast.
 */
#include "platform/ui/widgets/ScrollWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float ShortestView = 260;
constexpr float LongestWish = 4000;
constexpr double Friction = 2.2;       // per second
constexpr double EdgeFriction = 26;    // likewise, beyond an end
constexpr double SpringRate = 13;      // likewise
constexpr double StretchUnits = 160;   // beyond an end, a drag moves the content half as far at this distance
constexpr double RestingSpeed = 12;    // units a second
constexpr double CatchingSpeed = 350;  // a touch on faster content only stops it
constexpr double FastestFling = 9000;
constexpr double UnitsPerNotch = 180;
constexpr float WheelSeconds = 0.2f;
constexpr float IndicatorSeconds = 0.9f;

}  // namespace

ScrollWidget::ScrollWidget(Axis axis) : _axis(axis) {
    LayoutRules& rules = EditRules();
    rules.flow = axis == Axis::Vertical ? Flow::Column : Flow::Row;
    rules.justify = Align::Start;
    SetMasked(true);
    SetSolid(true);
}

double ScrollWidget::Limit() const {
    // The comparison serves as an index: 1 picks y, 0 picks x. Content shorter than the view gives
    // 0, so there is nothing to scroll.
    return std::max(0.0, _length - Bounds().Size()[_axis == Axis::Vertical]);
}

double ScrollWidget::MaxScrollPosition() {
    // Limit uses the length from the last layout, so a pending layout has to run first.
    UpdateLayout();
    return Limit();
}

void ScrollWidget::ScrollTo(double position, float seconds) {
    StopMoving();
    if (seconds > 0) {
        _glide = Glide{_position, std::clamp(position, 0.0, MaxScrollPosition()), seconds};
    } else {
        MoveContent(std::clamp(position, 0.0, MaxScrollPosition()));
    }
}

void ScrollWidget::ScrollTo(Widget& descendant, float seconds) {
    const Vec2 fromMiddle = descendant.PositionIn(*this);
    // With y up, a widget 100 below the middle yields -100, which raises the position by 100 and
    // brings it to the middle.
    ScrollTo(_position - Along(fromMiddle), seconds);
}

void ScrollWidget::StopMoving() {
    _velocity = 0;
    _glide.reset();
}

void ScrollWidget::Jump(double position) {
    StopMoving();
    _position = position;
}

void ScrollWidget::SetLocked(bool locked) {
    _locked = locked;
}

void ScrollWidget::SetContentLength(double length) {
    _givenLength = length;
    _virtual = false;
    Invalidate();
}

void ScrollWidget::SetVirtualLength(double length) {
    SetContentLength(length);
    // Has to follow the call, which clears the flag.
    _virtual = true;
}

Measurement ScrollWidget::MeasureContent(float widthLimit) {
    const bool vertical = _axis == Axis::Vertical;
    Measurement wish{Widget::MeasureContent(vertical ? widthLimit : Unbounded).size};
    // Only the wished size is capped; the scroll range still uses the full given length.
    if (_givenLength) wish.size[vertical] = static_cast<float>(std::min<double>(*_givenLength, LongestWish));
    if (vertical) wish.slack = std::max(0.0f, wish.size.y - ShortestView);
    if (!vertical) wish.size.x = std::min(wish.size.x, widthLimit);
    return wish;
}

void ScrollWidget::ArrangeContent(const Box& area) {
    const bool vertical = _axis == Axis::Vertical;
    const float padding = Rules().padding.Total()[vertical];
    const float natural = Widget::MeasureContent(vertical ? area.Size().x : Unbounded).size[vertical];
    SetLaidOutLength(_givenLength.value_or(natural + padding));

    Box content = area;
    // The children are laid out in a box as long as the content, not the view: a view of 500 with
    // content of 1200 gets 700 more, below or to the right.
    const float extra = _virtual ? 0 : static_cast<float>(Limit());
    if (vertical) content.min.y -= extra;
    if (!vertical) content.max.x += extra;
    Widget::ArrangeContent(content);
}

void ScrollWidget::SetLaidOutLength(double length) {
    _length = length;
    // Clamped only at rest, since doing it during a drag or a spring back would snap the stretched
    // end into place.
    if (!_dragging && _velocity == 0 && !_glide && !_virtual) _position = std::clamp(_position, 0.0, Limit());
}

Vec2 ScrollWidget::ContentShift() const {
    const auto shift = static_cast<float>(_virtual ? 0 : _position);
    return _axis == Axis::Vertical ? Vec2(0, shift) : Vec2(-shift, 0);
}

void ScrollWidget::DrawOver(Painter& painter) {
    // Fully visible for the first 0.6 seconds after a move, then gone by 0.9.
    const float alpha = Clamp01(3 * (1 - static_cast<float>(Time::RealNow() - _movedAt) / IndicatorSeconds));
    // Leaving at a limit of 0 also keeps the division by it below from happening.
    if (_axis != Axis::Vertical || alpha == 0 || Limit() == 0) return;
    const float height = Bounds().Size().y;
    // The thumb is to the view as the view is to the content: 500 of 2000 gives 125.
    const float length = std::max(70.0f, static_cast<float>(height * height / _length));
    const float y = (height - length - 16) * (0.5f - Clamp01(static_cast<float>(_position / Limit())));
    painter.DrawPanel(Box::Around({Bounds().max.x - 8, y}, {10, length}), PanelStyle::Flat(Color::Hex(0x2B1466), 5),
                      Color::White().WithAlpha(0.35f * alpha));
}

bool ScrollWidget::CatchTouch() {
    const bool wasFast = std::abs(_velocity) > CatchingSpeed;
    _velocity = 0;
    return wasFast;
}

bool ScrollWidget::WantsDrag(Axis axis) const {
    return axis == _axis && !_locked && Limit() > 0;
}

void ScrollWidget::HandleDrag(const Drag& drag) {
    if (drag.phase == Drag::Phase::Began) {
        StopMoving();
        _dragging = true;
        DragBegan.Raise();
    } else if (drag.phase == Drag::Phase::Moved) {
        if (_locked) return;
        const double beyond = std::abs(_position - std::clamp(_position, 0.0, Limit()));
        // Both ends are converted to local space, so the step is in the view's own units.
        const double step = Along(CanvasToLocal(drag.position) - CanvasToLocal(drag.position - drag.delta));
        const double inside = beyond > 0 ? 0 : std::clamp(_position + step, 0.0, Limit()) - _position;
        // The part of the step within the range counts in full and the rest at half or less. With
        // a limit of 1000, a step of 30 from 990 moves 10 plus 20 * 0.5, to 1010.
        MoveContent(_position + inside + (step - inside) * 0.5 / (1 + beyond / StretchUnits));
    } else {
        // Cleared even when locked, or OnUpdate would go on waiting for the drag to end. A drag
        // that stops in any phase but Ended passes on no speed.
        _dragging = false;
        if (drag.phase == Drag::Phase::Ended && !_locked)
            _velocity = std::clamp(Along(drag.velocity), -FastestFling, FastestFling);
        DragEnded.Raise();
    }
}

bool ScrollWidget::HandleWheel(float notches) {
    if (_locked || _dragging || Limit() == 0) return false;
    // Starts from the running glide's target, so that quick notches add up: two of them go 360
    // units, not 180 from wherever the glide had got to.
    ScrollTo((_glide ? _glide->to : _position) - notches * UnitsPerNotch, WheelSeconds);
    return true;
}

void ScrollWidget::OnUpdate() {
    if (_dragging) return;
    // The cap keeps one long frame from throwing the content far.
    if (!_glide) return Coast(std::min(Time::RealDelta(), 0.05f));
    _glide->elapsed += Time::RealDelta();
    const float progress = Clamp01(_glide->elapsed / _glide->seconds);
    const double position = _glide->to + (_glide->from - _glide->to) * (1 - Evaluate(Ease::OutCubic, progress));
    // Reset before the move, because a `Scrolled` handler may start a new glide that a later reset
    // would wipe out.
    if (progress == 1) _glide.reset();
    MoveContent(position);
}

void ScrollWidget::Coast(float seconds) {
    const double nearest = std::clamp(_position, 0.0, Limit());
    const double beyond = _position - nearest;
    if (_velocity == 0 && beyond == 0) return;
    // Exponential decay makes the slowdown independent of the frame rate: inside the range about
    // 11% of the speed is left after a second.
    _velocity *= std::exp(-(beyond == 0 ? Friction : EdgeFriction) * seconds);
    const bool arrives = std::abs(_velocity) < RestingSpeed && std::abs(beyond) < 0.5;
    // The speed stays above zero until then, so that a new layout does not cut the spring short.
    _velocity = arrives ? 0 : std::copysign(std::max(std::abs(_velocity), 1e-6), _velocity);
    MoveContent(arrives ? nearest : nearest + beyond * std::exp(-SpringRate * seconds) + _velocity * seconds);
}

void ScrollWidget::MoveContent(double position) {
    if (std::exchange(_position, position) == position) return;
    // An immediate ScrollTo has neither drag, speed nor glide, so it does not bring up the
    // indicator.
    if (_dragging || _velocity != 0 || _glide) _movedAt = Time::RealNow();
    Scrolled.Raise();
}

}  // namespace tandix
