#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/rewards/ItemRewards.h"
#include "events/battle_pass/BattlePassChestSpriteHolder.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

struct PopupArgs;

struct ClaimBattlePassBonusBankRewardResponseDTO;
struct ClaimBattlePassFreeRewardResponseDTO;
struct ClaimBattlePassPremiumRewardResponseDTO;
struct GetBattlePassEventResponseDTO;
struct InformBattlePassPurchaseResponseDTO;

/// The season pass, "Tandix Pass": 31 tiers on a free and a premium track, then a bonus bank that refills every ten
/// levels. The backend owns the season (who joined when, until when, what was claimed, whether premium was bought)
/// and sends it whole with every answer; this controller holds the fixed tables and answers every rule from them and
/// the stored record. Progress is the number of levels passed since joining.
class BattlePassController : public Component {
public:
    using FreeClaimCallback = Callback<ReturnCodes, const ClaimBattlePassFreeRewardResponseDTO&>;
    using PremiumClaimCallback = Callback<ReturnCodes, const ClaimBattlePassPremiumRewardResponseDTO&>;
    using BonusBankClaimCallback = Callback<ReturnCodes, const ClaimBattlePassBonusBankRewardResponseDTO&>;
    using InformCallback = Callback<ReturnCodes, const InformBattlePassPurchaseResponseDTO&>;

    static constexpr int TierCount = 31;
    static constexpr int BonusBankIndex = TierCount + 1;
    static constexpr int BonusBankPeriod = 10;  // levels

    BattlePassController();

    Event<> OnBattlePassEventReceived;
    Event<> OnBattlePassEventFinish;
    Event<> OnBattlePassClaimStart;
    Event<const ItemRewards&> OnBattlePassClaimSuccess;
    /// A claim answered with anything but 0: what was frozen for it shows the balance as it stands.
    Event<ReturnCodes> OnBattlePassClaimFail;
    Event<> OnBattlePassPurchaseInformSuccess;
    Event<ReturnCodes> OnBattlePassPurchaseInformFail;
    Event<> OnBattlePassPopupOpen;
    Event<> OnBattlePassPopupClose;

    // The season as the stored record and the server clock have it.
    bool IsUserJoinedBattlePass() const;
    bool IsBattlePassUnlocked() const;
    /// Joined, unlocked and still running.
    bool IsBattlePassAvailable() const;
    /// Seconds, never below 0; 0 when not joined.
    int GetRemainingTimestampToBattlePassFinish() const;
    /// No time left (also when not joined). The first caller to see it raises OnBattlePassEventFinish, once until a
    /// running season has been seen again.
    bool IsBattlePassFinished();
    /// False again once the season has ended.
    bool IsBattlePassPremiumPurchased() const;

    // Progress, counted in levels since joining.
    int GetCurrentBattlePassUserLevelProgress() const;
    /// The tier being worked towards, 2 to 32 for a joined player (32 is the bonus bank); every tier below it is
    /// reached. 0 when not joined.
    int GetCurrentBattlePassRewardIndex() const;
    /// Levels done inside the current tier.
    int GetCurrentBattlePassUserIndexProgress() const;
    bool IsBonusBankUnlocked(int rewardIndex) const;
    /// 0 to 10 levels towards the next bonus-bank claim.
    int GetCurrentBattlePassBonusBankRewardIndexProgress() const;
    bool IsBonusBankClaimable() const;
    int GetCurrentBattlePassBonusBankRewardIndex() const;
    /// The bonus-bank progress when the current index is the bonus bank, else the in-tier progress.
    int GetCurrentProgressToRemember() const;
    int GetBattlePassTotalRewardCount() const { return BonusBankIndex; }
    int GetBattlePassTotalFreeRewardCount() const { return TierCount; }
    int GetBattlePassTotalPremiumRewardCount() const { return TierCount; }
    bool IsBattlePassAllFreeRewardsClaimed() const;
    bool IsBattlePassAllPremiumRewardsClaimed() const;

