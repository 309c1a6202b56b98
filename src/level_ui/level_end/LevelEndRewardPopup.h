#pragma once

#include "level_ui/level_end/LevelEndPopupBase.h"

namespace tandix {

class PackProgressBar;

struct LevelEndRewardPopupArgs : PopupArgs {
    DateTime ChallengeDate;                     // the zero date unless it was a daily challenge
    int Level = 0;                              // the one to be played next
    bool ShouldIncreaseRewardProgress = false;  // this win counts towards the next item pack
    int PackProgressBeforeWin = 0;              // the stored progress before the win: where the bar starts
    Action OnNext;
};

/// The usual end of a won level: the progress towards the next item pack, or a daily challenge's gold.
class LevelEndRewardPopup : public LevelEndPopupBase {
    void ArrangePopup() override;
    Ui ArrangeLevelReward();
    Ui ArrangeChallengeReward();
    void OnPopupScaleCompleted() override;
    Task StartFillUI();

    Handle<PackProgressBar> _progressBar;
};

}  // namespace tandix
