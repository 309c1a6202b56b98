#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

struct FlashSaleDTO {
    int unlockLevel = 0;        // from here the popup may open by itself
    std::string prefabName;     // the art theme
    int purchaseLimit = 0;      // 0 counts as sold out
    float priceMultiplier = 0;  // from the real price to the crossed-out one
    bool showValuePercent = false;
    bool showSlashPrice = false;
    int saleStartTime = 0;  // server UTC seconds, exclusive
    int saleEndTime = 0;    // server UTC seconds, exclusive
    int popupCooldown = 0;  // seconds
    std::string productID;

    void Fields(json::Fields& f) {
        f("unlockLevel", unlockLevel)("prefabName", prefabName)("purchaseLimit", purchaseLimit);
        f("priceMultiplier", priceMultiplier)("showValuePercent", showValuePercent)("showSlashPrice", showSlashPrice);
        f("saleStartTime", saleStartTime)("saleEndTime", saleEndTime)("popupCooldown", popupCooldown);
        f("productID", productID);
    }
};

}  // namespace tandix