    // The tables. The tiers are 1 to 31; any other index gives an empty bundle and 0 levels.
    const std::map<int, ItemRewards>& GetAllBattlePassFreeRewards() const { return _battlePassFreeRewards; }
    const std::map<int, ItemRewards>& GetAllBattlePassPremiumRewards() const { return _battlePassPremiumRewards; }
    /// The table's own bundle, which the popup and its items share; an index that is not a tier has the empty one.
    const ItemRewards& GetAppropriateBattlePassFreeReward(int rewardIndex) const;
    const ItemRewards& GetAppropriateBattlePassPremiumReward(int rewardIndex) const;
    const ItemRewards& GetBattlePassBonusBankReward() const { return _battlePassBonusBankReward; }
    const ItemRewards& GetAppropriateBattlePassBonusBankReward() const { return _battlePassBonusBankReward; }
    static bool IsInAppBattlePassReward(int rewardIndex) { return rewardIndex == 1; }
    static bool IsChestBattlePassReward(int rewardIndex);
    static bool IsBonusBankBattlePassReward(int rewardIndex) { return rewardIndex == BonusBankIndex; }
    const std::map<int, int>& GetAllBattlePassUnlockRewardFrequencies() const {
        return _battlePassUnlockRewardFrequencies;
    }
    const std::map<int, int>& GetAllBattlePassUnlockRewardIncrementalFrequencies() const {
        return _battlePassUnlockRewardIncrementalFrequencies;
    }
    int GetAppropriateBattlePassUnlockRewardFrequency(int rewardIndex) const;
    int GetAppropriateBattlePassUnlockRewardIncrementalFrequency(int rewardIndex) const;
    int GetLastBattlePassUnlockRewardIncrementalFrequency() const;
    int GetAppropriateBattlePassUnlockBonusBankRewardFrequency() const {
        return _battlePassUnlockBonusBankRewardFrequency;
    }

    // Chest looks per tier; a tier without its own look takes the lane's first.
    std::string GetAppropriateBattlePassFreeChestOpenSprite(int rewardIndex) const;
    std::string GetAppropriateBattlePassFreeChestCloseSprite(int rewardIndex) const;
    ChestColor GetAppropriateBattlePassFreeChestColor(int rewardIndex) const;
    std::string GetAppropriateBattlePassPremiumChestOpenSprite(int rewardIndex) const;
    std::string GetAppropriateBattlePassPremiumChestCloseSprite(int rewardIndex) const;
    ChestColor GetAppropriateBattlePassPremiumChestColor(int rewardIndex) const;

    int GetBattlePassProductType() const;
    std::string GetAppropriateBattlePassPrice() const;

    // The backend.
    /// Asks for the season unless that question is already on its way.
    void GetBattlePassEvent();
    /// Asks for a new season when none runs, for a signed-in player whose level has unlocked the pass.
    void SyncBattlePassOnExpiration();
    void ClaimBattlePassFreeReward(int battlePassClaimFreeRewardIndex, FreeClaimCallback onClaimBattlePassFreeReward);
    void ClaimBattlePassPremiumReward(int battlePassClaimPremiumRewardIndex,
                                      PremiumClaimCallback onClaimBattlePassPremiumReward);
    void ClaimBattlePassBonusBankReward(BonusBankClaimCallback onClaimBattlePassBonusBankReward);
    /// Tells the backend that premium was bought and stores the season as it answers.
    void InformBattlePassPurchase(InformCallback onInformBattlePassPurchase);
    /// Grants a claimed bundle on this device and syncs.
    void ClaimBattlePassReward(const ItemRewards& itemRewards);

    // The popup.
    /// Not in the first session; at most once per UTC day of the server clock, while a season runs.
    bool ShouldShowBattlePassPopupAutomatic() const;
    void ShowBattlePassPopupAutomatic();
    void ShowBattlePassPopup(bool openWithUnlockAnimation);
    /// The popup last asked for waits in the queue or is on screen.
    bool IsBattlePassPopupPending() const;

