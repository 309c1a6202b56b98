#pragma once

#include "economy/offers/BundleOfferPopup.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct SpecialOfferPopupArgs : BundleOfferPopupArgs {
    SpecialOfferTypes SpecialOfferType = SpecialOfferTypes::None;
};

/// The bundle of a special day, in that day's colours.
class SpecialOfferPopup : public BundleOfferPopup {
    void ArrangePopup() override;
};

}  // namespace tandix
