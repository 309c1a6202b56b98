/*
 * Builds a button with a small panel under it and slides the panel open and shut.
 * _isSettingsContentOpen holds where the slide is heading, while the panel's alpha holds how far
 * it has come; SetOpenness turns that figure into visibility, opacity and height. Taps inside the
 * panel go to the vibration and purchase controllers.
 */
#include "core/settings/SettingsBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/VibrationController.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

constexpr float SlideSeconds = 0.25f;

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
    // The width is one button plus the padding of 14 on both sides, hence 28.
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
    // Comes after both Add calls, because it uses the panel and the button that they bind.
    SetOpenness(0);
}

void SettingsBarUI::OnSettingsButtonClicked() {
    _isSettingsContentOpen = !_isSettingsContentOpen;
    _slide.Kill();
    // Starts from the present alpha, so a tap in the middle of a slide turns it round without a
    // jump. The earlier slide is killed first, or both would go on setting the openness.
    _slide = Animate(_content->Alpha(), _isSettingsContentOpen ? 1.0f : 0.0f, SlideSeconds,
                     [this](float openness) { SetOpenness(openness); });
}

void SettingsBarUI::HideSettingsContent() {
    // Lowered before SetOpenness, which picks the arrow from this flag.
    _isSettingsContentOpen = false;
    _slide.Kill();
    SetOpenness(0);
}

void SettingsBarUI::InitializeVariables() {
    HideSettingsContent();
    ArrangeVibrationImage();
}

void SettingsBarUI::OnVibrationStatusChangeButtonClicked() {
    PlayButtonClick();
    Controllers().VibrationController->ToggleVibration();
    // Must follow the toggle, as the icon is read back from the user's record.
    ArrangeVibrationImage();
}

void SettingsBarUI::OnRestorePurchaseButtonClicked() {
    PlayButtonClick();
    Controllers().PurchaseController->RestorePurchases({});
}

void SettingsBarUI::ArrangeVibrationImage() {
    _vibrationButton->SetIcon(Controllers().UserController->GetIsVibrationActive() ? Icon::Vibration
                                                                                   : Icon::VibrationOff);
}

void SettingsBarUI::SetOpenness(float openness) {
    // The arrow follows the target and not the openness, so it turns at the start of a slide.
    _settingsButton->SetIcon(_isSettingsContentOpen ? Icon::ArrowUp : Icon::ArrowDown);
    _content->SetVisible(openness > 0);
    _content->SetAlpha(openness);
    // Only the height is scaled: half open gives 0.3 + 0.7 * 0.5 = 0.65 of it.
    _content->GetNode().SetLocalScale({1, Lerp(0.3f, 1.0f, openness), 1});
}

}  // namespace tandix
