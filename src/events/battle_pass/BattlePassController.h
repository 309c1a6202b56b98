#pragma once

#include "economy/rewards/ItemRewards.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct InformBattlePassPurchaseResponseDTO;

/// The season pass, with a free and a premium track of rewards.
class BattlePassController : public Component {
public:
    using InformCallback = Callback<ReturnCodes, const InformBattlePassPurchaseResponseDTO&>;

    Event<> OnBattlePassEventReceived;
    Event<> OnBattlePassEventFinish;
    Event<> OnBattlePassPurchaseInformSuccess;
    Event<ReturnCodes> OnBattlePassPurchaseInformFail;

    bool IsUserJoinedBattlePass() const;
    bool IsBattlePassUnlocked() const;
    /// Joined, unlocked and still running.
    bool IsBattlePassAvailable() const;
    /// False again once the season has ended.
    bool IsBattlePassPremiumPurchased() const;

    // No season is scheduled, so there is none to fetch or to advertise.
    void SyncBattlePassOnExpiration() {}
    bool ShouldShowBattlePassPopupAutomatic() const { return false; }
    void ShowBattlePassPopupAutomatic() {}

    /// Tells the backend that premium was bought and stores the season as it answers.
    void InformBattlePassPurchase(InformCallback onInform);

    // The tiers are 1 to 31; any other index gives nothing.
    ItemRewards GetAppropriateBattlePassFreeReward(int rewardIndex) const;
    ItemRewards GetAppropriateBattlePassPremiumReward(int rewardIndex) const;
    ItemRewards GetBattlePassBonusBankReward() const;
};

}  // namespace tandix
