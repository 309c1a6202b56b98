#pragma once

#include <vector>

#include "economy/rewards/RewardRecords.h"
#include "platform/tween/Tween.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/popup/Popup.h"

namespace tandix {

class BaseEndlessTreasureRewardItem;
class ButtonWidget;
class LabelWidget;
class ParticlesWidget;
class PictureWidget;
enum class ProductTypes;
enum class PurchaseFailureReason;
struct ClaimEndlessTreasureRewardResponseDTO;
struct PurchasableProduct;
struct PurchaseReward;

/// The endless treasure's column of steps: the one on offer at the top and the next two below it, locked. Claiming
/// the first (or buying it) shows its goods on a panel; collecting them ticks the card off and moves the column up.
class EndlessTreasurePopup : public Popup {
public:
    // Where the cards rest in the column, in units from its centre; "default" is below it, out of sight.
    static constexpr Vec2 FirstPosition{0, 603}, SecondPosition{0, 9}, ThirdPosition{0, -585},
        DefaultPosition{0, -1179};
    static constexpr Vec2 ColumnSize{1000, 1780};
    static constexpr Vec2 ContentDefaultPosition{0, 0}, ContentChestStartPosition{0, 160},
        ContentChestTargetPosition{0, 320};
    /// The open-chest and collect buttons grow in to this scale; their holder is scaled up to match.
    static constexpr float ButtonRestScale = 0.35f;

    static Color GetAppropriateBackgroundColor(int rewardIndex, int claimRewardIndex);
    static Color GetAppropriateRewardBackgroundColor(int rewardIndex, int claimRewardIndex);
    /// How large the reward panel draws a step's goods: smaller as gold, infinite lives and booster entries add up.
    static float GetRewardsRowScale(const EndlessTreasureReward& reward);

    /// Gone, or no longer shown.
    bool IsPopupClosed() const { return IsClosed() || !IsActive(); }
    /// A claim or a purchase is under way.
    bool IsPreloaderShown() const;
    int GetClaimRewardIndex() const { return _endlessTreasureClaimRewardIndex; }
    void StopChestOpenSequence(bool completeSequence) { _chestOpenSequence.Kill(completeSequence); }
    void StopEndlessTreasureTimerCoroutine();

protected:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnDestroy() override;
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override;

private:
    void CreateCards();
    BaseEndlessTreasureRewardItem* CreateCard(int rewardIndex, bool isLocked, Vec2 position, float scale, Color color,
                                              Color rewardColor);
    BaseEndlessTreasureRewardItem* FindCard(int rewardIndex) const;
    std::string ClaimTextOf(int rewardIndex) const;
    void SetClaimButtons(bool interactable);
    void SetPreloader(bool shown);
    /// A claim or a purchase is under way: the popup takes no touches.
    bool IsBusy() const;
    Task RunCountdown();
    void WriteCountdown();

    void OnClaimEndlessTreasureRewardItemClicked(BaseEndlessTreasureRewardItem& endlessTreasureRewardItem);
    void Claim();
    void OnPurchaseItemStarted(ProductTypes productType);
    void OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct& product, float priceInUsd,
                               bool alreadyPurchased, const PurchaseReward& rewards, bool isTestPurchase);
    void OnPurchaseItemFailed(PurchaseFailureReason reason);
    void UpdatePriceTexts();
    void OnClaimEndlessTreasure(ReturnCodes returnCode, const ClaimEndlessTreasureRewardResponseDTO& response);

    void ShowRewardUI(int rewardIndex, const EndlessTreasureReward& reward);
    void OnOpenEndlessTreasureChestButtonClicked();
    void OnClaimEndlessTreasureRewardButtonClicked();
    Task AdvanceColumn();

    int _endlessTreasureClaimRewardIndex = 1;
    EndlessTreasureReward _earnedEndlessTreasureReward;
    bool _isPurchaseStarted = false;
    std::vector<Handle<BaseEndlessTreasureRewardItem>> _instantiatedEndlessTreasureRewardItems;
    Sequence _chestOpenSequence;
    TaskHandle _countdown;

    Handle<Widget> _body, _cardContainer, _preloader;
    Handle<LabelWidget> _countdownText, _rewardTitle;
    // The reward panel.
    Handle<Widget> _rewardPanel, _rewardContent, _rewardsRow;
    Handle<PictureWidget> _rewardChestImage;
    Handle<ParticlesWidget> _rewardParticles;
    Handle<ButtonWidget> _openChestButton, _collectButton;
};

}  // namespace tandix
