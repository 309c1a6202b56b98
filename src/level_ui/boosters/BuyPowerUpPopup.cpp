/*
 * Offers a pack of one booster kind and sends a player who is short of gold to the store. A
 * purchase is not followed by a direct close: the popup listens for PowerUpBought and closes when
 * its own kind is reported. On the store path the arguments travel along in a copy, and
 * OnStoreClosed either finishes the offer or shows it again.
 */
#include "level_ui/boosters/BuyPowerUpPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "economy/boosters/PowerUpController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Runs when the player comes back from the store. If the kind is now in stock, perhaps through a
// bundle, the offer has served its purpose and its close callback runs. Otherwise the same
// arguments open the popup again, so the callback is still waiting there.
void OnStoreClosed(const BuyPowerUpPopupArgs& args) {
    if (Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(args.PowerUpType).powerUpAmount > 0) {
        args.OnPopupClose();
    } else {
        Popups().ShowBuyPowerUpPopup(args);
    }
}

}  // namespace

const PowerUpConfig& BuyPowerUpPopup::Config() const {
    return *Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(
        Args<BuyPowerUpPopupArgs>().PowerUpType);
}

void BuyPowerUpPopup::ArrangePopup() {
    // A kind the player never owned gets its entry (holding the starting stock) as soon as it is offered.
    Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(Args<BuyPowerUpPopupArgs>().PowerUpType);
    const PowerUpConfig& config = Config();
    const UiList content = {
        Prize(config.PowerUpSpriteBig)
            .With(Label(fmt::format("x{}", PowerUpController::PackSize), Theme::Huge).Pin(Anchor::Center, 170, -110)),
        Well({Label(config.PowerUpDescription)}),
        GoldButton("Buy", std::to_string(config.PowerUpRequiredGoldAmount))
            .Shine()
            .Named("buy")
            .OnTap(this, &BuyPowerUpPopup::OnBuyPowerUpButtonClicked),
    };
    Add(PopupColumnBelowHud(
        {View<GoldCounter>(),
         Dialog(config.PowerUpName, content).OnClose(this, &BuyPowerUpPopup::OnCloseButtonClicked)}));
    Controllers().PowerUpController->PowerUpBought.Add(this, &BuyPowerUpPopup::OnPowerUpBought);
}

void BuyPowerUpPopup::OnBuyPowerUpButtonClicked() {
    PlayClickButtonAudio();
    const auto& args = Args<BuyPowerUpPopupArgs>();
    // Gold equal to the price is enough: 100 gold buys a pack for 100.
    if (Controllers().UserController->GetGold() >= Config().PowerUpRequiredGoldAmount) {
        return Controllers().PowerUpController->BuyPowerUp(args.PowerUpType, "booster");
    }
    const auto location = args.ShowBuyPowerUpLocation == ShowBuyPowerUpLocations::InGame
                              ? ShowStoreLocations::PowerUpInGame
                              : ShowStoreLocations::PowerUpMainMenu;
    // The lambda holds its own copy of the arguments, because it runs after this popup has closed.
    ClosePopup(false, LevelExits::VisitStore(location, {Unowned, [args] { OnStoreClosed(args); }}));
}

void BuyPowerUpPopup::OnPowerUpBought(PowerUpTypes type) {
    // The event reports purchases of other kinds too, and those must leave this offer open.
    if (type == Args<BuyPowerUpPopupArgs>().PowerUpType) ClosePopup();
}

}  // namespace tandix
