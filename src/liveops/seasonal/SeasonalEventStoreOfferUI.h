#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class BuyButton;
class LabelWidget;

/// The run's multiplier bundle on the store page: what the bundle offered now gives, the run's time left and its
/// price. The page shows it while the run is active; it hides itself when the run ends, and follows each purchase.
class SeasonalEventStoreOfferUI : public Widget {
public:
    void Show();
    void Hide() { SetVisible(false); }

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnUpdateTimers(int seconds);
    void OnPurchaseClicked();
    void StopFollowingPurchase();

    Handle<Widget> _goods;
    Handle<LabelWidget> _title, _time, _multiplier;
    Handle<BuyButton> _purchaseButton;
    bool _isPurchaseStarted = false;  // since this tile's own press
};

}  // namespace tandix
