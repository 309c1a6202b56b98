/*
 * Declares the popup that breaks the piggy bank, along with the callbacks by which it reports a
 * purchase to whoever opened it.
 */
#pragma once

#include "economy/purchase/OfferPopup.h"

namespace tandix {

struct PiggyBankPopupArgs : PopupArgs {
    Action OnPurchasePiggyBankStart;
    Action OnPurchasePiggyBankSuccess;
};

/// Shows what the piggy bank holds, and breaks it for money or for a token.
class PiggyBankPopup : public OfferPopup {
    void ArrangePopup() override;
    void OnStart() override;
    Ui GoldMeter() const;
    std::string Description() const;
    void UpdatePriceTexts();
    void ShowTokens(int tokens);
    void OnBuyClicked(BuyButton& button, const std::string& shopName) override;
    void OnTokenClaimed(bool isPaidOut);
    void OnPurchaseStarted(ProductTypes productType) override;
    void OnPurchaseSucceeded(ProductTypes productType, const PurchaseReward& reward) override;

    Handle<LabelWidget> _piggyBankTokenAvailableText;
    int _piggyBankUnlockMinGold = 0;
    int _piggyBankUnlockMaxGold = 0;
    // As read when the popup was arranged; a click checks the player record again.
    int _piggyBankCollectedGoldCount = 0;
    // Zero until the backend has answered.
    int _piggyBankTokenAvailable = 0;
};

}  // namespace tandix
