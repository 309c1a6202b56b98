/*
 * Ties a menu bar's visibility, countdown and event handlers to whether its feature runs. Enabling
 * arranges the bar first and subscribes only if it is still visible; hiding or disabling stops
 * both countdown and listening.
 */
#include "events/common/TimedEventBarUI.h"

#include "core/time/TimeController.h"

namespace tandix {

void TimedEventBarUI::BuildLayout() {
    TimedSideButton::BuildLayout();
}

void TimedEventBarUI::OnEnable() {
    TimedSideButton::OnEnable();
    SetPopupShowing(false);
    ArrangeAppropriateUI();
    // Arranging may have hidden the bar again: a hidden bar keeps no handlers that could outlive the menu.
    if (IsVisible()) Subscribe();
}

void TimedEventBarUI::OnDisable() {
    Unsubscribe();
    StopCountdown();
}

void TimedEventBarUI::ArrangeAppropriateUI() {
    if (!IsFeatureRunning()) return SetBarStatus(false);
    StartCountdown();
    SetBarStatus(true);
}

// Only hiding touches the handlers here; showing leaves the subscribing to OnEnable.
void TimedEventBarUI::SetBarStatus(bool status) {
    if (!status) {
        Unsubscribe();
        StopCountdown();
    }
    SetVisible(status);
}

std::string TimedEventBarUI::FormatRemaining(int seconds) const {
    return TimeController::GetPrettyTimeText(seconds, false, false);
}

void TimedEventBarUI::Subscribe() {
    // Swapping the flag and testing its old value makes a repeated call do nothing, so no handler
    // is added twice.
    if (std::exchange(_isSubscribed, true)) return;
    SubscribeToFeature();
}

void TimedEventBarUI::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    UnsubscribeFromFeature();
}

}  // namespace tandix
