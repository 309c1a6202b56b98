#pragma once

#include <memory>

#include "level_ui/pause/PausePopupArgs.h"
#include "ui/popup/Popup.h"

namespace tandix {

class LossWarning;

struct QuitGameConfirmPopupArgs : PopupArgs {
    int EarnedMatchScore = 0;  // towards the seasonal event
    bool IsChallenge = false;
    std::shared_ptr<PausePopupArgs> cancelPopupArgs;  // of the pause popup underneath
    Handle<class ResumeGameController> ResumeGameController;
    int EventItemsCollected = 0;
    Action OnQuit;
    Action OnStay;
};

/// Names what leaving a level would cost, one warning for each press, before it lets the player go.
class QuitGameConfirmPopup : public Popup {
public:
    /// Stacks the question over a pause popup.
    static void AskOver(const Popup& pausePopup, Action onQuit);

private:
    void ArrangePopup() override;
    void OnConfirmQuitButtonPressed();
    void OnCancelButtonPressed();
    void Quit();
    /// After the treasure quest has shown its loss; the popup is gone by then.
    static void QuitButtonPressedCallBack(const Action& onQuit);
    static void SetTimeScale();

    Handle<LossWarning> _warning;
};

}  // namespace tandix
