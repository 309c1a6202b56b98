/*
 * Shows the lives, or the time left of infinite lives, and animates lives that were just granted.
 * Enabling the widget starts a loop that reads LifeController every second and redraws through
 * UpdateLifeVariables. The frozen flag holds back the count and icon until a flight completes, so
 * a grant must already be made when a flight is launched.
 */
#include "economy/lives/LifeBarUI.h"

#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "economy/gold/CounterCapsule.h"
#include "economy/lives/LifeController.h"
#include "economy/rewards/RewardRow.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/BadgeWidget.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

const LifeController& Lives() {
    return *Controllers().LifeController;
}

std::string Description() {
    // Infinite lives are tested first because IsLifeFull is also true while they run. In their
    // very last second the time left is 0, which the minimum of 1 keeps off the clock.
    if (Lives().IsLifeInfinite())
        return CountdownLabel::Clock(std::max(1, Lives().CalculateTimestampToEndInfiniteLife()));
    if (Lives().IsLifeFull()) return "FULL";
    const int seconds = Lives().CalculateTimestampToNextLife();
    // The remainder is 0 when a whole number of refills is left: 3600 seconds to full gives 3600 %
    // 1800 = 0, and the clock then shows the full 1800.
    return CountdownLabel::Clock(seconds > 0 ? seconds : Lives().TimestampUnitFill);
}

// Neither a full stock nor infinite lives can take more.
bool CanAddLives() {
    return !Lives().IsLifeInfinite() && !Lives().IsLifeFull();
}

}  // namespace

void LifeBarUI::BuildLayout() {
    const Ui icon = Picture()
                        .Bind(_icon)
                        .With(Label(Theme::Heading).Pin(Anchor::Center, 0, 4).Bind(_count))
                        .With(Badge().Hidden().Bind(_storedLives));
    const Ui description = Label(Theme::Heading.Sized(48)).SingleLine().Bind(_description);
    const Ui plus =
        Tappable(PlusBadge()).Named("lives").Bind(_plus).OnTap(this, [this] { OnLifeButtonClicked(_location); });
    Add(Tappable(CounterCapsule(icon, description, plus)).Named("lifepage").OnTap(this, &LifeBarUI::OnCounterClicked));
    Add(View<CoinFlight>().Pin(Anchor::Bottom, 0, -260).Bind(_flight));
    // Uses the handles bound above, so it has to follow the building of the layout.
    UpdateLifeVariables();
}

void LifeBarUI::StartLifeCheckCoroutine() {
    Run(CheckLives());
}

Task LifeBarUI::CheckLives() {
    return EveryRealSecond([this] {
        UpdateLifeVariables();
        return true;
    });
}

void LifeBarUI::UpdateLifeVariables() {
    if (!_frozen) {
        _icon->SetImage(LifePicture(Lives().IsLifeInfinite()));
        _count->SetText(Lives().GetCurrentLife());
        _count->SetVisible(!Lives().IsLifeInfinite());
    }
    // Not held back by the freeze: after a grant from 4 to 5 lives the count still reads 4, while
    // the text is already "FULL" and the plus is disabled.
    _description->SetText(Description());
    _plus->SetInteractable(CanAddLives());
}

CoinFlight::Plan LifeBarUI::NewFlight(bool infinite) {
    const auto unfreeze = [this] {
        _frozen = false;
        UpdateLifeVariables();
    };
    const float reach = infinite ? 0.0f : 20.0f;  // an infinite life starts where the flight does
    return {.target = _icon,
            .shake = 0.3f,  // each arrival shakes the icon, silently
            .picture = LifePicture(infinite),
            .sound = nullptr,
            .count = 1,
            .randomMinX = -reach,
            .randomMaxX = std::max(0.0f, reach - 1),
            .randomMinY = -reach,
            .randomMaxY = std::max(0.0f, reach - 1),
            .size = 88,
            .endScale = 1.2f,
            .unscaled = !infinite,
            .onComplete = {this, unfreeze}};
}

void LifeBarUI::CollectLife(int lifeAmount) {
    // Nothing will fly, so no onComplete would ever unfreeze the bar. The count itself catches up
    // at the next redraw.
    if (lifeAmount <= 0) return SetLifeBarFreezeStatus(false);
    CoinFlight::Plan plan = NewFlight(false);
    plan.count = std::min(lifeAmount, Lives().MaxLife());
    plan.onArrive = {this, [this] { _count->SetText(++_runningCount); }};
    // The lives are already in the current count, so they are taken off again to find where
    // counting starts. With 3 lives after a grant of 2, it starts at 1 and the arrivals show 2 and
    // 3. It is read before the plan is moved into Launch.
    const int countBefore = std::max(0, Lives().GetCurrentLife() - plan.count);
    _flight->Launch(std::move(plan));
    _runningCount = countBefore;
    _flight->ShowAmount("+" + std::to_string(lifeAmount));
}

void LifeBarUI::CollectInfiniteLife(int infiniteLifeRewardMinutes) {
    if (infiniteLifeRewardMinutes <= 0) return SetLifeBarFreezeStatus(false);
    _flight->Launch(NewFlight(true));
    _flight->ShowAmount("+" + InfiniteLifeText(infiniteLifeRewardMinutes), 50, {}, false);
}

void LifeBarUI::OnCounterClicked() {
    if (_menuUI) return _menuUI->OnLifeMenuPageButtonClicked();
    // Without a menu the whole counter acts as the plus. It stays tappable when the plus is
    // disabled, hence the check of its own.
    if (CanAddLives()) OnLifeButtonClicked(_location);
}

void LifeBarUI::SetStoredLifeCount(int count) {
    _storedLives->SetCount(count);
}

void LifeBarUI::OnLifeButtonClicked(ShowLifePopupLocations showLifePopupLocation) {
    PlayButtonClick();
    Popups().ShowLifePopup({.ShowLifePopupLocation = showLifePopupLocation, .MenuUI = _menuUI});
}

}  // namespace tandix
