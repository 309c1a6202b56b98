#pragma once

#include "economy/offers/BundleOfferPopup.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct InAppOfferPopupArgs : BundleOfferPopupArgs {
    InAppOfferTypes InAppOfferType = InAppOfferTypes::None;
};

/// The starter offer: the beginner bundle under a countdown.
class InAppOfferPopup : public BundleOfferPopup {
    void ArrangePopup() override;
    /// The offer button writes the price itself, once the store is ready and again whenever it says so.
    void UpdatePriceText();
};

}  // namespace tandix
