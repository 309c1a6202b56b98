/*
 * Drops a small panel down from a button and folds it up again. A single openness from 0 to 1
 * drives the panel's visibility, alpha and vertical scale, and two animator states move it towards
 * 1 or 0 from the value stored at the tap. The open flag flips at the tap, not when the animation
 * ends, so it tells where the panel is heading. On start the panel is closed and the vibration
 * icon is read from the player's record.
 */
#include "ui/settings/SettingsBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/audio/VibrationController.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float CrossFadeSeconds = 0.25f;

}  // namespace

void SettingsBarUI::BuildLayout() {
    const UiList buttons = {
        IconButton(Icon::Vibration)
            .Size(ButtonSize)
            .Named("bar-vibration")
            .Bind(_vibrationButton)
            .OnTap(this, &SettingsBarUI::OnVibrationStatusChangeButtonClicked),
        IconButton(Icon::Replay, Theme::Pay)
            .Size(ButtonSize)
            .Named("bar-restore")
            .OnTap(this, &SettingsBarUI::OnRestorePurchaseButtonClicked),
    };
    // The width is one button plus the padding on both sides: 130 + 2 * 14 = 158. The pivot at the
    // top keeps that edge in place while the height scales.
    Add(Panel(Theme::BarPanel, buttons)
            .Padding(14)
            .Gap(14)
            .Width(ButtonSize + 28)
            .At(Anchor::Top, 0, -ButtonSize - 10)
            .Pivot(Anchor::Top)
            .Bind(_content));
    // Beside the menu's gear, which opens every setting, this one only drops the two quick ones down.
    Add(IconButton(Icon::ArrowDown)
            .Size(ButtonSize)
            .Named("bar-settings")
            .Bind(_settingsButton)
            .OnTap(this, &SettingsBarUI::OnSettingsButtonClicked));
    // Each state runs from wherever the other left the drop-down, so that switching halfway cross-fades.
    const auto towards = [this](float target) {
        // Reads the start at each step instead of capturing it here, so the value stored at the
        // latest tap counts. Opening again from 0.4, the panel is at Lerp(0.4, 1, 0.5) = 0.7
        // halfway.
        return [this, target](float progress) { SetOpenness(Lerp(_fadeStart, target, progress)); };
    };
    _animator = GetNode()
                    .Add<Animator>()
                    .AddState(_settingsContentOpenAnimKey, {.duration = CrossFadeSeconds, .pose = towards(1)})
                    .AddState(_settingsContentCloseAnimKey, {.duration = CrossFadeSeconds, .pose = towards(0)});
    SetOpenness(0);
}

void SettingsBarUI::OnSettingsButtonClicked() {
    // The alpha equals the openness last set. It must be stored before Play, or the first pose
    // could start from an old value.
    _fadeStart = _content->Alpha();
    // Chosen by the flag before it flips: a panel that is open, or still opening, gets the close
    // state.
    _animator->Play(_isSettingsContentOpen ? _settingsContentCloseAnimKey : _settingsContentOpenAnimKey);
    _isSettingsContentOpen = !_isSettingsContentOpen;
}

void SettingsBarUI::HideSettingsContent() {
    _isSettingsContentOpen = false;
    // With the start at 0, each pose of the close state is Lerp(0, 0, p) = 0, so a later step
    // cannot bring the panel back.
    _fadeStart = 0;
    _animator->Play(_settingsContentCloseAnimKey, 1);
    SetOpenness(0);
}

void SettingsBarUI::InitializeVariables() {
    HideSettingsContent();
    ArrangeVibrationImage();
}

void SettingsBarUI::OnVibrationStatusChangeButtonClicked() {
    PlayButtonClick();
    Controllers().VibrationController->ToggleVibration();
    ArrangeVibrationImage();
}

void SettingsBarUI::OnRestorePurchaseButtonClicked() {
    PlayButtonClick();
    // The callback is empty, as the bar does nothing when the restore is over.
    Controllers().EventSystemController->SendEvent(RestorePurchasesEvent({}));
}

void SettingsBarUI::ArrangeVibrationImage() {
    _vibrationButton->SetIcon(Controllers().UserController->GetIsVibrationActive() ? Icon::Vibration
                                                                                   : Icon::VibrationOff);
}

void SettingsBarUI::SetOpenness(float openness) {
    // Follows the flag and not the openness, so the arrow turns at the start of the movement.
    _settingsButton->SetIcon(_isSettingsContentOpen ? Icon::ArrowUp : Icon::ArrowDown);
    _content->SetVisible(openness > 0);
    _content->SetAlpha(openness);
    // Only the height changes: 0.3 of it at openness 0, where the panel is hidden anyway, 0.65 at
    // 0.5 and all of it at 1.
    _content->GetNode().SetLocalScale({1, Lerp(0.3f, 1.0f, openness), 1});
}

}  // namespace tandix
