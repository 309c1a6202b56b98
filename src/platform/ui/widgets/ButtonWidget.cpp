/*
 * Adds a caption, an icon, a press animation and a loading state to a panel. The two children are
 * made when first asked for, using the sizes and swatch stored by then, and later changes are
 * passed on to those that exist. HandlePress records the state and time of the last press or
 * release, and Pose works out the squash from these alone.
 */
#include "platform/ui/widgets/ButtonWidget.h"

#include <cmath>

#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float CaptionHeight = 1.6f;  // ems
constexpr Vec2 Squash{0.05f, 0.1f};
constexpr float SquashSeconds = 0.06f;
constexpr float ReboundSeconds = 0.45f;

}  // namespace

ButtonWidget::ButtonWidget(std::optional<Swatch> swatch)
    : PanelWidget(swatch ? swatch->Plate() : PanelStyle{}), _swatch(swatch) {
    EditRules().flow = swatch ? Flow::Row : Flow::Stack;
    EditRules().gap = 14;
    MakeTappable();
}

void ButtonWidget::SetText(std::string_view caption) {
    CaptionLabel().SetText(caption);
    CaptionLabel().SetVisible(!caption.empty());
    LimitCaption();
}

// A caption shrinks on one line, and takes two only when that leaves it larger.
void ButtonWidget::LimitCaption() {
    const bool hasOwnLines = _caption->Text().find('\n') != std::string::npos;
    // At the default size of 60 this allows 96 units. It depends on both the text and the size, so
    // both setters call it.
    _caption->EditRules().maxSize.y = hasOwnLines ? Unbounded : _captionSize * CaptionHeight;
}

void ButtonWidget::SetIcon(Image icon) {
    IconPicture().SetVisible(!icon.IsEmpty());
    IconPicture().SetImage(std::move(icon));
}

LabelWidget& ButtonWidget::CaptionLabel() {
    if (!_caption) _caption = Add(Label(_swatch.value_or(Theme::Purple).Text(_captionSize)));
    return *_caption;
}

PictureWidget& ButtonWidget::IconPicture() {
    if (!_icon) {
        _icon = Add(Picture().Size(_iconSize));
        // Puts the icon first even if the caption was made earlier.
        _icon->GetNode().SetSiblingIndex(0);
    }
    return *_icon;
}

void ButtonWidget::SetSwatch(const Swatch& swatch) {
    _swatch = swatch;
    // Radius, lip and caption size carry over; the rest of the style comes from the new swatch.
    SetStyle(swatch.Plate(Style().radius, Style().lip));
    if (_caption) _caption->SetStyle(swatch.Text(_caption->Style().size));
}

void ButtonWidget::SetLoading(bool loading) {
    _loading = loading;
}

void ButtonWidget::SetPartSizes(float captionSize, float iconSize) {
    _captionSize = captionSize;
    _iconSize = iconSize;
    if (_icon) _icon->SetSize(Vec2(iconSize));
    if (!_caption) return;
    _caption->SetStyle(_caption->Style().Sized(captionSize));
    LimitCaption();
}

Affine ButtonWidget::Pose() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _pressChangedAt);
    // The press time starts at -10, so a new button is at rest rather than rebounding.
    if (!_pressed && elapsed >= ReboundSeconds) return IsInteractable() ? Widget::Pose() : Affine{};
    // Begins at 1, swings past 0 after about 0.07 seconds, which makes the button briefly larger
    // than normal, and dies out at ReboundSeconds without a jump.
    const float rebound = std::cos(elapsed * 22) * std::pow(1 - elapsed / ReboundSeconds, 2.0f);
    // Starts at 0.4 for an instant response and is full after 0.6 * 0.06 = 0.036 seconds.
    const float depth = _pressed ? Clamp01(0.4f + elapsed / SquashSeconds) : rebound;
    // Large things, such as whole cards, give less.
    const float give = std::min(1.0f, 240 / std::max(Bounds().Size().y, 1.0f));
    return Affine::From(Vec2(0, -4 * depth), 0, 1.0f - Squash * depth * give);
}

void ButtonWidget::Draw(Painter& painter) {
    if (_swatch) PanelWidget::Draw(painter);
    if (!_loading) return;
    const float diameter = std::min(Bounds().Size().y * 0.55f, 84.0f);
    SpinnerWidget::DrawSpinner(painter, {0, Style().lip / 2}, diameter, Color::White());
}

void ButtonWidget::HandlePress(bool down) {
    // A release still gets through if loading began during the press; otherwise the button would
    // stay squashed.
    if (_loading && !_pressed) return;
    _pressed = down;
    _pressChangedAt = Time::RealNow();
    Widget::HandlePress(down);
}

void ButtonWidget::HandleTap(Vec2 local) {
    if (!_loading) Widget::HandleTap(local);
}

}  // namespace tandix
