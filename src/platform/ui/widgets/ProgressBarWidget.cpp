/*
 * Keeps a value between 0 and 1 and draws it as a coloured panel inside a pill-shaped rail, with
 * an optional text on top. Writes to the value go through SetValue, and DrawBar takes the rail as
 * an argument so that it need not match the bounds.
 */
#include "platform/ui/widgets/ProgressBarWidget.h"

#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr Vec2 DefaultSize{640, 60};

}  // namespace

void ProgressBarWidget::SetValue(float value) {
    // NaN fails the comparison and becomes 0.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
}

Tween ProgressBarWidget::TweenValue(float to, float seconds) {
    return Tween::To(this, [this] { return _value; }, [this](float value) { SetValue(value); }, to, seconds);
}

void ProgressBarWidget::SetProgress(int current, int total) {
    // A total of zero or less empties the bar instead of dividing by it; the text still shows both
    // numbers.
    SetValue(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0);
    SetText(std::to_string(current) + "/" + std::to_string(total));
}

void ProgressBarWidget::SetText(std::string_view text) {
    TextLabel().SetText(text);
}

LabelWidget& ProgressBarWidget::TextLabel() {
    if (!_label) _label = Add(Label(Theme::Small.Sized(40)).SingleLine().Cover({16, 2}));
    return *_label;
}

Measurement ProgressBarWidget::MeasureContent(float widthLimit) {
    return {.size = {std::min(widthLimit, DefaultSize.x), DefaultSize.y}, .squeezable = true};
}

void ProgressBarWidget::Draw(Painter& painter) {
    DrawBar(painter, Bounds());
}

void ProgressBarWidget::DrawBar(Painter& painter, const Box& rail) const {
    painter.DrawPanel(rail, Theme::PillPanel);
    if (_value <= 0) return;
    Box fill = rail.Grown(-std::min(7.0f, rail.Size().y * 0.14f));
    // The fill is never narrower than it is high, so a small value still shows as a round blob. On
    // a 640x60 rail the inset is 7, the fill can grow from 46 to 626, and 0.5 gives 336.
    fill.max.x = Lerp(fill.min.x + std::min(fill.Size().x, fill.Size().y), fill.max.x, _value);
    painter.DrawPanel(fill, {.fill = {_swatch.light, _swatch.base},
                             .radius = 999,
                             .lipColor = _swatch.dark,
                             .lip = fill.Size().y * 0.1f,
                             .gloss = 0.7f});
}

}  // namespace tandix
