#pragma once

#include "platform/ui/Widget.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class BadgeWidget;
class LabelWidget;

/// The button of one kind of booster: its picture and stock, or a lock with the level that opens it.
class BoosterButton : public Widget {
public:
    BoosterButton(PowerUpTypes type, float side) : _powerUpType(type), _side(side) {}

    /// As the name of a button: "extra-time".
    static std::string NameOf(PowerUpTypes type);

    PowerUpTypes GetPowerUpType() const { return _powerUpType; }
    bool IsPowerUpUnlocked() const { return _isPowerUpUnlocked; }
    /// Checks the player's level against the kind's, and lays the button out.
    void Prepare();
    void ArrangePowerUpUI();
    void SetPowerUpButtonStatus(bool status);

protected:
    void BuildLayout() override;
    virtual void OnPowerUpButtonClicked() = 0;
    /// A selected button shows a tick in place of its stock.
    virtual bool IsPowerUpSelected() const { return false; }
    virtual std::string StockText() const;
    /// Gives a player who lacks the kind its starting stock.
    virtual int Stock() const;

    Handle<class ButtonWidget> _usePowerUpButton;
    Handle<BadgeWidget> _amount;

private:
    PowerUpTypes _powerUpType;
    float _side;
    bool _isPowerUpUnlocked = false;
    Handle<Widget> _powerUpImage, _lock, _selectedMark;
    Handle<LabelWidget> _requiredLevelText;
};

}  // namespace tandix
