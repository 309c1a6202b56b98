#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// A column or row that scrolls, with inertia and elastic ends. It is as long as its content when there is room, and
/// gives way when there is not. Positions are units from the start (the top, or the left).
class ScrollWidget : public Widget {
public:
    explicit ScrollWidget(Axis axis = Axis::Vertical);

    double ScrollPosition() const { return _position; }
    double MaxScrollPosition();
    /// Goes there at once, or glides for that many real seconds. Clamped to the content.
    void ScrollTo(double position, float seconds = 0);
    /// Brings a widget inside it to the middle, as far as the content allows.
    void ScrollTo(Widget& descendant, float seconds = 0);
    void ScrollToEnd(float seconds = 0) { ScrollTo(MaxScrollPosition(), seconds); }
    void StopMoving();
    bool IsDragging() const { return _dragging; }
    double Velocity() const { return _velocity; }
    /// A locked view ignores the finger and the wheel.
    void SetLocked(bool locked);

    /// For children placed by hand with anchors, which then refer to content of this length.
    void SetContentLength(double length);
    /// For lists too long to lay out: the view moves nothing, and its owner places the rows in sight on `Scrolled`.
    void SetVirtualLength(double length);

    Event<> Scrolled;
    Event<> DragBegan;
    Event<> DragEnded;

protected:
    Measurement MeasureContent(float widthLimit) override;
    void ArrangeContent(const Box& area) override;
    Vec2 ContentShift() const override;
    void DrawOver(Painter& painter) override;
    bool CatchTouch() override;
    bool WantsDrag(Axis axis) const override;
    void HandleDrag(const Drag& drag) override;
    bool HandleWheel(float notches) override;
    void OnUpdate() override;

    /// The part of a canvas vector that moves the position on.
    double Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : -vector.x; }
    void SetLaidOutLength(double length);
    /// For use during layout: no handler is called.
    void Jump(double position);

private:
    double Limit() const;
    void MoveContent(double position);
    void Coast(float seconds);

    struct Glide {
        double from = 0;
        double to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    Axis _axis;
    std::optional<double> _givenLength;
    std::optional<Glide> _glide;
    double _length = 0;
    double _position = 0;
    double _velocity = 0;
    double _movedAt = -10;
    bool _virtual = false;
    bool _dragging = false;
    bool _locked = false;
};

}  // namespace tandix
