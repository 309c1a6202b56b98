#include "events/endless_treasure/EndlessTreasureBarUI.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/time/TimeController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "events/endless_treasure/EndlessTreasurePopup.h"
#include "platform/runtime/Time.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

EndlessTreasureController& Treasure() {
    return *Controllers().EndlessTreasureController;
}

}  // namespace

EndlessTreasureBarUI::EndlessTreasureBarUI() : SideButton(Icon::ChestOrange, "", Theme::Orange) {}

void EndlessTreasureBarUI::BuildLayout() {
    SideButton::BuildLayout();
    SetWidgetName("endless-treasure");
    SetOnTap({this, &EndlessTreasureBarUI::OnEndlessTreasureButtonClicked});
}

void EndlessTreasureBarUI::SetCounters(GoldBarUI& goldBar, LifeBarUI& lifeBar) {
    _goldBar = &goldBar;
    _lifeBar = &lifeBar;
}

// Only a bar that is still shown after arranging listens: a hidden one would keep its handlers past the menu.
void EndlessTreasureBarUI::OnEnable() {
    _isEndlessTreasurePopupShowing = false;
    _timer.Stop();
    ArrangeAppropriateUI();
    if (IsActive()) Subscribe();
}

void EndlessTreasureBarUI::OnDisable() {
    Unsubscribe();
    _timer.Stop();
    ReleaseCounters();
}

void EndlessTreasureBarUI::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    EndlessTreasureController& treasure = Treasure();
    treasure.OnEndlessTreasureClaimStart.Add(this, &EndlessTreasureBarUI::FreezeCounters);
    treasure.OnEndlessTreasurePurchaseStart.Add(this, &EndlessTreasureBarUI::FreezeCounters);
    treasure.OnEndlessTreasureClaimSuccess.Add(this, &EndlessTreasureBarUI::OnClaimSuccess);
    treasure.OnEndlessTreasureClaimFail.Add(this, &EndlessTreasureBarUI::ReleaseCounters);
    treasure.OnEndlessTreasurePopupOpen.Add(this, [this] { _isEndlessTreasurePopupShowing = true; });
    treasure.OnEndlessTreasurePopupClose.Add(this, [this] {
        _isEndlessTreasurePopupShowing = false;
        ReleaseCounters();
    });
    treasure.OnEndlessTreasureUpdated.Add(this, &EndlessTreasureBarUI::ArrangeAppropriateUI);
}

void EndlessTreasureBarUI::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false) || !ControllerManager::Instance()) return;
    EndlessTreasureController& treasure = Treasure();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &treasure.OnEndlessTreasureClaimStart, &treasure.OnEndlessTreasurePurchaseStart,
             &treasure.OnEndlessTreasureClaimSuccess, &treasure.OnEndlessTreasureClaimFail,
             &treasure.OnEndlessTreasurePopupOpen, &treasure.OnEndlessTreasurePopupClose,
             &treasure.OnEndlessTreasureUpdated}) {
        event->RemoveAll(this);
    }
}

void EndlessTreasureBarUI::SetEndlessTreasureBarStatus(bool status) {
    if (status && IsActive()) return ArrangeAppropriateUI();
    SetVisible(status);
}

void EndlessTreasureBarUI::ArrangeAppropriateUI() {
    EndlessTreasureController& treasure = Treasure();
    if (!treasure.IsEndlessTreasureFinished() && treasure.IsEndlessTreasureAvailable()) {
        WriteCountdown();
        if (!_timer.IsRunning()) _timer = Run(RunCountdown());
        SetVisible(true);
    } else {
        SetVisible(false);
    }
}

void EndlessTreasureBarUI::WriteCountdown() {
    SetCaption(
        TimeController::GetPrettyTimeTextAlternate(Treasure().GetRemainingTimestampToEndlessTreasureFinish(), true));
}

// On the second of real time, whatever the game's time scale.
Task EndlessTreasureBarUI::RunCountdown() {
    double whole = 0;
    co_await RealSeconds(static_cast<float>(std::modf(Time::RealNow(), &whole)));
    while (!Treasure().IsEndlessTreasureFinished()) {
        WriteCountdown();
        co_await RealSeconds(1);
    }
    OnCountdownOver();
}

void EndlessTreasureBarUI::OnCountdownOver() {
    const bool wasPopupShowing = _isEndlessTreasurePopupShowing;
    ArrangeAppropriateUI();
    if (wasPopupShowing && dynamic_cast<EndlessTreasurePopup*>(Popups().GetCurrentActivePopup())) {
        Popups().CloseActivePopup(true);
    }
}

void EndlessTreasureBarUI::StopEndlessTreasureTimerCoroutine() {
    _timer.Stop();
}

void EndlessTreasureBarUI::FreezeCounters() {
    _areCountersFrozen = true;
    if (_goldBar) _goldBar->SetGoldBarFreezeStatus(true);
    if (_lifeBar) _lifeBar->SetLifeBarFreezeStatus(true);
}

void EndlessTreasureBarUI::ReleaseCounters() {
    if (!std::exchange(_areCountersFrozen, false)) return;
    if (_goldBar) _goldBar->CollectCoin(0, false, Vec2(0), {});
    if (_lifeBar) _lifeBar->CollectInfiniteLife(0);
}

void EndlessTreasureBarUI::OnClaimSuccess(const EndlessTreasureReward& reward) {
    _areCountersFrozen = false;
    if (_goldBar) _goldBar->CollectCoin(reward.GoldRewardAmount, true, Vec2(0), {});
    if (_lifeBar) _lifeBar->CollectInfiniteLife(reward.InfiniteLifeRewardMinutes);
    if (Treasure().IsEndlessTreasureAllRewardsClaimed()) SetVisible(false);
}

void EndlessTreasureBarUI::OnEndlessTreasureButtonClicked() {
    Controllers().AudioController->PlaySoundOneShot(Sounds::Button);
    if (Popups().IsPopupActive()) return;
    Treasure().ShowEndlessTreasurePopup(Controllers().UserController->GetEndlessTreasureLastClaimRewardIndex() + 1);
}

}  // namespace tandix
