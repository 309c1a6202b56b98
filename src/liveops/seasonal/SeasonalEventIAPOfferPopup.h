#pragma once

#include "economy/purchase/OfferPopup.h"

namespace tandix {

/// Sells the multiplier bundle offered now: its gold, boosters and hours of the bought multiplier. It closes once
/// the bundle is granted and when the run ends; a failed purchase returns the button with a toast.
class SeasonalEventIAPOfferPopup : public OfferPopup {
protected:
    void ArrangePopup() override;
};

/// Offers to keep a bonus step of the booster that ran out: gold for more booster time with the step restored, or
/// letting it expire.
class SeasonalEventMultiplierTimeoutWarningPopup : public Popup {
protected:
    void ArrangePopup() override;

private:
    void OnLetExpire();
    void OnAddTime();
};

}  // namespace tandix
