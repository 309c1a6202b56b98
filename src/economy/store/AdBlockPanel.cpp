/*
 * Fills the shared offer section with ad-free time. The constructor hands the base class its
 * texts, icon, video placement and gold transaction, and the overrides turn AdBlockController's
 * state and configuration into the base's offer structs. OnCreate arranges the offers at once and
 * again when remote config is fetched, while a time update redraws the balance alone. The panel
 * holds no state of its own, so the answers are read from the controller when asked for.
 */
#include "economy/store/AdBlockPanel.h"

#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/rewarded/RVHybridController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

AdBlockController& AdBlock() {
    return *Controllers().AdBlockController;
}

}  // namespace

AdBlockPanel::AdBlockPanel()
    : OfferPanel({.name = "ad-block",
                  .title = "Ad-Free Time",
                  .slogan = "No banners, no ad breaks",
                  .icon = Icon::NoAds,
                  .hue = Theme::Blue,
                  .videoPlacement = RVType::StoreFreeAdBlock,
                  .goldTransaction = "limited_ad_block"}) {}

void AdBlockPanel::OnCreate() {
    ads::Bus().SubscribeToEvent<AdBlockTimeUpdatedEvent>({this, &AdBlockPanel::ShowBalance});
    ads::Config().OnRemoteConfigFetched.Add(this, &AdBlockPanel::ArrangeOffers);
    ArrangeOffers();
}

std::string AdBlockPanel::GetBalanceText() const {
    return AdBlock().GetAdBlockTimeRemaining();
}

std::vector<PaidOffer> AdBlockPanel::GetPaidOffers() const {
    std::vector<PaidOffer> offers;
    // The order of the configs becomes the order of the cards, and OfferPanel shows no more than
    // the first three.
    for (const AdBlockDTO::AdBlockOfferConfig& offer : AdBlock().GetAdBlockOfferConfigs()) {
        offers.push_back({CountdownLabel::Words(offer.adBlockDuration), offer.productId, offer.discountText});
    }
    return offers;
}

LimitedOffer AdBlockPanel::GetLimitedOffer() {
    // Comes before the reads below, so that they describe the offer after a due restock.
    AdBlock().ResetAdBlockLimitedOfferTimeStamp();
    return {.amountText = CountdownLabel::Words(AdBlock().GetAdBlockConfig().limitedOfferAdBlockDuration),
            .coinCost = AdBlock().GetAdBlockConfig().limitedOfferCoinCost,
            .limit = AdBlock().GetLimitedAdBlockOfferLimit(),
            .remaining = AdBlock().GetLimitedAdBlockOffersRemaining(),
            .secondsToRefresh = AdBlock().GetRemainingTimeStampToNextRVAdBlock()};
}

void AdBlockPanel::GrantLimitedOffer() {
    AdBlock().PurchasedLimitedOfferAdBlock();
}

std::optional<ProductTypes> AdBlockPanel::FindProduct(const std::string& productId) const {
    // The lookup key is a config with nothing but its product id filled in.
    return AdBlock().GetAdBlockProductTypeFromOfferConfig({.productId = productId});
}

}  // namespace tandix
