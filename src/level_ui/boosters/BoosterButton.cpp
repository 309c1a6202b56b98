/*
 * Draws a booster button and keeps its look in step with the player's level, stock and selection.
 * BuildLayout creates the pieces once, Prepare works out whether the kind is unlocked, and
 * ArrangePowerUpUI shows or hides the pieces to match. Subclasses supply the tap and may override
 * the selection and the stock, which the drawing code reads through virtual calls.
 */
#include "level_ui/boosters/BoosterButton.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/boosters/PowerUpController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

std::string BoosterButton::NameOf(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Hint: return "hint";
        case PowerUpTypes::FreezeTime: return "freeze";
        case PowerUpTypes::Magnet: return "magnet";
        case PowerUpTypes::ExtraTime: return "extra-time";
    }
    // Reached by a kind without a case above. As the switch has no default, a compiler can warn
    // when an enumerator is added.
    return {};
}

void BoosterButton::BuildLayout() {
    const PowerUpConfig& config = *Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(_powerUpType);
    Button(Theme::Purple, {Picture(config.PowerUpSpriteSmall).Size(_side * 0.72f).Bind(_powerUpImage)})
        .MinSize(0, 0)
        .Size(_side)
        .Padding({0, 0, 0, 12})
        .Named(NameOf(_powerUpType))
        .Bind(_usePowerUpButton)
        .OnTap(this, &BoosterButton::OnPowerUpButtonClicked);
    Column({Picture(Icon::Lock).Size(_side * 0.46f),
            Label(Theme::Small.Sized(_side * 0.19f)).SingleLine().Bind(_requiredLevelText)})
        .Gap(0)
        .Width(_side - 24)
        .Pin(Anchor::Center, 0, 8)
        .Bind(_lock);
    Badge().Scale(1.15f).Pin(Anchor::TopRight, -18, -18).Bind(_amount);
    // Shares its place with the stock badge, so ArrangePowerUpUI must not show both at once.
    Picture(Icon::CheckGreen).Size(92).Pin(Anchor::TopRight, -18, -18).Bind(_selectedMark);
}

int BoosterButton::Stock() const {
    return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(_powerUpType).powerUpAmount;
}

std::string BoosterButton::StockText() const {
    return Stock() > 0 ? std::to_string(Stock()) : "+";
}

void BoosterButton::Prepare() {
    const int requiredLevel = Controllers().PowerUpController->GetPowerUpRequiredLevelToOpen(_powerUpType);
    // The level is compared only here, so a level gained later needs another Prepare. Reaching the
    // required level is enough: level 8 opens a kind that requires 8.
    _isPowerUpUnlocked = Controllers().UserController->GetUserLevel() >= requiredLevel;
    _requiredLevelText->SetText(fmt::format("LVL {}", requiredLevel));
    ArrangePowerUpUI();
}

void BoosterButton::ArrangePowerUpUI() {
    // The lock wins over a stored selection: a locked kind shows neither tick nor badge.
    const bool isSelected = _isPowerUpUnlocked && IsPowerUpSelected();
    _lock->SetVisible(!_isPowerUpUnlocked);
    _powerUpImage->SetVisible(_isPowerUpUnlocked);
    _selectedMark->SetVisible(isSelected);
    _amount->SetText(StockText());
    _amount->SetSwatch(Stock() > 0 ? Theme::Red : Theme::Green);
    _amount->SetVisible(_isPowerUpUnlocked && !isSelected);
    _usePowerUpButton->SetSwatch(isSelected ? Theme::Green : Theme::Purple);
    // Sets the status from the lock again, so a status set from outside lasts only until the next
    // call of this method.
    SetPowerUpButtonStatus(_isPowerUpUnlocked);
}

void BoosterButton::SetPowerUpButtonStatus(bool status) {
    _usePowerUpButton->SetInteractable(status);
    _powerUpImage->SetAlpha(status ? 1 : 115.0f / 255);
}

}  // namespace tandix
