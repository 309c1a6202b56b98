#pragma once

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The starter offer: the beginner bundle, inside a window of 48 hours.
///
/// The player record reads its current offer as `None` whatever was stored, which keeps the offer off the menu. Only
/// its window runs, for the countdown of the store's tile.
class InAppOfferController : public Component {
public:
    Event<> OnInAppOfferPurchaseStart;
    Event<> OnInAppOfferPurchaseSuccess;
    Event<> OnInAppOfferPopupOpen;
    Event<> OnInAppOfferPopupClose;
    Event<InAppOfferTypes> OnInAppOfferPurchased;

    /// At each start of the menu: opens a new window when there is none.
    void ArrangeInAppOfferType();
    void SetNextInAppOfferType(InAppOfferTypes current);
    InAppOfferTypes GetNextInAppOfferType(InAppOfferTypes current) const;

    /// Seconds, never below 0.
    int GetRemainingTimestampToInAppOfferFinish() const;
    bool IsInAppOfferFinished() const { return GetRemainingTimestampToInAppOfferFinish() == 0; }
    bool IsInAppOfferAvailable() const;

    bool ShouldShowInAppOfferPopupAutomatic() const;
    void ShowInAppOfferPopupAutomatic();
    void ShowInAppOfferPopup(InAppOfferTypes type);

    static ProductTypes GetProductTypeFromInAppOfferType(InAppOfferTypes) { return ProductTypes::BeginnerBundle; }

private:
    void OnStart() override;
    void OnPurchaseItemSucceed(ProductTypes productType);

    ZundLogController _logController{ZundLogLevels::Log, "InAppOfferController"};
};

std::string_view ToString(InAppOfferTypes type);

}  // namespace tandix
