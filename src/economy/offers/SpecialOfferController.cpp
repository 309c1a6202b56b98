/*
 * Runs the flash sale from remote configuration and opens the special-day popup. Until the
 * configuration arrives there is no sale: the getters answer with null, zero or empty text.
 * Screens ask for availability and prices, and call StartCountingPurchases before buying; from
 * then on the purchase controller's success event drives the count. Counts and showing times live
 * in the device's store under keys that contain the sale's start time, so they can only be written
 * correctly once the configuration is known.
 */
#include "economy/offers/SpecialOfferController.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "economy/offers/FlashSalePopup.h"
#include "economy/offers/OfferShowing.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

// Searched from the top by ISO code, so row order does not matter while codes are unique. A
// currency without a row is shown as a bare number.
constexpr std::pair<std::string_view, std::string_view> CurrencySymbols[] = {
    {"ARS", "$"},   {"AUD", "$"},   {"BRL", "R$"},  {"CAD", "$"},  {"CHF", "CHF"}, {"CLP", "$"},   {"CNY", "¥"},
    {"COP", "$"},   {"CZK", "Kč"},  {"DKK", "kr."}, {"EUR", "€"},  {"GBP", "£"},   {"HKD", "HK$"}, {"HUF", "Ft"},
    {"IDR", "Rp"},  {"ILS", "₪"},   {"INR", "₹"},   {"JPY", "¥"},  {"KRW", "₩"},   {"KZT", "₸"},   {"MXN", "$"},
    {"MYR", "RM"},  {"NGN", "₦"},   {"NOK", "kr"},  {"NZD", "$"},  {"PEN", "S/"},  {"PHP", "₱"},   {"PKR", "Rs"},
    {"PLN", "zł"},  {"RON", "lei"}, {"RUB", "₽"},   {"SEK", "kr"}, {"SGD", "$"},   {"THB", "฿"},   {"TRY", "₺"},
    {"TWD", "NT$"}, {"UAH", "₴"},   {"USD", "$"},   {"VND", "₫"},  {"ZAR", "R"},
};

constexpr std::string_view DecimalCommaLanguages[] = {"cs", "da", "de", "el", "es", "fi", "fr", "hu", "id", "it",
                                                      "nb", "nl", "pl", "pt", "ro", "ru", "sv", "tr", "uk", "vi"};

/// Set from a buy press in the sale's screens until a purchase of the sale's bundle has been counted.
constexpr const char* PurchaseUnderWayKey = "FlashSalePurchaseUnderWay";
/// Purchases of the bundle granted before the sale's configuration was taken.
constexpr const char* UncountedPurchasesKey = "FlashSalePurchasesUncounted";

// Formats with two decimals and the symbol in front: 11.99 in EUR becomes "€11,99" on a device set
// to "de" and "€11.99" on one set to "en".
std::string PriceText(const PurchasableProduct& product, double price) {
    std::string number = fmt::format("{:.2f}", price);
    if (std::ranges::count(DecimalCommaLanguages, Device::Info().language) > 0) std::ranges::replace(number, '.', ',');
    return SpecialOfferController::GetCurrencySymbol(product) + number;
}

}  // namespace

void SpecialOfferController::OnStart() {
    // Listening starts before the configuration is looked at, so a receipt granted in between is
    // not missed.
    if (Prefs::HasKey(PurchaseUnderWayKey)) FollowPurchases();
    ConfigController& config = *Controllers().ConfigController;
    if (config.IsRemoteConfigFetched) {
        OnRemoteConfigFetched();
    } else {
        config.OnRemoteConfigFetched.Add(this, &SpecialOfferController::OnRemoteConfigFetched);
    }
}

void SpecialOfferController::OnRemoteConfigFetched() {
    Controllers().ConfigController->OnRemoteConfigFetched.RemoveAll(this);
    _flashSaleConfig = *Controllers().ConfigController->FlashSaleConfig;
    // Purchases granted early are counted now that the start time in their key is known, and
    // before the event below, so its listeners see the right number left.
    for (int left = Prefs::GetInt(UncountedPurchasesKey); left > 0; --left) CountPurchase();
    if (Prefs::HasKey(UncountedPurchasesKey)) Prefs::DeleteKey(UncountedPurchasesKey);
    OnAvailabilityUpdated.Raise();
}

