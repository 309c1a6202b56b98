#pragma once

#include "economy/offers/BundleOfferPopup.h"
#include "player/record/UserEnums.h"

namespace tandix {

struct InAppOfferPopupArgs : BundleOfferPopupArgs {
    InAppOfferTypes InAppOfferType = InAppOfferTypes::None;
};

/// The starter offer: the beginner bundle under a countdown.
class InAppOfferPopup : public BundleOfferPopup {
    void ArrangePopup() override;
};

}  // namespace tandix
