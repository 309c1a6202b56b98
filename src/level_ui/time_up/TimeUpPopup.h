/*
 * Declares the popup that sells extra time after the clock has run out. Its handles are bound
 * while the layout is built, so the other methods may use them only after ArrangePopup. The three
 * flags record how the popup is being left.
 */
#pragma once

#include "platform/ui/Builder.h"
#include "ui/popup/NoMovesPopupArgs.h"
#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class LossWarning;
class RVButton;
class UseSkipItsButton;

/// Offers more time for gold or a video, and warns of what giving up would cost.
class TimeUpPopup : public Popup {
public:
    // Also the threshold for the free gold panel, which shows only to players who hold less than
    // this.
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
    // The back button goes through the same warnings as the close button and cannot skip them.
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonConfirmClicked();

    Handle<Widget> _plus60SecondsContainer, _botPanel, _botRemainingTime;
    Handle<LabelWidget> _botLimitText, _botRemainingTimeText;
    Handle<RVButton> _retryRVButton, _goldRVButton;
    Handle<UseSkipItsButton> _useSkipItsButton;
    Handle<LossWarning> _warning;
    // Runs only while the free gold allowance is used up.
    TaskHandle _freeGoldTimerCoroutine;
    bool _isStoreOpening = false;
    bool _isTreasureQuestAtStake = false;
    bool _isWarningShown = false;
};

}  // namespace tandix
