#pragma once

#include "economy/rewards/ItemRewards.h"
#include "platform/runtime/Callback.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PictureWidget;
class ProgressBarWidget;

/// What an item holds before it is set up.
inline const ItemRewards NoRewards;

/// One tier on the pass's track: a marker with the tier's number between its free reward and its premium reward.
/// It is a view: it keeps the state the popup gives it, plays its animations when asked, and reports taps.
class BaseBattlePassRewardItem : public Widget {
public:
    using ItemCallback = Callback<BaseBattlePassRewardItem&>;

    /// The scale a claim button grows to; its holder is scaled so that it then stands at `ClaimButtonShownScale` of
    /// a compact button.
    static constexpr float ClaimButtonScale = 0.35f, ClaimButtonShownScale = 0.8f;
    static constexpr float Height = 284;

    int RewardIndex = 0;
    bool IsUnlocked = false;
    bool IsClaimedFreeReward = false;
    bool IsClaimedPremiumReward = false;
    /// The controller's table entries.
    const ItemRewards* BattlePassFreeReward = &NoRewards;
    const ItemRewards* BattlePassPremiumReward = &NoRewards;

    void InitializeBattlePassRewardItem(int rewardIndex, const ItemRewards& battlePassFreeReward,
                                        const ItemRewards& battlePassPremiumReward, bool isBattlePassPremiumPurchased,
                                        bool isUnlocked, bool isClaimedFreeReward, bool isClaimedPremiumReward,
                                        ItemCallback onBattlePassFreeRewardItemClicked,
                                        ItemCallback onBattlePassPremiumRewardItemClicked,
                                        ItemCallback onClaimBattlePassFreeRewardItemClicked,
                                        ItemCallback onClaimBattlePassPremiumRewardItemClicked);

    // Flags, without a redraw: the popup plays the matching sequence.
    void ClaimBattlePassFreeRewardItem() { IsClaimedFreeReward = true; }
    void ClaimBattlePassPremiumRewardItem() { IsClaimedPremiumReward = true; }
    void UnlockBattlePassRewardItem();

    void StartFillSequence(float fillDuration, float delay, Action onFillSequenceComplete = {});
    void StartPrepareClaimFreeSequence(float delay, Action onPrepareClaimFreeSequenceComplete = {});
    void StartPrepareClaimPremiumSequence(float delay, Action onPrepareClaimPremiumSequenceComplete = {});
    void StartClaimFreeSequence(float delay, Action onClaimFreeSequenceComplete = {});
    void StartClaimPremiumSequence(float delay, Action onClaimPremiumSequenceComplete = {});
    void StartUnlockSequence(float delay, Action onUnlockSequenceComplete = {});
    void StopAllSequences(bool completeSequence);
    void StopFillSequence(bool completeSequence) { _fillSequence.Kill(completeSequence); }
    void StopUnlockSequence(bool completeSequence) { _unlockSequence.Kill(completeSequence); }
    void StopPrepareClaimFreeSequence(bool completeSequence) { _prepareFreeSequence.Kill(completeSequence); }
    void StopPrepareClaimPremiumSequence(bool completeSequence) { _preparePremiumSequence.Kill(completeSequence); }
    void StopClaimFreeSequence(bool completeSequence) { _claimFreeSequence.Kill(completeSequence); }
    void StopClaimPremiumSequence(bool completeSequence) { _claimPremiumSequence.Kill(completeSequence); }

    /// Canvas points: where a bubble about that lane's reward points.
    Vec2 GetBattlePassFreeRewardItemPosition();
    Vec2 GetBattlePassPremiumRewardItemPosition();

    void OnBattlePassFreeRewardItemClicked();
    void OnBattlePassPremiumRewardItemClicked();
    void OnClaimBattlePassFreeRewardItemClicked();
    void OnClaimBattlePassPremiumRewardItemClicked();

    bool IsAnySequencePlaying() const;

protected:
    void BuildLayout() override;
    void OnDestroy() override { StopAllSequences(false); }

