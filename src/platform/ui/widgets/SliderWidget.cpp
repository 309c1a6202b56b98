/*
 * Makes a progress bar settable: a tap or a horizontal drag goes to SlideTo, which maps x along
 * the rail to a value, stores it and calls the handler. Drawing and input share Rail, so the knob
 * lands under the finger.
 */
#include "platform/ui/widgets/SliderWidget.h"

#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float KnobSize = 92;
constexpr float RailHeight = 48;

}  // namespace

SliderWidget::SliderWidget(float value) : ProgressBarWidget(Theme::Green) {
    SetValue(value);
    SetHeight(Theme::TouchSize);
    MakeTappable();
}

Box SliderWidget::Rail() const {
    // This is the path of the knob's centre, one knob shorter than the bounds so that half of it
    // fits beyond each end.
    return Box::Around(Vec2(0), {Bounds().Size().x - KnobSize, RailHeight});
}

void SliderWidget::Draw(Painter& painter) {
    DrawBar(painter, Insets(-RailHeight / 2, 0).Shrink(Rail()));
    painter.DrawPanel(Box::Around(Rail().At({Value(), 0.5f}), Vec2(KnobSize)), Theme::Cream.Plate(999, 8));
}

void SliderWidget::HandleTap(Vec2 local) {
    SlideTo(local.x);
}

void SliderWidget::HandleDrag(const Drag& drag) {
    if (drag.phase == Drag::Phase::Moved) SlideTo(CanvasToLocal(drag.position).x);
}

void SliderWidget::SlideTo(float localX) {
    const float value = InverseLerp(Rail().min.x, Rail().max.x, localX);
    // A drag that leaves the value unchanged calls no handler.
    if (value == Value()) return;
    SetValue(value);
    _onChanged(value);
}

}  // namespace tandix
