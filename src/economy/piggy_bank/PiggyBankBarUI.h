#pragma once

#include "economy/offers/OfferBar.h"

namespace tandix {

/// The piggy bank's menu button. It shows what the bank holds, and flies the paid-out gold into the gold bar.
class PiggyBankBarUI : public OfferBar {
public:
    PiggyBankBarUI();

    void SetPiggyBankStatus(bool status) { SetVisible(status); }
    void OnPiggyBankButtonClicked();

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnPurchasePiggyBankStart();
    void OnPiggyBankPurchased();

    Handle<Widget> _badge;
    int _goldBeforePurchase = 0;  // the player's balance
};

}  // namespace tandix