    virtual void InitializeVariables();
    virtual void ResetUI();
    virtual void ArrangeAppropriateProgressUI(int rewardIndex, bool isUnlocked);
    virtual void ArrangeAppropriateFreeUI(int rewardIndex, bool isUnlocked, bool isClaimedFreeReward);
    virtual void ArrangeAppropriatePremiumUI(int rewardIndex, bool isBattlePassPremiumPurchased, bool isUnlocked,
                                             bool isClaimedPremiumReward);
    virtual void ArrangeAppropriateFreeRewardUI(const ItemRewards& reward);
    virtual void ArrangeAppropriatePremiumRewardUI(const ItemRewards& reward);

    /// What a lane shows of its reward; kinds put their own look in it.
    Handle<Widget> _freeContent, _premiumContent;
    Handle<LabelWidget> _tierText;
    Handle<Widget> _markerLocked, _markerUnlocked;

    void ShowMarkerReached(bool reached);

private:
    Sequence NewItemSequence(Action onComplete);

    Handle<ProgressBarWidget> _markerFill;
    Handle<Widget> _markerFrame;
    Handle<Widget> _freeArea, _freeTick, _premiumArea, _premiumTick, _premiumLock, _premiumUnlock;
    Handle<ButtonWidget> _freeClaim, _premiumClaim;
    Handle<Widget> _freeTickParticle, _premiumTickParticle, _premiumLockParticle;
    Sequence _fillSequence, _unlockSequence, _prepareFreeSequence, _preparePremiumSequence, _claimFreeSequence,
        _claimPremiumSequence;
    ItemCallback _onFreeRewardClicked, _onPremiumRewardClicked, _onFreeClaimClicked, _onPremiumClaimClicked;
};

/// A tier of goods: each lane lists its reward.
class BasicBattlePassRewardItem : public BaseBattlePassRewardItem {
protected:
    void ResetUI() override;
    void ArrangeAppropriateFreeRewardUI(const ItemRewards& reward) override;
    void ArrangeAppropriatePremiumRewardUI(const ItemRewards& reward) override;
};

/// A tier with a chest on each lane; a tap on a chest lists what it holds.
class ChestBattlePassRewardItem : public BaseBattlePassRewardItem {
protected:
    void ArrangeAppropriateFreeUI(int rewardIndex, bool isUnlocked, bool isClaimedFreeReward) override;
    void ArrangeAppropriatePremiumUI(int rewardIndex, bool isBattlePassPremiumPurchased, bool isUnlocked,
                                     bool isClaimedPremiumReward) override;
};

/// Tier 1: its free reward, and the pass itself on the premium lane.
class InAppBattlePassRewardItem : public BaseBattlePassRewardItem {
protected:
    void ResetUI() override;
    void ArrangeAppropriateFreeRewardUI(const ItemRewards& reward) override;
    void ArrangeAppropriatePremiumRewardUI(const ItemRewards& reward) override;
};

/// The bank at the end of the track: 100 gold for every ten levels played past the last tier, for premium players.
class BonusBankBattlePassRewardItem : public Widget {
public:
    using ItemCallback = Callback<BonusBankBattlePassRewardItem&>;

    /// The claim button's scale, at which it stays.
    static constexpr float ClaimButtonScale = 0.5f;

    int RewardIndex = 0;
    bool IsClaimable = false;
    bool IsUnlocked = false;
    const ItemRewards* BattlePassBonusBankReward = &NoRewards;

    void InitializeBattlePassRewardItem(int rewardIndex, const ItemRewards& battlePassBonusBankReward,
                                        bool isBattlePassPremiumPurchased, bool isClaimable,
                                        ItemCallback onBattlePassBonusBankRewardItemClicked,
                                        ItemCallback onClaimBattlePassBonusBankRewardItemClicked);
    void ArrangeAppropriateUI();
    void LockBattlePassBonusBankRewardItem() { IsClaimable = false; }
    void UnlockBattlePassBonusBankRewardItem() { IsClaimable = true; }
    Vec2 GetBattlePassBonusBankRewardItemPosition();

    void OnBattlePassBonusBankRewardItemClicked();
    void OnClaimBattlePassBonusBankRewardItemClicked();

private:
    void BuildLayout() override;
    void ResetUI();

    Handle<Widget> _area, _lock, _unlock, _lockedText, _unlockedText, _lockParticle;
    Handle<ButtonWidget> _claimButton;
    Handle<ProgressBarWidget> _slider;
    ItemCallback _onRewardClicked, _onClaimClicked;
};

}  // namespace tandix