bool SpecialOfferController::IsFlashSaleAvailable() const {
    // OutOfPurchases is also true without a configuration, so this check must come before the
    // sale's times are read.
    if (OutOfPurchases() || !Controllers().PurchaseController->IsInitialized()) return false;
    return _flashSaleConfig->saleStartTime < ServerNow() && ServerNow() < _flashSaleConfig->saleEndTime;
}

int SpecialOfferController::GetRemainingTimestampToEventFinish() const {
    return _flashSaleConfig ? std::max(_flashSaleConfig->saleEndTime, 0) - ServerNow() : 0;
}

bool SpecialOfferController::ShouldShowSpecialOfferPopupAutomatic() const {
    // IsFlashSaleAvailable comes first because it proves that the configuration exists. The sum is
    // made in 64 bits, as a timestamp plus a long cooldown could overflow an int.
    return IsFlashSaleAvailable() && Controllers().UserController->GetUserLevel() >= _flashSaleConfig->unlockLevel &&
           std::int64_t{Prefs::GetInt(LastShowKey())} + _flashSaleConfig->popupCooldown < ServerNow();
}

void SpecialOfferController::ShowFlashSalePopup() {
    const FlashSaleArtSets* theme = GetFlashSaleTheme();
    // Without a theme nothing is shown or recorded, so the cooldown does not start.
    if (!theme) return;
    Popups().ShowFlashSalePopup(MakePopupTemplate<FlashSalePopup>(), *theme);
    RecordShowing(LastShowKey());
}

const FlashSaleArtSets* SpecialOfferController::GetFlashSaleTheme() const {
    if (!_flashSaleConfig) return nullptr;
    return FindOfferTheme(PREFAB_OVERRIDE.empty() ? _flashSaleConfig->prefabName : PREFAB_OVERRIDE);
}

FlashSaleBundleDTO SpecialOfferController::GetFlashSaleBundleInfo(ProductTypes type) {
    const auto* row = std::ranges::find(_bundleOffers, type, &FlashSaleBundleDTO::ProductType);
    // The table must keep at least one row, as the first also answers for unknown products.
    return row == std::end(_bundleOffers) ? _bundleOffers[0] : *row;
}

// A sale with a new start time gets a new key and so a fresh count. Moving the start of a running
// sale therefore also resets its limit and its popup cooldown.
std::string SpecialOfferController::GetPlayerPrefProductKey() const {
    return fmt::format("{}_{}", ToString(_flashSaleProductType),
                       _flashSaleConfig ? _flashSaleConfig->saleStartTime : 0);
}

std::string SpecialOfferController::LastShowKey() const {
    return "LastShowSpecialOfferPopupTime_" + GetPlayerPrefProductKey();
}

int SpecialOfferController::GetFlashSalePurchasesMade() const {
    return std::max(Prefs::GetInt(GetPlayerPrefProductKey()), 0);
}

int SpecialOfferController::GetRemainingPurchases() const {
    if (!_flashSaleConfig) return 0;
    const int made = GetFlashSalePurchasesMade();
    // Never negative: with a limit of 3 and 5 made, it is 5 - 5 = 0. This matters if the limit is
    // lowered during a sale, since OutOfPurchases tests for exactly zero.
    return std::max(_flashSaleConfig->purchaseLimit, made) - made;
}

std::string SpecialOfferController::GetRemainingPurchasesString(const std::string& preText) const {
    return _flashSaleConfig ? preText + std::to_string(GetRemainingPurchases()) : "";
}

// A failure does not end the counting: a receipt whose verification failed is tried again, and may yet be granted,
// also after the game was closed: the mark keeps the counting on at the next start until a purchase is counted.
void SpecialOfferController::StartCountingPurchases() {
    Prefs::SetInt(PurchaseUnderWayKey, 1);
    // Written out at once, so that the mark survives if the game is closed during the purchase.
    Prefs::Flush();
    FollowPurchases();
}

