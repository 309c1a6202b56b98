/*
 * Carries what an opener hands to the two popups: the unlock animation flag and the callbacks for
 * a claim or purchase.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct ItemRewards;

struct BattlePassPopupArgs : PopupArgs {
    bool OpenWithUnlockAnimation = false;
    Action OnClaimBattlePassStart;
    Callback<const ItemRewards&> OnClaimBattlePassSuccess;
};

struct BattlePassBuyPopupArgs : PopupArgs {
    Action OnPurchaseBattlePassStart;
    Action OnPurchaseBattlePassSuccess;
};

}  // namespace tandix
