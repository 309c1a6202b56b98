#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class BuyButton;
class CountdownLabel;
class GoldBarUI;
class LabelWidget;
class PictureWidget;

/// The flash sale's tile at the top of the store, as wide as its list. It hides itself when the sale is over.
class FlashSaleStoreOfferUI : public Widget {
public:
    /// `goldBar`, which may be null, is held still during a purchase.
    void Show(GoldBarUI* goldBar);
    void Hide() { SetVisible(false); }
    void UpdateTheme(Image bg, Image chest);
    void Refresh();
    void TryPurchase();

private:
    void BuildLayout() override;
    // It follows the store and the sale while it shows.
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void FollowPurchase();
    void EndPurchase();

    Handle<PictureWidget> _background, _chestImg;
    Handle<BuyButton> _purchaseButton;
    Handle<CountdownLabel> _timeRemainingText;
    Handle<LabelWidget> _slashPriceText, _purchaseLimitText;
    Handle<Widget> _slashPriceObject;
    Handle<GoldBarUI> _goldBarUI;
};

}  // namespace tandix
