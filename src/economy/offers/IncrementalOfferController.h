#pragma once

#include <string>

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"

namespace tandix {

/// A ladder of ever larger bundles, of which one step is on sale at a time. It keeps no state: the current step
/// follows from the last one bought, and the top one can be bought again and again.
class IncrementalOfferController : public Component {
public:
    Event<> OnIncrementalOfferPurchaseStart;
    Event<> OnIncrementalOfferPurchaseSuccess;
    Event<> OnIncrementalOfferPopupOpen;
    Event<> OnIncrementalOfferPopupClose;
    Event<IncrementalOfferTypes> OnIncrementalOfferPurchased;

    IncrementalOfferTypes GetCurrentIncrementalOfferType() const;
    /// At each start of the menu: a record that names no last step gets the last of its bought list.
    void ArrangeIncrementalOfferType();
    void SetLastPurchasedIncrementalOfferType(IncrementalOfferTypes type);
    bool IsIncrementalOfferAvailable() const;

    /// Once a day for each step.
    bool ShouldShowIncrementalOfferPopupAutomatic() const;
    void ShowIncrementalOfferPopupAutomatic();
    void ShowIncrementalOfferPopup(IncrementalOfferTypes type);

    static IncrementalOfferTypes GetLastIncrementalOfferType() { return IncrementalOfferTypes::IncrementalOffer14; }
    // For a value that is no step: the product of step 8, "-", an empty reward and the first picture.
    static ProductTypes GetProductTypeFromIncrementalOfferType(IncrementalOfferTypes type);
    static std::string GetIncrementalOfferTypePrice(IncrementalOfferTypes type);
    static IncrementalOfferReward GetAppropriateIncrementalOfferReward(IncrementalOfferTypes type);
    static Image GetAppropriateIncrementalOfferSprite(IncrementalOfferTypes type);

private:
    void OnStart() override;
    void OnPurchaseItemSucceed(ProductTypes productType);

    ZundLogController _logController{ZundLogLevels::Log, "IncrementalOfferController"};
};

}  // namespace tandix
