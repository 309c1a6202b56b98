/*
 * Switches between a buy button and a pill with the bought multiplier and its remaining time.
 * Arrange picks the face and records the choice in _isBoosterActive; the timer event refreshes the
 * time and arranges again once the controller's state differs from that record. Both subscriptions
 * last from OnEnable to OnDisable, and a tap goes to the callback given to Init.
 */
#include "liveops/seasonal/SeasonalEventIAPPanel.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

}  // namespace

void SeasonalEventIAPPanel::BuildLayout() {
    const SeasonalEventController& event = Seasonal();
    Add(Stack({
        Button(fmt::format("Get x{} for hours!", event.GetIAPMultiplier()), Theme::Pay)
            .Named("seasonal-multiplier")
            .Bind(_buyButton)
            .OnTap(this, &SeasonalEventIAPPanel::OnBuyButtonClicked),
        Pill({Picture(event.GetEventIcon()).Size(70), Label("", Theme::Heading.Sized(46)).Bind(_multiplierText),
              Label("", Theme::Body).Named("seasonal-multiplier-time").Bind(_timeText)})
            .Horizontal()
            .Gap(14)
            .Hidden()
            .Bind(_multiplierParent),
    }));
}

// A copy is called: the popup's handler closes the popup, and this panel with it.
void SeasonalEventIAPPanel::OnBuyButtonClicked() {
    const Action onBuyButtonClicked = _onBuyButtonClicked;
    onBuyButtonClicked();
}

void SeasonalEventIAPPanel::OnEnable() {
    Seasonal().OnMatchMultiplierPurchased.Add(this, &SeasonalEventIAPPanel::Arrange);
    Seasonal().OnUpdateTimers.Add(this, &SeasonalEventIAPPanel::OnUpdateTimers);
    Arrange();
}

void SeasonalEventIAPPanel::OnDisable() {
    Seasonal().OnMatchMultiplierPurchased.RemoveAll(this);
    Seasonal().OnUpdateTimers.RemoveAll(this);
}

void SeasonalEventIAPPanel::Arrange() {
    // An empty handle means the layout is not built yet, so an early call does nothing.
    if (!_buyButton) return;
    const SeasonalEventController& event = Seasonal();
    // Must be recorded before the OnUpdateTimers call below: that method calls Arrange on a
    // mismatch, and a stale value would make the two call each other without end.
    _isBoosterActive = event.IsIAPMultiplierPurchased();
    _buyButton->SetVisible(!_isBoosterActive);
    // A bought multiplier of 1 or less hides the pill as well as the button.
    _multiplierParent->SetVisible(_isBoosterActive && event.GetIAPMultiplier() > 1);
    _multiplierText->SetText(fmt::format("x{}", event.GetIAPMultiplier()));
    OnUpdateTimers(0);
}

void SeasonalEventIAPPanel::OnUpdateTimers(int) {
    if (!_buyButton) return;
    const SeasonalEventController& event = Seasonal();
    if (event.IsIAPMultiplierPurchased()) {
        _timeText->SetText(
            TimeController::GetPrettyTimeTextAlternate(event.GetRemainingTimestampToIAPMultiplierFinish(), true, true));
    }
    // Notices a multiplier that expired between two timer events and brings the buy button back.
    if (event.IsIAPMultiplierPurchased() != _isBoosterActive) Arrange();
}

}  // namespace tandix
