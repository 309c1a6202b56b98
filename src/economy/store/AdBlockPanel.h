/*
 * Declares the ad-free-time side of OfferPanel; the overrides can be private because the base and
 * its cards reach them through the OfferPanel interface.
 */
#pragma once

#include "economy/store/OfferPanel.h"

namespace tandix {

/// The store's section for ad-free time.
class AdBlockPanel : public OfferPanel {
public:
    AdBlockPanel();

private:
    void OnCreate() override;
    std::string GetBalanceText() const override;
    std::vector<PaidOffer> GetPaidOffers() const override;
    LimitedOffer GetLimitedOffer() override;
    void GrantLimitedOffer() override;
    std::optional<ProductTypes> FindProduct(const std::string& productId) const override;
};

}  // namespace tandix
