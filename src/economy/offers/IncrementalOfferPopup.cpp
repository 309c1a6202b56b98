/*
 * Lays out the dialog that sells one step of the ladder and writes that step's price on the buy
 * button. The step comes in with the arguments and stays fixed while the popup is open; picture,
 * contents, product and price are all looked up from it.
 */
#include "economy/offers/IncrementalOfferPopup.h"

#include "core/ControllerManager.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/OfferLayout.h"
#include "economy/purchase/PurchaseController.h"

namespace tandix {

void IncrementalOfferPopup::ArrangePopup() {
    _messageRunsOnPopupClose = false;
    using Ladder = IncrementalOfferController;
    const IncrementalOfferTypes step = Args<IncrementalOfferPopupArgs>().IncrementalOfferType;
    const IncrementalOfferReward reward = Ladder::GetAppropriateIncrementalOfferReward(step);
    // One amount stands for all the boosters, since they are equal within a step. An unknown step
    // has an empty list, on which front() must not be called, so it shows 0.
    const int eachBooster = reward.PowerUpRewardList.empty() ? 0 : reward.PowerUpRewardList.front().powerUpAmount;

    const UiList content = {
        Showcase(Scenery::Treasure, Ladder::GetAppropriateIncrementalOfferSprite(step), 540)
            .With(Slogan("Just for you!")),
        BundleContents(reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes / 60, eachBooster),
        OfferButton(Ladder::GetProductTypeFromIncrementalOfferType(step), "incremental_offer_popup"),
    };
    Add(Dialog("Super Offer", content).OnClose(this, &IncrementalOfferPopup::OnCloseButtonClicked));

    const Action updatePriceText{this,
                                 [this, step] { _buyButton->SetText(Ladder::GetIncrementalOfferTypePrice(step)); }};
    // Runs after the dialog is added because it writes to the buy button. It is then subscribed as
    // well, so that the price is written again when the store becomes ready.
    updatePriceText();
    Controllers().PurchaseController->OnPurchaseInitialized.Add(updatePriceText);
}

}  // namespace tandix
