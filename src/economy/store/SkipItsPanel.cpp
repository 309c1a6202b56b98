#include "economy/store/SkipItsPanel.h"

#include "ads/Collaborators.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

SkipItsController& SkipIts() {
    return *Controllers().SkipItsController;
}

}  // namespace

SkipItsPanel::SkipItsPanel()
    : OfferPanel({.name = "skip-its",
                  .title = "Skip-Its",
                  .slogan = "Video rewards without the video",
                  .icon = Icon::SkipIt,
                  .hue = Theme::Pink,
                  .videoPlacement = RVType::StoreFreeSkipIts,
                  .goldTransaction = "limited_skip_its"}) {}

void SkipItsPanel::OnCreate() {
    ads::Bus().SubscribeToEvent<PurchaseInitializedEvent>({this, &SkipItsPanel::ShowBalance});
    ads::Bus().SubscribeToEvent<MABInitializedEvent>({this, &SkipItsPanel::ArrangeOffers});
    ads::Bus().SubscribeToEvent<SkipItsUpdatedEvent>({this, &SkipItsPanel::OnSkipItsUpdated});
    ads::Config().OnRemoteConfigFetched.Add(this, &SkipItsPanel::ArrangeOffers);
    ArrangeOffers();
}

void SkipItsPanel::OnSkipItsUpdated() {
    // It comes with the first skip-its received: an update that brings none, as the first sync's does for a new
    // player, leaves the tutorial to the arrival, which keeps it for a later day. The tutorial counts as seen only
    // once it shows, and it may have to wait in the queue.
    if (SkipIts().GetSkipIts() > 0 && !Player().GetSkipItsTutorialSeen() && !std::exchange(_isTutorialQueued, true)) {
        Popups().ShowSkipItsTutorialPopup();
    }
    ShowBalance();
}

std::string SkipItsPanel::GetBalanceText() const {
    return std::to_string(SkipIts().GetSkipIts());
}

std::vector<PaidOffer> SkipItsPanel::GetPaidOffers() const {
    std::vector<PaidOffer> offers;
    for (const SkipItsDTO::SkipItsOfferConfig& pack : SkipIts().GetSkipItOfferConfigs()) {
        offers.push_back({std::to_string(pack.skipItsAmount), pack.productId, pack.discountText});
    }
    return offers;
}

LimitedOffer SkipItsPanel::GetLimitedOffer() {
    SkipIts().ResetSkipItRefresh();
    return {.amountText = std::to_string(SkipIts().GetSkipItsConfig().limitedOfferSkipItsAmount),
            .coinCost = SkipIts().GetSkipItsConfig().limitedOfferCoinCost,
            .limit = SkipIts().GetLimitedSkipItOfferLimit(),
            .remaining = SkipIts().GetLimitedSkipItOffersRemaining(),
            .secondsToRefresh = SkipIts().GetRemainingTimeStampToNextRvSkipIt()};
}

void SkipItsPanel::GrantLimitedOffer() {
    Player().PurchasedLimitedSkipItsOffer();
}

// The balance has sent one already, but before the offer was counted as taken.
void SkipItsPanel::OnLimitedOfferBoughtWithGold() {
    ads::Bus().SendEvent(SkipItsUpdatedEvent());
}

std::optional<ProductTypes> SkipItsPanel::FindProduct(const std::string& productId) const {
    return SkipIts().GetSkipItProductTypeFromOfferConfig({.productId = productId});
}

}  // namespace tandix
