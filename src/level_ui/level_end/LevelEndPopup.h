#pragma once

#include "level_ui/level_end/LevelEndPopupBase.h"

namespace tandix {

class ProgressBarWidget;

enum class LevelEndPopupType { LevelFail, LevelSuccess, LevelComing };

struct LevelResultPopupArgs : PopupArgs {
    DateTime ChallengeDate;  // the zero date unless it was a daily challenge
    int Level = 0;           // the one to be played next; 0 after a loss
    tandix::LevelEndPopupType LevelEndPopupType = tandix::LevelEndPopupType::LevelFail;
    Action OnNext;
};

/// The end of a lost level, of a win that brought an item pack, and of the last level there is.
class LevelEndPopup : public LevelEndPopupBase {
public:
    /// Moves on by itself after five seconds, unless a button is pressed first.
    void StartNextLevelCountdownCoroutine();
    void StopNextLevelCountdownCoroutine();

private:
    void ArrangePopup() override;
    Ui BuildFailDialog();
    Ui BuildSuccessDialog();
    Ui BuildComingSoonDialog();
    Ui BuildRemoveAdsPanel();
    void OnPopupScaleCompleted() override;
    void OnPopupHideStarted() override;

    void OnLeaving() override;

    void OnReplayButtonClicked();
    void Replay();
    void OnInfinityPlayButtonClicked();
    void OnRemoveAdsButtonClicked();
    Task NextLevelCountdown();

    Handle<ProgressBarWidget> _nextLevelCountdown;
    Handle<Widget> _removeAdsPanel;
    TaskHandle _nextLevelCounterCoroutine;
};

}  // namespace tandix
