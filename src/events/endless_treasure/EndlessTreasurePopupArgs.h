#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct EndlessTreasureReward;

struct EndlessTreasurePopupArgs : PopupArgs {
    int EndlessTreasureClaimRewardIndex = 0;  // the step on offer
    Action OnClaimEndlessTreasureStart;
    Callback<const EndlessTreasureReward&> OnClaimEndlessTreasureSuccess;
    Action OnPurchaseEndlessTreasureStart;
    Callback<const EndlessTreasureReward&> OnPurchaseEndlessTreasureSuccess;
    /// A claim or purchase that started ended without its reward.
    Action OnClaimOrPurchaseFail;
};

}  // namespace tandix
