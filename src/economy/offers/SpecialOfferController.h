#pragma once

#include <optional>
#include <string>

#include "core/log/ZundLogController.h"
#include "economy/offers/FlashSaleArtSets.h"
#include "economy/offers/FlashSaleDTO.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct PurchasableProduct;

struct FlashSaleBundleDTO {
    ProductTypes ProductType{};
    int Currency = 0;          // gold
    int Boosters = 0;          // of each of the four
    int InfiniteLifeTime = 0;  // hours
};

/// The flash sale, which remote configuration switches on for a window of server time, and the special-day offer,
/// which is switched off. A sale's purchases are counted on the device, under its start time.
class SpecialOfferController : public Component {
public:
    Event<> OnSpecialOfferPurchaseStart;
    Event<> OnSpecialOfferPurchaseSuccess;
    Event<> OnSpecialOfferPopupOpen;
    Event<> OnSpecialOfferPopupClose;
    Event<SpecialOfferTypes> OnSpecialOfferPurchased;  // never raised while the offer is off
    Event<> OnAvailabilityUpdated;                     // once, when the configuration has arrived
    Event<> OnFlashSalePurchased;

    /// When set, it takes the place of the configured theme's name.
    std::string PREFAB_OVERRIDE;

    /// Nothing signals a sale's start or end: screens ask.
    bool IsFlashSaleAvailable() const;
    /// Seconds; negative after the end.
    int GetRemainingTimestampToEventFinish() const;
    bool ShouldShowSpecialOfferPopupAutomatic() const;
    void ShowFlashSalePopup();
    /// Null when no theme has the configured name.
    const FlashSaleArtSets* GetFlashSaleTheme() const;
    static FlashSaleBundleDTO GetFlashSaleBundleInfo(ProductTypes type = ProductTypes::FlashSaleOffer1);

    std::string GetPlayerPrefProductKey() const;
    int GetFlashSalePurchasesMade() const;
    int GetRemainingPurchases() const;
    bool OutOfPurchases() const { return GetRemainingPurchases() == 0; }
    std::string GetRemainingPurchasesString(const std::string& preText) const;
    /// A screen calls this as it starts buying: the purchase is counted even if that screen is gone by then.
    void StartCountingPurchases();
    void OnPurchaseSuccess();
    void RefreshPurchaseLimit();

    bool ShowValuePercent() const { return _flashSaleConfig && _flashSaleConfig->showValuePercent; }
    bool ShowSlashPrice() const { return _flashSaleConfig && _flashSaleConfig->showSlashPrice; }
    std::string GetValuePercentString() const;
    // Both are empty while the store does not know the product.
    std::string GetOfferPriceString() const;
    std::string GetSlashPriceString() const;
    /// The number nearest to `price * multiplier` that ends in the price's cents.
    static float GetSlashPrice(float price, float multiplier);
    static std::string GetCurrencySymbol(const PurchasableProduct& product);
    static std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode);

    bool IsSpecialOfferAvailable() const { return false; }
    void ShowSpecialOfferPopup(SpecialOfferTypes type);

private:
    void OnStart() override;
    void FollowPurchases();
    void CountPurchase();
    void OnRemoteConfigFetched();
    std::string LastShowKey() const;
    const PurchasableProduct* PricedProduct() const;

    static constexpr ProductTypes _flashSaleProductType = ProductTypes::FlashSaleOffer1;
    // What each sale product holds; one that is not here holds what the first does.
    static constexpr FlashSaleBundleDTO _bundleOffers[] = {{ProductTypes::FlashSaleOffer1, 1000, 10, 48}};

    std::optional<FlashSaleDTO> _flashSaleConfig;
    bool _isCountingPurchases = false;
    ZundLogController _logController{ZundLogLevels::Log, "SpecialOfferController"};
};

}  // namespace tandix
