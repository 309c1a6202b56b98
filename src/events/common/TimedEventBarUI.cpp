#include "events/common/TimedEventBarUI.h"

#include "core/time/TimeController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "platform/runtime/Scenes.h"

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
