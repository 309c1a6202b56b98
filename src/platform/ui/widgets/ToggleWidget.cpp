/*
 * Draws an on/off control as a sliding switch or a tick box and animates its changes. SetOn stores
 * the new state at once and records only the moment of change. Draw then turns the time since that
 * moment into a position between 0 (off) and 1 (on), which the chosen drawing function uses for
 * place, size or opacity. A tap goes through SetOn first, so the handler already sees the new
 * state.
 */
#include "platform/ui/widgets/ToggleWidget.h"

#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float SlideSeconds = 0.16f;
constexpr PanelStyle Rail{
    .fill = {0xC9A777, 0xDCC094}, .radius = 999, .outlineColor = Color::Hex(0xA57C4A), .outline = 4, .sunken = 0.9f};
constexpr PanelStyle LitRail{.fill = {Theme::Green.base, Theme::Green.light},
                             .radius = 999,
                             .outlineColor = Theme::Green.ink,
                             .outline = 4,
                             .sunken = 0.7f};

// The offsets are fractions of size, with y pointing up. For size 100 the strokes run from (-45,
// 0) to (-12, -32) and on to (48, 38).
void DrawTick(Painter& painter, Vec2 center, float size, float width, Color color) {
    const Vec2 corner = center + Vec2(-0.12f, -0.32f) * size;
    painter.DrawLine(center + Vec2(-0.45f, 0) * size, corner, width, color);
    painter.DrawLine(corner, center + Vec2(0.48f, 0.38f) * size, width, color);
}

void DrawSwitch(Painter& painter, const Box& bounds, float on) {
    const float height = bounds.Size().y;
    const Box rail = Box::Around(Vec2(0), {bounds.Size().x, height * 0.72f});
    // The plain rail stays beneath while the lit one fades in over it, and is left out once that
    // one is opaque.
    if (on < 1) painter.DrawPanel(rail, Rail);
    if (on > 0) {
        painter.DrawPanel(rail, LitRail, Color::White().WithAlpha(on));
        DrawTick(painter, {rail.min.x + height * 0.44f, 0}, height * 0.3f, height * 0.09f,
                 Color::White().WithAlpha(on));
    }
    // Drawn last, the knob covers the tick when off. In bounds of 200 by 100 centred on zero it
    // slides from x = -58 to 58, and the tick sits at -56.
    const float travel = bounds.max.x - height * 0.42f;
    painter.DrawPanel(Box::Around({Lerp(-travel, travel, on), 0}, Vec2(height * 0.86f)), Theme::Cream.Plate(999, 8));
}

void DrawCheckbox(Painter& painter, const Box& bounds, float on) {
    const float side = bounds.Size().y * 0.72f;
    painter.DrawPanel(Box::Around(Vec2(0), Vec2(side)), Theme::FieldPanel.Rounded(side * 0.28f));
    if (on <= 0) return;
    // Two passes make an outlined tick: at side 100 and fully on, a 30 wide dark stroke shows 5 on
    // either side of the 20 wide green one.
    DrawTick(painter, {4, 4}, side * 0.72f * on, side * 0.3f * on, Theme::Green.ink);
    DrawTick(painter, {4, 4}, side * 0.72f * on, side * 0.2f * on, Lerp(Theme::Green.base, Theme::Green.light, 0.4f));
}

}  // namespace

ToggleWidget::ToggleWidget(bool on, ToggleLook look) : _look(look), _on(on) {
    SetSize({look == ToggleLook::Switch ? 200 : Theme::TouchSize, Theme::TouchSize});
    MakeTappable();
}

void ToggleWidget::SetOn(bool on, bool animate) {
    // Setting the state it already has does not restart the slide.
    if (std::exchange(_on, on) != on && animate) _changedAt = Time::RealNow();
}

void ToggleWidget::HandleTap(Vec2 local) {
    SetOn(!_on, true);
    _onChanged(_on);
    Widget::HandleTap(local);
}

void ToggleWidget::Draw(Painter& painter) {
    // Halfway through, at 0.08 s, the eased progress is 0.75; when switching off this is mirrored
    // to 0.25.
    const float progress =
        Evaluate(Ease::OutQuad, Clamp01(static_cast<float>(Time::RealNow() - _changedAt) / SlideSeconds));
    const auto draw = _look == ToggleLook::Switch ? DrawSwitch : DrawCheckbox;
    draw(painter, Bounds(), _on ? progress : 1 - progress);
}

}  // namespace tandix
