/*
 * Declares the starter offer's menu button, which keeps the offer type read when it was enabled,
 * whether the offer's popup is open, and the second last written to its caption.
 */
#pragma once

#include "economy/offers/OfferBar.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The starter offer's menu button, which counts its window down.
class InAppOfferBarUI : public OfferBar {
public:
    InAppOfferBarUI();

    void SetInAppOfferBarStatus(bool status) { SetVisible(status); }
    void OnInAppOfferButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnInAppOfferPurchased(InAppOfferTypes type);

    InAppOfferTypes _currentInAppOfferType = InAppOfferTypes::None;
    bool _isInAppOfferPopupShowing = false;
    // The remaining time is never negative, so -1 differs from any real value and the first update
    // writes the caption.
    int _shownSeconds = -1;
};

}  // namespace tandix
