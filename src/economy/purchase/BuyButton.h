#pragma once

#include <optional>
#include <string>

#include "platform/ui/Ui.h"
#include "player/network/wire/ProductTypes.h"

namespace tandix {

/// The button that sells one product. It shows the store's price as soon as the store knows it, and a preloader from
/// `Buy` until the purchase succeeds or fails. Its screen gives it a tap handler, which calls `Buy`.
class BuyButton : public ButtonWidget {
public:
    explicit BuyButton(const Swatch& swatch = Theme::Pay) : ButtonWidget(swatch) {}

    /// What the button reads before the store has its prices.
    static constexpr std::string_view PriceTemplate = "Buy";

    void SetProduct(ProductTypes productType);
    /// An id that is not in the catalogue has no price, and buying it fails.
    void SetProductId(const std::string& productId);
    /// The store id whose price the button shows, for a product the catalogue does not hold.
    void SetPriceProductId(std::string productId);
    ProductTypes GetProduct() const { return _product; }
    /// Shown in place of the price, for instance for a product already paid for; empty shows the price again.
    void SetCaption(std::string caption);
    /// Reports the shop's name to analytics, unless it is empty, and starts the purchase.
    void Buy(const std::string& shopName = {});
    bool IsBuying() const { return IsLoading(); }

private:
    void OnCreate() override;
    void UpdatePriceText();

    ProductTypes _product{};  // none that is on sale
    std::string _productId;
    std::string _caption;
};

/// A `BuyButton` named "buy", with the modifiers of any button: `PriceButton(type, &_buy).Compact().OnTap(...)`.
ButtonUi PriceButton(ProductTypes productType, Handle<BuyButton>* handle = nullptr, const Swatch& swatch = Theme::Pay);

}  // namespace tandix
