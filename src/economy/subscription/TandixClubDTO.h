#pragma once

#include "economy/rewards/RewardRecords.h"
#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

struct TandixClubProduct {
    std::string productType;  // the name of a ProductTypes value
    std::string sku;
    int goldRewardAmount = 0;
    int infiniteLifeRewardMinutes = 0;
    int skipItsRewardAmount = 0;
    std::vector<PowerUpDTO> powerUpRewardList;  // shown by position: hint, freeze, magnet, extra time
    int valuePercent = 0;

    void Fields(json::Fields& f) {
        f("productType", productType)("sku", sku)("goldRewardAmount", goldRewardAmount);
        f("infiniteLifeRewardMinutes", infiniteLifeRewardMinutes)("skipItsRewardAmount", skipItsRewardAmount);
        f("powerUpRewardList", powerUpRewardList)("valuePercent", valuePercent);
    }
};

struct TandixClubDTO {
    int signUpPopUpFrequency = 0;
    int lifeTimePopUpCap = 0;
    int payersLaunchPopUpFrequency = 0;
    std::string nativePopUp;
    bool enabled = false;
    int unlockLevel = 0;
    std::vector<TandixClubProduct> products;

    /// Null when none names that type.
    const TandixClubProduct* GetTandixClubProduct(ProductTypes type) const;
    /// Empty but for its type when the product is absent.
    PurchaseReward GetPurchaseRewardForOffer(ProductTypes type) const;

    void Fields(json::Fields& f) {
        f("signUpPopUpFrequency", signUpPopUpFrequency)("lifeTimePopUpCap", lifeTimePopUpCap);
        f("payersLaunchPopUpFrequency", payersLaunchPopUpFrequency)("nativePopUp", nativePopUp)("enabled", enabled);
        f("unlockLevel", unlockLevel)("products", products);
    }
};

}  // namespace tandix
