/*
 * A button that shows a product's price and starts its purchase. The product to buy and the id
 * whose price is shown are kept apart, and a caption can stand in for the price. Buy turns the
 * loading state on, and the purchase events turn it off.
 */
#include "economy/purchase/BuyButton.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "economy/purchase/PurchaseController.h"
#include "player/network/wire/ProductCatalogue.h"

namespace tandix {

void BuyButton::OnCreate() {
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseInitialized.Add(this, &BuyButton::UpdatePriceText);
    // The product is not compared, so any purchase that ends clears the loading state here.
    purchases.OnPurchaseItemSucceed.Add(this, [this] { SetLoading(false); });
    purchases.OnPurchaseItemFailed.Add(this, [this] { SetLoading(false); });
}

void BuyButton::SetProduct(ProductTypes productType) {
    const StoreProduct* product = FindStoreProduct(productType);
    _product = productType;
    _productId = product ? product->GetAppropriateProductId() : "";
    UpdatePriceText();
}

void BuyButton::SetProductId(const std::string& productId) {
    const StoreProduct* product = FindStoreProduct(productId);
    SetProduct(product ? product->ProductType : ProductTypes{});
}

// Changes the price on show but not what Buy purchases.
void BuyButton::SetPriceProductId(std::string productId) {
    _productId = std::move(productId);
    UpdatePriceText();
}

void BuyButton::SetCaption(std::string caption) {
    _caption = std::move(caption);
    UpdatePriceText();
}

// Until the store knows its prices the button keeps its template's word.
void BuyButton::UpdatePriceText() {
    const PurchaseController& purchases = *Controllers().PurchaseController;
    // A caption wins over the price; setting an empty one brings the price back.
    if (!_caption.empty()) return SetText(_caption);
    SetText(purchases.IsInitialized() ? purchases.GetProductPriceString(_productId) : std::string(PriceTemplate));
}

void BuyButton::Buy(const std::string& shopName) {
    // Set before the purchase starts, so that a quick failure can still clear it.
    SetLoading(true);
    if (!shopName.empty()) Controllers().AnalyticsController->ShopEntered(shopName);
    Controllers().PurchaseController->BuyProduct(_product);
}

ButtonUi PriceButton(ProductTypes productType, Handle<BuyButton>* handle, const Swatch& swatch) {
    const auto button = View<BuyButton>(swatch).MinSize(460, 152).Padding({32, 14, 32, 22}).Named("buy");
    button->SetProduct(productType);
    if (handle) button.Bind(*handle);
    return ButtonUi(button.Get());
}

}  // namespace tandix
