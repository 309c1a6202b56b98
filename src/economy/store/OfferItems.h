#pragma once

#include "economy/store/OfferPanel.h"

namespace tandix {

class CountdownLabel;
class RVButton;

/// The card of an offer sold for money. The larger the `rank`, from 0, the higher its heap of goods.
class PaidOfferItem : public Widget {
public:
    PaidOfferItem(OfferPanel& panel, PaidOffer offer, int rank)
        : _panel(panel), _offer(std::move(offer)), _rank(rank) {}

private:
    void BuildLayout() override;
    void OnCreate() override;
    void ShowPrice();
    void OnBuyClicked();

    OfferPanel& _panel;
    PaidOffer _offer;
    int _rank;
    Handle<class ButtonWidget> _buyButton;
};

/// The card of the offer paid with gold or a video. Sold out, it counts down to its restocking.
class LimitedOfferItem : public Widget {
public:
    explicit LimitedOfferItem(OfferPanel& panel) : _panel(panel) {}

    void Refresh();

private:
    void BuildLayout() override;
    void OnBuyClicked();
    void Grant();

    OfferPanel& _panel;
    Handle<LabelWidget> _amountText;
    Handle<class BadgeWidget> _limit;
    Handle<class ButtonWidget> _buyButton;
    Handle<RVButton> _rvButton;
    Handle<Widget> _heap;
    Handle<Widget> _outOfStock;
    Handle<Widget> _replenish;
    Handle<CountdownLabel> _replenishTimeText;
};

}  // namespace tandix