    /// The key-value store's mark of a claim sent and not yet answered; a start that finds one settles it.
    static constexpr const char* PendingClaimKey = "BattlePassPendingClaim";

private:
    struct ChestLooks {
        std::map<int, std::string> open, closed;
        std::map<int, ChestColor> colors;
        std::vector<int> order;  // tiers in list order, for the fallback
    };
    enum class ClaimKind { Free = 1, Premium = 2, BonusBank = 3 };

    void OnStart() override;
    void GetBattlePassEventAfterSync();
    void OnGetBattlePassEventRequestFinished(const GetBattlePassEventResponseDTO& answer);
    void OnClaimBattlePassFreeRewardRequestFinished(const ClaimBattlePassFreeRewardResponseDTO& answer);
    void OnClaimBattlePassPremiumRewardRequestFinished(const ClaimBattlePassPremiumRewardResponseDTO& answer);
    void OnClaimBattlePassBonusBankRewardRequestFinished(const ClaimBattlePassBonusBankRewardResponseDTO& answer);
    void OnInformBattlePassPurchaseRequestFinished(const InformBattlePassPurchaseResponseDTO& answer);
    void RememberCurrentProgress() const;
    void MarkPendingClaim(ClaimKind kind, int rewardIndex);
    void ForgetPendingClaim(ClaimKind kind, int rewardIndex);
    /// A claim that the backend recorded while this device was gone is paid once, from the season it sends. True
    /// when it paid.
    bool SettlePendingClaim(const struct BattlePassDataDTO& before, const struct BattlePassDataDTO& after);
    /// What a claim's answer does to the noted claims; `before` is the season as stored when it came. True when it
    /// paid the claim it answers.
    bool SettleClaimAnswer(ReturnCodes code, const struct BattlePassDataDTO& before, bool isSeasonStored);
    void LogClaimAnswer(std::string_view name, ReturnCodes code) const;
    static void FillChestLooks(ChestLooks& looks, const std::vector<BattlePassChestSpriteHolder>& holders);
    static const ChestLooks& LooksOf(bool premium, const ChestLooks& free, const ChestLooks& paid);

    std::map<int, ItemRewards> _battlePassFreeRewards, _battlePassPremiumRewards;
    ItemRewards _battlePassBonusBankReward;
    std::map<int, int> _battlePassUnlockRewardFrequencies, _battlePassUnlockRewardIncrementalFrequencies;
    const int _battlePassUnlockBonusBankRewardFrequency = BonusBankPeriod;
    // The chests' looks as the lanes list them, copied into the per-tier looks when the controller starts.
    std::vector<BattlePassChestSpriteHolder> _battlePassFreeChestSpriteHolders, _battlePassPremiumChestSpriteHolders;
    ChestLooks _freeChests, _premiumChests;

    FreeClaimCallback _onClaimBattlePassFreeReward;
    PremiumClaimCallback _onClaimBattlePassPremiumReward;
    BonusBankClaimCallback _onClaimBattlePassBonusBankReward;
    InformCallback _onInformBattlePassPurchase;
    ItemRewards _claimBattlePassFreeReward, _claimBattlePassPremiumReward, _claimBattlePassBonusBankReward;
    // The claim in flight: its lane and tier, and whether it was noted before it left, unheard of since.
    struct Claiming {
        ClaimKind kind;
        int rewardIndex;
        bool wasNoted;
    };
    std::optional<Claiming> _claiming;
    bool _isGettingBattlePass = false;
    bool _isBattlePassFinishActionInvoked = false;
    std::shared_ptr<PopupArgs> _lastPopupArgs;
    ZundLogController _logController{ZundLogLevels::Log, "BattlePassController"};
};

}  // namespace tandix
