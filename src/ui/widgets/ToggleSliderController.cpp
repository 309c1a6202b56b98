/*
 * Builds an on/off switch from two stacked tracks and a sliding handle. A tap flips the value and
 * slides the handle; only on arrival does the owner hear of it and the track change. `Setup`
 * enables taps and `Shutdown` ends them.
 */
#include "ui/widgets/ToggleSliderController.h"

#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float HandleSize = 150;
constexpr float TrackScale = 0.6f;

Ui Track(const Swatch& swatch, std::string_view word, Vec2 side) {
    const PanelStyle style{
        .fill = {swatch.base, swatch.light}, .radius = 999, .outlineColor = swatch.ink, .outline = 6, .sunken = 0.7f};
    // The inset's sign follows the side, so both words move inward from their edge.
    const Ui label = Label(word, swatch.Text(68)).Pin(side, side == Anchor::Left ? 118 : -118);
    return Panel(style, {label}).Cover();
}

}  // namespace

void ToggleSliderController::BuildLayout() {
    // The handle's travel plus one handle, so that it fits within the track at both ends.
    const Vec2 track{MaxPos - MinPos + HandleSize, HandleSize - 14};
    // Only the width is scaled with the parts; the height stays at touch size, though the track
    // shrinks from 136 to 81.6.
    SetSize({track.x * TrackScale, Theme::TouchSize});
    SetOnTap({this, &ToggleSliderController::OnHandleClicked});

    const UiList parts = {
        Track(Theme::Green, "ON", Anchor::Left).Bind(_bgOn),
        Track(Theme::Grey, "OFF", Anchor::Right).Bind(_bgOff),
        Panel(Theme::Cream.Plate(999, 12)).Size(HandleSize).Pin(Anchor::Center).Bind(_handle),
    };
    Add(Stack(parts).Size(track.x, track.y).Pin(Anchor::Center).Scale(TrackScale));
    SetToggleValue(false);
}

void ToggleSliderController::Setup(bool value, Callback<bool> onToggleClicked) {
    SetToggleValue(value);
    _onToggleClickedCallback = std::move(onToggleClicked);
    _isSetup = true;
}

void ToggleSliderController::Shutdown() {
    _onToggleClickedCallback = {};
    _isSetup = false;
}

void ToggleSliderController::SetToggleValue(bool value) {
    _toggleValue = value;
    _bgOn->SetVisible(value);
    _bgOff->SetVisible(!value);
    _handle->SetOffset({value ? MaxPos : MinPos, 0});
}

// On real time, since switches stand in popups over a paused level.
void ToggleSliderController::OnHandleClicked() {
    if (!_isSetup || !IsInteractable()) return;
    _toggleValue = !_toggleValue;
    // Blocks a second tap during the slide, which would start another tween on the same handle.
    SetInteractable(false);
    _handle->GetNode()
        .TweenLocalMoveX(_toggleValue ? MaxPos : MinPos, AnimationTime)
        .Ease(Ease::Linear)
        .Unscaled()
        .OnComplete(this, &ToggleSliderController::OnArrived);
}

void ToggleSliderController::OnArrived() {
    _onToggleClickedCallback(_toggleValue);
    // Reads the value again, so a callback that set the switch back has its choice shown.
    SetToggleValue(_toggleValue);
    SetInteractable(true);
}

}  // namespace tandix
