#pragma once

#include "economy/offers/OfferBar.h"

namespace tandix {

/// The special-day offer's menu button, in that day's art.
class SpecialOfferBarUI : public OfferBar {
public:
    SpecialOfferBarUI();

    void SetSpecialOfferBarStatus(bool status) { SetVisible(status); }
    void OnSpecialOfferButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSpecialOfferPurchased();
};

}  // namespace tandix
