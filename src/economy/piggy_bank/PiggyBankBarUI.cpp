/*
 * Shows the piggy bank's state on a menu button and animates the gold when the bank is bought.
 * Refresh reads the player's record anew each time, and runs when the popup opens and after a
 * purchase. The purchase start stores the gold balance, from which the amount to fly in is worked
 * out later.
 */
#include "economy/piggy_bank/PiggyBankBarUI.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

PiggyBankController& Bank() {
    return *Controllers().PiggyBankController;
}

}  // namespace

PiggyBankBarUI::PiggyBankBarUI() : OfferBar(Icon::PiggyBank, "", Theme::Green) {}

void PiggyBankBarUI::BuildLayout() {
    OfferBar::BuildLayout();
    // Refresh uses the badge bound here, so the layout must be built before it runs.
    Add(Badge().Offset(-26, -18).Bind(_badge));
}

void PiggyBankBarUI::OnCreate() {
    OfferBar::OnCreate();
    SetWidgetName("piggy-bank");
    SetOnTap({this, &PiggyBankBarUI::OnPiggyBankButtonClicked});
    Bank().OnPurchasePiggyBankStart.Add(this, &PiggyBankBarUI::OnPurchasePiggyBankStart);
    Bank().OnPiggyBankPurchased.Add(this, &PiggyBankBarUI::OnPiggyBankPurchased);
    Bank().OnPiggyBankPopupOpen.Add(this, &PiggyBankBarUI::Refresh);
}

void PiggyBankBarUI::Refresh() {
    const PiggyBankUpgradeTiers tier = Player().GetPiggyBankUpgradeTier();
    const int gold = Player().GetPiggyBankCollectedGoldCount();
    SetPicture(Bank().GetAppropriatePiggyBankUpgradeMenuIconSprite(tier));
    SetCaption(Bank().IsPiggyBankFull() ? "Full" : InlinePicture(Icon::Coin) + std::to_string(gold));
    // The badge appears once the gold reaches the tier's minimum: with 500, it is hidden at 499
    // and shown at 500.
    _badge->SetVisible(gold >= Bank().GetAppropriatePiggyBankUnlockMinGold(tier));
}

void PiggyBankBarUI::OnPurchasePiggyBankStart() {
    _goldBeforePurchase = Player().GetGold();
    FreezeCounters();
}

// A bank that was bought in the store is the store's to animate.
void PiggyBankBarUI::OnPiggyBankPurchased() {
    // The amount is the rise in balance, so 1200 before and 2200 after fly in 1000.
    if (AreCountersFrozen()) CollectIntoCounters(Player().GetGold() - _goldBeforePurchase, 0);
    Refresh();
}

void PiggyBankBarUI::OnPiggyBankButtonClicked() {
    PlayButtonClick();
    Bank().ShowPiggyBankPopup();
}

}  // namespace tandix
