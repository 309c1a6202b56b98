/*
 * Declares the popup for the end of an endless run and its one argument, the score; ArrangePopup
 * builds it, and the back button does the same as the close button.
 */
#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct InfinityLevelEndPopupArgs : PopupArgs {
    int Score = 0;
};

/// The result of an endless run.
class InfinityLevelEndPopup : public Popup {
    void ArrangePopup() override;
    void OnReplayButtonClicked();
    void OnLeaderboardButtonClicked();
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void ShowLeaderboardRankUp();
    void HideLeaderboardRankUp();
    void CheckLeaderboardRankUpShowRequirement();

    int _score = 0;
    Handle<Widget> _leaderboardRankUp;
};

}  // namespace tandix
