#pragma once

#include <cstdint>

#include "player/network/wire/UserEnums.h"
#include "ui/popup/Popup.h"

namespace tandix {

enum class ShowBuyPowerUpLocations : std::uint8_t { MainMenu, InGame };

struct BuyPowerUpPopupArgs : PopupArgs {
    PowerUpTypes PowerUpType = PowerUpTypes::Hint;
    ShowBuyPowerUpLocations ShowBuyPowerUpLocation = ShowBuyPowerUpLocations::MainMenu;
};

/// Sells one pack of a booster for gold. The close callback runs once, also when the way leads through the store.
class BuyPowerUpPopup : public Popup {
    const struct PowerUpConfig& Config() const;
    void ArrangePopup() override;
    void OnBuyPowerUpButtonClicked();
    void OnPowerUpBought(PowerUpTypes type);
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