void SpecialOfferController::FollowPurchases() {
    // Several buy presses, or one after a marked start, must not add a second listener, which
    // would count each purchase twice.
    if (std::exchange(_isCountingPurchases, true)) return;
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, [this](ProductTypes type, const auto&...) {
        if (type != _flashSaleProductType) return;
        if (_flashSaleConfig) return CountPurchase();
        // The sale is not known yet (a receipt verified before the configuration came): counted when it is.
        Prefs::SetInt(UncountedPurchasesKey, Prefs::GetInt(UncountedPurchasesKey) + 1);
        Prefs::Flush();
    });
}

void SpecialOfferController::CountPurchase() {
    // Clearing the mark affects the next start only; the listener stays for this run and counts
    // further purchases.
    Prefs::DeleteKey(PurchaseUnderWayKey);
    OnPurchaseSuccess();
}

void SpecialOfferController::OnPurchaseSuccess() {
    Prefs::SetInt(GetPlayerPrefProductKey(), GetFlashSalePurchasesMade() + 1);
    Prefs::Flush();
    OnFlashSalePurchased.Raise();
}

// Gives the whole limit back for the current sale. No event is raised, so a screen on display has
// to refresh itself.
void SpecialOfferController::RefreshPurchaseLimit() {
    Prefs::SetInt(GetPlayerPrefProductKey(), 0);
    Prefs::Flush();
}

std::string SpecialOfferController::GetValuePercentString() const {
    // A multiplier of 2.5 gives "250%"; fractions of a percent are cut off, not rounded.
    return _flashSaleConfig ? fmt::format("{:.0f}%", std::trunc(_flashSaleConfig->priceMultiplier * 100)) : "";
}

const PurchasableProduct* SpecialOfferController::PricedProduct() const {
    return _flashSaleConfig ? Controllers().PurchaseController->GetProduct(_flashSaleConfig->productID) : nullptr;
}

std::string SpecialOfferController::GetOfferPriceString() const {
    const PurchasableProduct* product = PricedProduct();
    return product ? PriceText(*product, product->metadata.localizedPrice) : "";
}

std::string SpecialOfferController::GetSlashPriceString() const {
    const PurchasableProduct* product = PricedProduct();
    // A product is found only with a configuration, so this check also covers the multiplier read
    // below.
    if (!product) return "";
    const auto price = static_cast<float>(product->metadata.localizedPrice);
    return PriceText(*product, GetSlashPrice(price, _flashSaleConfig->priceMultiplier));
}

// Compares the two candidates around the product. For 4.99 times 2.5, exact is 12.475 and whole is
// 12, so lower is 11.99 and upper 12.99; the gaps are 0.485 and 0.515, and 11.99 wins. A tie goes
// to upper.
float SpecialOfferController::GetSlashPrice(float price, float multiplier) {
    const float cents = std::fmod(price, 1.0f);
    const float exact = price * multiplier;
    const float whole = std::nearbyint(exact);
    const float lower = cents + (whole - 1);
    const float upper = cents + whole;
    return exact - lower >= upper - exact ? upper : lower;
}

std::string SpecialOfferController::GetCurrencySymbol(const PurchasableProduct& product) {
    return TryGetCurrencySymbol(product.metadata.isoCurrencyCode).value_or("");
}

std::optional<std::string> SpecialOfferController::TryGetCurrencySymbol(std::string_view isoCode) {
    for (const auto& [code, symbol] : CurrencySymbols) {
        if (code == isoCode) return std::string(symbol);
    }
    return std::nullopt;
}

void SpecialOfferController::ShowSpecialOfferPopup(SpecialOfferTypes type) {
    SpecialOfferPopupArgs args{.SpecialOfferType = type};
    // Relay keeps a reference to the event, not a copy, so it may only be given events that
    // outlive the popup's callbacks, such as these members.
    args.OnPurchaseOfferStart = Relay(this, OnSpecialOfferPurchaseStart);
    args.OnPurchaseOfferSuccess = Relay(this, OnSpecialOfferPurchaseSuccess);
    args.OnPopupOpen = Relay(this, OnSpecialOfferPopupOpen);
    args.OnPopupClose = Relay(this, OnSpecialOfferPopupClose);
    Popups().ShowSpecialOfferPopup(args);
}

}  // namespace tandix
