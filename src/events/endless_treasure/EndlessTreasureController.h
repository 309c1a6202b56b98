#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "events/endless_treasure/EndlessTreasureChestSpriteHolder.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

enum class ProductTypes;
struct GetEndlessTreasureEventResponseDTO;
struct ClaimEndlessTreasureRewardResponseDTO;
struct PurchasableProduct;
struct PurchaseReward;

/// The endless treasure: a timed chain of 24 steps claimed strictly in order. Most are free, four are chests and seven
/// are sold in the store. The backend holds the chain (the last claimed step and the end of the window); the record
/// keeps a copy of both, written only from its answers. Free and chest steps are granted here, paid steps by the
/// purchase itself.
///
/// A paid step that has been bought is remembered until the backend has counted it, so that a claim that failed, or a
/// purchase verified after its screen had gone, is claimed again without a second charge.
class EndlessTreasureController : public Component {
public:
    using FetchCallback = Callback<ReturnCodes, const GetEndlessTreasureEventResponseDTO&>;
    using ClaimCallback = Callback<ReturnCodes, const ClaimEndlessTreasureRewardResponseDTO&>;

    static constexpr const char* LastShowPopupKey = "LastShowEndlessTreasurePopupTimestamp";
    static constexpr const char* PaidStepsKey = "EndlessTreasurePaidRewardIndexes";
    static constexpr const char* ClaimingStepKey = "EndlessTreasureClaimingRewardIndex";
    static constexpr const char* ClaimingWindowKey = "EndlessTreasureClaimingEndTimestamp";

    Event<> OnEndlessTreasureEventReceived;
    Event<> OnEndlessTreasureEventFinish;
    Event<> OnEndlessTreasureClaimStart;
    Event<const EndlessTreasureReward&> OnEndlessTreasureClaimSuccess;
    /// A claim or purchase started from the popup ended without its reward: the menu's counters may move again.
    Event<> OnEndlessTreasureClaimFail;
    Event<> OnEndlessTreasurePurchaseStart;
    Event<const EndlessTreasureReward&> OnEndlessTreasurePurchaseSuccess;
    Event<> OnEndlessTreasurePopupOpen;
    Event<> OnEndlessTreasurePopupClose;
    /// The record's copy of the chain changed.
    Event<> OnEndlessTreasureUpdated;

    EndlessTreasureController();

    int GetEndlessTreasureTotalRewardCount() const { return static_cast<int>(_rewards.size()); }
    const std::map<int, EndlessTreasureReward>& GetAllEndlessTreasureRewards() const { return _rewards; }
    /// Nothing for a step outside 1 to 24.
    EndlessTreasureReward GetAppropriateEndlessTreasureReward(int rewardIndex) const;
    bool IsInAppEndlessTreasureReward(int rewardIndex) const;
    bool IsChestEndlessTreasureReward(int rewardIndex) const;
    /// EndlessTreasure1 for a step that is not sold.
    ProductTypes GetAppropriateProductTypeFromEndlessTreasureRewardIndex(int rewardIndex) const;
    /// "Free" for a step that is not sold; the store's price otherwise, empty until the store is ready.
    std::string GetAppropriateEndlessTreasurePrice(int rewardIndex) const;
    /// The first image of the list for a step that has none of its own.
    std::string GetAppropriateEndlessTreasureChestOpenSprite(int endlessTreasureRewardIndex) const;
    std::string GetAppropriateEndlessTreasureChestCloseSprite(int endlessTreasureRewardIndex) const;

    bool IsEndlessTreasureUnlocked() const;
    /// Not in the first session, unlocked, a step left, and at least a second of the window to run.
    bool IsEndlessTreasureAvailable() const;
    bool IsEndlessTreasureAllRewardsClaimed() const;
    bool ShouldShowEndlessTreasurePopupAutomatic() const;
    /// Seconds, never below 0.
    int GetRemainingTimestampToEndlessTreasureFinish() const;
    /// Raises `OnEndlessTreasureEventFinish` at the first call that finds the window over, once per window.
    bool IsEndlessTreasureFinished();
    /// The step the player can claim next.
    int GetEndlessTreasureClaimRewardIndex() const;
    /// A paid step that has been bought and that the backend has not yet counted.
    bool IsEndlessTreasurePaidRewardOwed(int rewardIndex) const { return _paidSteps.contains(rewardIndex); }

    void GetEndlessTreasureEvent(FetchCallback onGetEndlessTreasureEvent = {});
    /// Fetches the window when none runs, the player is signed in and the chain is unlocked.
    void RequestEndlessTreasureEventIfNecessary();
    void ClaimEndlessTreasure(int endlessTreasureClaimRewardIndex, ClaimCallback onClaimEndlessTreasure);
    void ClaimEndlessTreasureReward(const EndlessTreasureReward& endlessTreasureReward);

    void ShowEndlessTreasurePopup(int claimRewardIndex);
    void ShowEndlessTreasurePopupAutomatic();

    void OnEndlessTreasureClaimStartCallback() { OnEndlessTreasureClaimStart.Raise(); }
    void OnEndlessTreasureClaimSuccessCallback(const EndlessTreasureReward& reward);
    void OnEndlessTreasurePurchaseStartCallback() { OnEndlessTreasurePurchaseStart.Raise(); }
    void OnEndlessTreasurePurchaseSuccessCallback(const EndlessTreasureReward& reward);
    void OnEndlessTreasurePopupOpenCallback();
    void OnEndlessTreasurePopupCloseCallback();

    /// The chest images, one pair per chest step.
    std::vector<EndlessTreasureChestSpriteHolder> ChestSpriteHolders;

private:
    void OnStart() override;
    void OnGetEndlessTreasureEventRequestFinished(const GetEndlessTreasureEventResponseDTO& response);
    void OnClaimEndlessTreasureRequestFinished(int claimedIndex, const ClaimEndlessTreasureRewardResponseDTO& response);
    void OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct&, float, bool, const PurchaseReward&,
                               bool);
    /// Takes the backend's chain, and settles what was waiting on it.
    void StoreChain(int lastClaimRewardIndex, int endTimestamp);
    /// Claims a bought step on offer when no screen is doing so.
    void ClaimOwedPaidRewardIfAny();
    void SaveMemory();

    std::map<int, EndlessTreasureReward> _rewards;
    std::map<int, std::string> _chestOpenSprites, _chestCloseSprites;
    FetchCallback _onGetEndlessTreasureEvent;
    ClaimCallback _onClaimEndlessTreasure;
    bool _isEndlessTreasureFinishActionInvoked = false;
    EndlessTreasureReward _claimEndlessTreasureReward;

    std::set<int> _paidSteps;  // bought, and not yet counted by the backend
    // A claim that was under way when the game last stopped, and the window it was sent in.
    int _unsettledClaimIndex = 0;
    int _unsettledClaimWindow = 0;
    bool _isClaimPending = false;
    bool _isPopupShowing = false;
    ZundLogController _logController{ZundLogLevels::Log, "EndlessTreasureController"};
};

}  // namespace tandix
