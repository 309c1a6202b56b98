#pragma once

#include <vector>

#include "economy/rewards/ItemRewards.h"
#include "platform/runtime/Task.h"
#include "platform/tween/Tween.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/popup/Popup.h"

namespace tandix {

class BaseBattlePassRewardItem;
class BonusBankBattlePassRewardItem;
class BattlePassController;
class BattlePassInfoPanel;
class ButtonWidget;
class ChestRewardPanel;
class EventRewardPanel;
class LabelWidget;
class ProgressBarWidget;
class RewardBubble;
class ScrollWidget;
struct ClaimBattlePassBonusBankRewardResponseDTO;
struct ClaimBattlePassFreeRewardResponseDTO;
struct ClaimBattlePassPremiumRewardResponseDTO;

/// The season on one screen: the 32 items of the track in a list, the slider towards the next tier, the time left,
/// the premium button and the "how it works" panel. It runs every claim through the controller, shows what was won,
/// and replays, when it opens, what the player has reached since the last visit.
class BattlePassPopup : public Popup {
public:
    /// The popup is gone, or no longer shown.
    bool IsPopupClosed() const;
    /// Its opening replay is over and it takes touches.
    bool IsOpeningDone() const { return _isOpeningDone; }
    /// The sparkles on the slider, which burst as each tier completes during the replay.
    const Widget& SliderParticle() const { return *_sliderParticle; }

    void OnShowBattlePassInfoButtonClicked();
    void OnHideBattlePassInfoButtonClicked();
    void OnActivateBattlePassButtonClicked();
    void OnPremiumTitleButtonClicked();
    void OnFreeTitleButtonClicked();

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnHandleBackButton() override;
    void OnCloseButtonClicked() override;

    // Opening
    void SetState();
    void ResetUI();
    void BuildTrack();
    void ScrollToPrevious();
    void PlaceMarkersAndSlider();
    void OnOpeningSynced();
    void OnOpeningSyncFailed();
    void SetPreloader(bool shown);
    void SetOpeningLock(bool locked);

    // Taps
    void OnBattlePassFreeRewardItemClicked(BaseBattlePassRewardItem& item);
    void OnBattlePassPremiumRewardItemClicked(BaseBattlePassRewardItem& item);
    void OnClaimBattlePassFreeRewardItemClicked(BaseBattlePassRewardItem& item);
    void OnClaimBattlePassPremiumRewardItemClicked(BaseBattlePassRewardItem& item);
    void OnBattlePassBonusBankRewardItemClicked(BonusBankBattlePassRewardItem& item);
    void OnClaimBattlePassBonusBankRewardItemClicked(BonusBankBattlePassRewardItem& item);
    bool IsNearBottom(Widget& item);
    void ShowText(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft);
    void CloseWithConnectionMessage();
    void GoToBuyPopup();

    // Claims
    void ClaimFree(BaseBattlePassRewardItem& item);
    void ClaimPremium(BaseBattlePassRewardItem& item);
    void ClaimBonusBank();
    void OnClaimBattlePassFreeReward(ReturnCodes returnCode, const ClaimBattlePassFreeRewardResponseDTO& response);
    void OnClaimBattlePassPremiumReward(ReturnCodes returnCode,
                                        const ClaimBattlePassPremiumRewardResponseDTO& response);
    void OnClaimBattlePassBonusBankReward(ReturnCodes returnCode,
                                          const ClaimBattlePassBonusBankRewardResponseDTO& response);
    /// Whether the answer is for a screen still open; logs it either way.
    bool IsAnswerHeard(std::string_view logText, ReturnCodes returnCode);
    void ShowLaneReward(bool isPremium, int rewardIndex, const ItemRewards& reward);
    void OnClaimBattlePassFreeRewardButtonClicked();
    void OnClaimBattlePassPremiumRewardButtonClicked();
    void OnClaimBattlePassBonusBankRewardButtonClicked();
    void OnChestCollected(bool isPremium, int rewardIndex, const ItemRewards& total, const ItemRewards& extras);
    BaseBattlePassRewardItem* ItemOf(int rewardIndex) const;

    // Animations
    Task CountDown();
    void WriteCountdown();
    Task PlayProgressSequence();
    Task PlaySliderFill();
    Task PlayUnlockSequence();
    void WriteSliderTexts(int stage, int period);
    double TargetOffsetOf(Widget& item);
    void PlaceMarkers(int separator);
    void StopAllTweens();

    BattlePassController* _pass = nullptr;
    bool _isBattlePassPremiumPurchased = false;
    int _currentRewardIndex = 0, _currentUserIndexProgress = 0;
    bool _isCurrentBattlePassBonusBankUnlocked = false;
    int _previousRewardIndex = 0, _previousUserIndexProgress = 0;
    bool _isPreviousBattlePassBonusBankUnlocked = false;
    int _battlePassClaimFreeRewardIndex = 0, _battlePassClaimPremiumRewardIndex = 0,
        _battlePassClaimBonusBankRewardIndex = 0;
    // The controller's bundles of the claim under way.
    const ItemRewards* _earnedBattlePassFreeReward = nullptr;
    const ItemRewards* _earnedBattlePassPremiumReward = nullptr;
    const ItemRewards* _earnedBattlePassBonusBankReward = nullptr;
    bool _isOpeningDone = false;
    bool _isSliderPlaying = false;

    std::vector<Handle<Widget>> _separators;
    std::vector<Handle<Widget>> _itemObjects;
    std::vector<Handle<BaseBattlePassRewardItem>> _rewardItems;
    Handle<BonusBankBattlePassRewardItem> _bonusBankItem;

    Handle<Widget> _root, _firstMarker, _secondMarker, _preloader, _sliderButton, _sliderParticle;
    Handle<ScrollWidget> _scroll;
    Handle<LabelWidget> _countdownText, _sliderTierText;
    Handle<ProgressBarWidget> _sliderFill;
    Handle<ButtonWidget> _waitActivateButton, _completeActivateButton, _infoButton, _premiumTitleButton;
    Handle<EventRewardPanel> _freeRewardPanel, _premiumRewardPanel, _bonusBankRewardPanel;
    Handle<ChestRewardPanel> _chestRewardPanel;
    Handle<BattlePassInfoPanel> _infoPanel;
    Handle<RewardBubble> _textBubble, _chestBubble;

    TaskHandle _countdownTask, _openingTask;
    Sequence _sliderSequence, _markerOutSequence, _markerInSequence, _scrollSequence;
};

}  // namespace tandix
