#pragma once

#include "platform/ui/Builder.h"
#include "player/network/wire/UserRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class LossWarning;
class RVButton;
class UseSkipItsButton;

struct NoMovesPopupArgs : PopupArgs {
    /// Continue with that many seconds. The booster reward is always an empty one.
    Callback<int, const PowerUpDTO&> OnRewardedWatched;
    /// Give up.
    Action OnRewardedNotWatched;
    bool IsChallenge = false;
    int CollectedStarCount = 0;
    int EarnedMatchScore = 0;              // towards the seasonal event
    int ConsecutiveFailAmountInLevel = 0;  // this time included
    int ProgressiveLostCountInLevel = 0;
    int EventItemsCollected = 0;
    /// The first warning against giving up was shown.
    Action OnLastChanceShow;
};

/// Offers more time for gold or a video, and warns of what giving up would cost.
class TimeUpPopup : public Popup {
public:
    static constexpr int GoldPrice = 100;
    static constexpr int ExtraSecondsReward = 60;
    static constexpr int FreeGoldAmount = 10;

private:
    void ArrangePopup() override;
    Ui BuildDialog();
    Ui BuildFreeGoldPanel();
    void OnPopupScaleCompleted() override;
    void OnPopupHideStarted() override;
    void OnDestroy() override;

    void OnRetryRVWatched();
    void OnRetryWithGoldClicked();
    void Continue();
    void UpdateSkipItsToggle();
    void OnSkipItsToggleClicked(bool useSkipIts);

    void SetUpFreeGoldButton();
    void InitializeFreeGoldAdUI();
    /// Answers whether a video is on offer.
    bool UpdateFreeGoldAdUI();
    void OnFreeGoldRVWatched();
    void StopFreeGoldTimerCoroutine();

    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonConfirmClicked();

    Handle<Widget> _plus60SecondsContainer, _botPanel, _botRemainingTime;
    Handle<LabelWidget> _botLimitText, _botRemainingTimeText;
    Handle<RVButton> _retryRVButton, _goldRVButton;
    Handle<UseSkipItsButton> _useSkipItsButton;
    Handle<LossWarning> _warning;
    TaskHandle _freeGoldTimerCoroutine;
    bool _isStoreOpening = false;
    bool _isTreasureQuestAtStake = false;
    bool _isWarningShown = false;
};

}  // namespace tandix
