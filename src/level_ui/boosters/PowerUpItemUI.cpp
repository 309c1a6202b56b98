/*
 * Handles a booster button during a level, from the tap to the refreshed stock. A tap either
 * prepares the booster or, with an empty stock, pauses the game and offers a pack; OnOfferClosed
 * then resumes it. The events of PowerUpController redraw the button, so the tap itself does not.
 * A separate task pulses the button until it is stopped.
 */
#include "level_ui/boosters/PowerUpItemUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "economy/boosters/PowerUpController.h"
#include "level_ui/LevelScene.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/PowerUpUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {

PowerUpItemUI::PowerUpItemUI(LevelScene& scene, PowerUpTypes type) : BoosterButton(type, 184), _scene(scene) {}

void PowerUpItemUI::OnEnable() {
    Controllers().PowerUpController->PowerUpUsed.Add(this, &PowerUpItemUI::OnPowerUpUsed);
    Controllers().PowerUpController->PowerUpBought.Add(this, &PowerUpItemUI::OnPowerUpBought);
}

void PowerUpItemUI::OnDisable() {
    StopShowOffSequence();
    // The controllers may already be gone when the button is disabled, and then there is nothing
    // to unsubscribe from. The pulse is stopped before this check, so it ends either way.
    if (!ControllerManager::Instance()) return;
    Controllers().PowerUpController->PowerUpUsed.RemoveAll(this);
    Controllers().PowerUpController->PowerUpBought.RemoveAll(this);
}

bool PowerUpItemUI::IsGameInProgressMode() const {
    const std::optional<int> pairs = _scene.RemainingMatchCount();
    // No count at all is treated as a game in progress; only a known count of 0 stops a booster
    // from being used.
    return !pairs || *pairs > 0;
}

void PowerUpItemUI::OnPowerUpButtonClicked() {
    if (_scene.CurrentState != GameStates::InGame) return;
    PlayButtonClick();
    if (Stock() <= 0) {
        _scene.SetGamePaused(true);
        // The pack is offered from the callback, once the active popup is out of the way. The
        // pause set above holds until OnOfferClosed.
        Popups().CloseActivePopup(false, {this, &PowerUpItemUI::OfferPack});
    } else if (IsGameInProgressMode()) {
        Controllers().PowerUpController->PreparePowerUp(GetPowerUpType());
    }
}

void PowerUpItemUI::OfferPack() {
    BuyPowerUpPopupArgs args{.PowerUpType = GetPowerUpType(),
                             .ShowBuyPowerUpLocation = ShowBuyPowerUpLocations::InGame};
    args.OnPopupClose = {this, &PowerUpItemUI::OnOfferClosed};
    Popups().ShowBuyPowerUpPopup(args);
}

// A bundle from the store brings boosters without a purchase of this kind, so the stock is read again.
void PowerUpItemUI::OnOfferClosed() {
    // The whole bar is prepared again, not just this button, since a bundle can bring other kinds
    // as well.
    _scene.GameplayUI->PowerUpUI->PreparePowerUpUI();
    _scene.SetGamePaused(false);
    _scene.StartPairOutlineHintCountdown();
}

void PowerUpItemUI::OnPowerUpUsed(PowerUpTypes type) {
    if (type != GetPowerUpType()) return;
    ArrangePowerUpUI();
    StopShowOffSequence();
}

void PowerUpItemUI::OnPowerUpBought(PowerUpTypes type) {
    if (type == GetPowerUpType()) ArrangePowerUpUI();
}

void PowerUpItemUI::StartShowOffSequence() {
    if (IsPowerUpUnlocked() && !IsShowingOff()) _showOff = Run(ShowOff());
}

void PowerUpItemUI::StopShowOffSequence() {
    // The task goes first, because it is what starts new pulses; then the pulse under way is
    // killed.
    _showOff.Stop();
    _showOffSequence.Kill(true);
}

Task PowerUpItemUI::ShowOff() {
    while (true) {
        _showOffSequence = TweenScale(1.12f, 0.32f).Yoyo(4);
        // The tween is not awaited, so the five seconds run from the start of a pulse.
        co_await Seconds(5);
    }
}

}  // namespace tandix
