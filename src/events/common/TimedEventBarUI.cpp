#include "events/common/TimedEventBarUI.h"

#include <cmath>

#include "core/time/TimeController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void TimedEventBarUI::BuildLayout() {
    SideButton::BuildLayout();
}

void TimedEventBarUI::OnEnable() {
    _isPopupShowing = false;
    _timer = {};
    ArrangeAppropriateUI();
    // Arranging may have hidden the bar again: a hidden bar keeps no handlers that could outlive the menu.
    if (IsVisible()) Subscribe();
}

void TimedEventBarUI::OnDisable() {
    Unsubscribe();
    _timer.Stop();
}

void TimedEventBarUI::ArrangeAppropriateUI() {
    if (!IsFeatureRunning()) return SetBarStatus(false);
    WriteCountdown();
    if (!_timer.IsRunning()) _timer = Run(CountDown());
    SetBarStatus(true);
}

void TimedEventBarUI::SetBarStatus(bool status) {
    if (!status) {
        Unsubscribe();
        _timer.Stop();
    }
    SetVisible(status);
}

std::string TimedEventBarUI::FormatRemaining(int seconds) const {
    return TimeController::GetPrettyTimeText(seconds, false, false);
}

void TimedEventBarUI::WriteCountdown() {
    SetCaption(FormatRemaining(GetRemainingSeconds()));
}

// Ticks fall on whole seconds of the real clock, so that every countdown on the screen turns at once.
Task TimedEventBarUI::CountDown() {
    co_await EveryRealSecond([this] {
        WriteCountdown();
        return !IsFeatureFinished();
    });
    const bool wasPopupShowing = _isPopupShowing;
    ArrangeAppropriateUI();
    if (wasPopupShowing) Popups().CloseActivePopup(true);
}

void TimedEventBarUI::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    SubscribeToFeature();
}

void TimedEventBarUI::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    UnsubscribeFromFeature();
}

void TimedEventBarUI::FreezeCounters() {
    _areCountersFrozen = true;
    if (auto* goldBar = Scenes::Root().FindInChildren<GoldBarUI>()) goldBar->SetGoldBarFreezeStatus(true);
    if (auto* lifeBar = Scenes::Root().FindInChildren<LifeBarUI>()) lifeBar->SetLifeBarFreezeStatus(true);
}

void TimedEventBarUI::CollectIntoCounters(int gold, int infiniteLifeMinutes) {
    _areCountersFrozen = false;
    if (auto* goldBar = Scenes::Root().FindInChildren<GoldBarUI>()) goldBar->CollectCoin(gold, true, Vec2(0));
    if (auto* lifeBar = Scenes::Root().FindInChildren<LifeBarUI>()) lifeBar->CollectInfiniteLife(infiniteLifeMinutes);
}

void TimedEventBarUI::ReleaseCounters() {
    if (_areCountersFrozen) CollectIntoCounters(0, 0);
}

}  // namespace tandix
