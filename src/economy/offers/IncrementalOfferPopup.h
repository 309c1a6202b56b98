#pragma once

#include "economy/offers/BundleOfferPopup.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct IncrementalOfferPopupArgs : BundleOfferPopupArgs {
    IncrementalOfferTypes IncrementalOfferType = IncrementalOfferTypes::None;
};

/// Sells one step of the offer ladder.
class IncrementalOfferPopup : public BundleOfferPopup {
    void ArrangePopup() override;
};

}  // namespace tandix
