#pragma once

#include "economy/offers/OfferBar.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The menu button of the offer ladder. After a purchase it hides, and comes back with the next visit to the menu.
class IncrementalOfferBarUI : public OfferBar {
public:
    IncrementalOfferBarUI();

    void SetIncrementalOfferBarStatus(bool status) { SetVisible(status); }
    void OnIncrementalOfferButtonClicked();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnIncrementalOfferPurchased(IncrementalOfferTypes step);

    // The step of this visit to the menu: a purchase hides the bar until the next.
    IncrementalOfferTypes _currentIncrementalOfferType = IncrementalOfferTypes::None;
};

}  // namespace tandix
