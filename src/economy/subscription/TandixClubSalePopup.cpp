/*
 * Offers one club product: its contents become a row of rewards, and the buy button carries the
 * store's price. An unknown product type leaves the popup unbuilt, and the start then closes it. A
 * flag tells purchases begun here from others, so that foreign results neither close the popup nor
 * raise a message.
 */
#include "economy/subscription/TandixClubSalePopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/offers/OfferLayout.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRow.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

std::string Times(int amount) {
    return fmt::format("x{}", amount);
}

// Boosters are read by their place in the list, not by their type.
RewardEntries ListBoosters(const TandixClubProduct& product) {
    const std::vector<PowerUpDTO>& boosters = product.powerUpRewardList;
    // An empty list ends here too, which makes reading the first element below possible.
    if (std::ranges::none_of(boosters, [](const PowerUpDTO& booster) { return booster.powerUpAmount > 0; })) return {};
    const int first = boosters[0].powerUpAmount;
    // A single booster equals itself, so past the next line the list has at least two entries and
    // boosters[1] exists. Amounts 2, 2, 2, 2 become one pack marked "x2".
    const bool areEqual = std::ranges::count(boosters, first, &PowerUpDTO::powerUpAmount) == std::ssize(boosters);
    if (areEqual || !text::Contains(product.productType, "TandixClubOffer")) return {{Icon::ItemPack, Times(first)}};
    return {{BoosterPicture(PowerUpTypes::Hint), Times(first)},
            {BoosterPicture(PowerUpTypes::FreezeTime), Times(boosters[1].powerUpAmount)}};
}

RewardEntries ListGoods(const TandixClubProduct& product) {
    RewardEntries goods;
    if (const int gold = product.goldRewardAmount; gold > 0) goods.push_back({GoldPicture(gold), std::to_string(gold)});
    if (const int minutes = product.infiniteLifeRewardMinutes; minutes > 0) {
        // Whole hours are shown as hours, the rest in minutes: 120 gives "2h", while 90 gives
        // "90m".
        goods.push_back(
            {LifePicture(true), minutes % 60 == 0 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes)});
    }
    std::ranges::copy(ListBoosters(product), std::back_inserter(goods));
    if (product.skipItsRewardAmount > 0) goods.push_back({Icon::SkipIt, Times(product.skipItsRewardAmount)});
    return goods;
}

}  // namespace

void TandixClubSalePopup::ArrangePopup() {
    const TandixClubProduct& product = Args<TandixClubSalePopupArgs>().Product;
    const std::optional<ProductTypes> type = ParseProductType(product.productType);
    // Leaves the close button unset, which OnStart takes as the sign that nothing was built.
    if (!type) return;

    const UiList content = {
        Showcase(Scenery::Club, Icon::ChestPurpleOpen)
            .With(ValueBadge(ValuePercent(fmt::format("{}%", product.valuePercent))))
            .With(Slogan("Members' Deal", Theme::Purple)),
        Well({RewardRow(ListGoods(product))}),
        OfferButton(*type, "tandix_club_sale_popup"),
    };
    const auto dialog = Dialog("Tandix Club", content).Frame(Theme::Yellow).Ribbon(Theme::Purple);
    _closeButton = Add(dialog.OnClose(this, &TandixClubSalePopup::OnCloseButtonClicked))->CloseButton();
    _buyButton->SetText(Controllers().PurchaseController->GetProductPriceString(product.sku));
}

void TandixClubSalePopup::OnStart() {
    if (_closeButton) {
        Run(RevealCloseButton(_closeButton));
    } else {
        ClosePopup();
    }
}

void TandixClubSalePopup::OnBuyClicked(BuyButton& button, const std::string& shopName) {
    // Set before the purchase is handed on, so its result is recognized however soon it comes.
    _isBuying = true;
    OfferPopup::OnBuyClicked(button, shopName);
}

void TandixClubSalePopup::OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) {
    if (_isBuying) ClosePopup();
}

void TandixClubSalePopup::OnPurchaseFailed(PurchaseFailureReason) {
    // Reading and clearing in one step gives one message per failed attempt, and the popup stays
    // open for another.
    if (std::exchange(_isBuying, false)) ToastTryAgainLater();
}

}  // namespace tandix
