#pragma once

#include "economy/offers/OfferBar.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The special-day offer's menu button, in that day's art.
class SpecialOfferBarUI : public OfferBar {
public:
    SpecialOfferBarUI();

    void SetSpecialOfferBarStatus(bool status) { SetVisible(status); }
    void OnSpecialOfferButtonClicked();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSpecialOfferPurchased();

    SpecialOfferTypes _currentSpecialOfferType = SpecialOfferTypes::None;  // read once, when the bar starts
    bool _isSpecialOfferPopupShowing = false;
};

}  // namespace tandix
