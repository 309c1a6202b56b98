/*
 * Plugs the skip-its section into OfferPanel: the base asks through its virtual hooks for balance
 * text, offers and products, and this class supplies the answers for skip-its.
 */
#pragma once

#include "economy/store/OfferPanel.h"

namespace tandix {

/// The store's section for skip-its.
class SkipItsPanel : public OfferPanel {
public:
    SkipItsPanel();

private:
    void OnCreate() override;
    void OnSkipItsUpdated();
    std::string GetBalanceText() const override;
    std::vector<PaidOffer> GetPaidOffers() const override;
    LimitedOffer GetLimitedOffer() override;
    void GrantLimitedOffer() override;
    void OnLimitedOfferBoughtWithGold() override;
    std::optional<ProductTypes> FindProduct(const std::string& productId) const override;

    bool _isTutorialQueued = false;
};

}  // namespace tandix
