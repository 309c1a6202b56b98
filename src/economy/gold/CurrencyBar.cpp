/*
 * Keeps a counter that can lag behind the real balance, so that a gain already granted can be seen
 * flying in. Show sets the number and remembers it in _shown; Redraw copies the balance unless
 * _frozen holds it back. Collect steps the number back by the gain, freezes the bar and lets each
 * arriving coin count it up, until the end of the flight unfreezes it and shows the balance.
 */
#include "economy/gold/CurrencyBar.h"

#include <algorithm>

#include "ads/rewarded/RVHybridController.h"
#include "core/ControllerManager.h"
#include "economy/gold/CounterCapsule.h"
#include "platform/runtime/Saturating.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

constexpr float FlightDrop = -260;  // where coins start, below the bar

std::string GroupDigits(std::string digits) {
    // A minus sign must not get a comma after it: "-500" stays as it is, while "-12500" becomes
    // "-12,500".
    const int first = digits.starts_with('-') ? 1 : 0;
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, ",");
    return digits;
}

bool IsVideoShowing() {
    return Controllers().RvHybridController->IsShowing();
}

}  // namespace

void CurrencyBar::BuildBar(const char* icon, Action onTap, const std::string& buttonName) {
    const Ui count = Label(Theme::Heading.Sized(52)).SingleLine().Bind(_count);
    const Ui capsule = CounterCapsule(Picture(icon).Bind(_icon), count, onTap ? PlusBadge() : Ui());
    Add(onTap ? Ui(Tappable(capsule).Named(buttonName).OnTap(std::move(onTap))) : capsule);
    Add(View<CoinFlight>().Pin(Anchor::Bottom, 0, FlightDrop).Bind(_flight));
    _coins.picture = icon;
    _coins.target = _icon;
    Redraw();
}

void CurrencyBar::Show(int amount) {
    _shown = amount;
    const std::string digits = std::to_string(amount);
    _count->SetText(_groupsDigits ? GroupDigits(digits) : digits);
}

void CurrencyBar::Redraw() {
    if (!_frozen) Show(Balance());
}

void CurrencyBar::Release() {
    if (_flight->IsFlying()) return;
    _frozen = false;
    Redraw();
}

void CurrencyBar::Collect(int amount, bool showAmountText, Vec2 startPosition, Action onComplete) {
    if (amount < 1) return SetFrozen(false);
    Handle<CoinFlight> flight = _flight;
    if (_endsRunningFlight) {
        // Comes before the freeze below, because the completion callback of a flight clears
        // _frozen.
        _flight->CompleteImmediately();
    } else if (_flight->IsFlying()) {
        flight = Handle<CoinFlight>(*Add(View<CoinFlight>().Pin(Anchor::Bottom, 0, FlightDrop)));
    }
    // A bar that was not frozen in time shows the gain already, and would count past the balance.
    Show(std::min(_shown, std::max(0, SaturatingSubtract(Balance(), amount))));
    _frozen = true;

    CoinFlight::Plan plan = _coins;
    plan.count = std::min(amount, MostCoins);
    if (startPosition != Vec2(0)) plan.from = startPosition;
    // The division rounds down: a gain of 12 flies as 5 coins of 2 and counts up by 10, and the
    // Redraw at the end adds the missing 2. The count is at least 1, since smaller amounts
    // returned above.
    plan.onArrive = {this, [this, step = amount / plan.count] { Show(SaturatingAdd(_shown, step)); }};
    plan.onComplete = {this, [this, flight, onComplete] {
                           _frozen = false;
                           Redraw();
                           // An extra flight was added for this gain alone and goes with it; the
                           // bar's own one stays for the next.
                           if (flight != _flight) flight->Remove();
                           onComplete();
                       }};
    if (showAmountText) flight->ShowAmount("+" + std::to_string(amount), _amountRise, plan.from);
    flight->Launch(std::move(plan));
}

void CurrencyBar::OnBalanceChanged(int change) {
    if (change > 0 && IsVideoShowing() && IsActiveAndEnabled()) {
        Run(CollectAfterVideo(change));
    } else {
        Collect(change, true, Vec2(0), {});
    }
}

Task CurrencyBar::CollectAfterVideo(int amount) {
    co_await Until([] { return !IsVideoShowing(); });
    Collect(amount, true, Vec2(0), {});
}

}  // namespace tandix
