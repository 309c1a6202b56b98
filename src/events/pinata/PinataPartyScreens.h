#pragma once

// The party's screens: the invitation, the hanging pinata with its candy track, the rewards of a break, the notice
// of pinatas left to break after the window, and the rules.

#include <vector>

#include "liveops/common/LiveOpsInfoView.h"
#include "liveops/common/LiveOpsPopup.h"
#include "liveops/common/LiveOpsSideButton.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PinataPartySystem;
class ProgressBarWidget;

class PinataJoinPopupView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void UpdateTimerBarUI(int endTime) override;
    void OnCloseButtonClicked() override;
    void OnJoinButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<LabelWidget> _timerText;
};

class PinataFinishPopupView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void OnFinishedCloseClicked();
};

/// The party's rules. They stay up for two seconds at least.
class PinataInfoView : public LiveOpsInfoView {
public:
    PinataInfoView();
};

/// Grants a break's rewards as it opens, shows them landing in a grid, and lets the progress view go on at Claim.
class PinataPartyRewardView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void ClaimReward();

    Handle<Widget> _grid, _dimmer, _dialog;
    int _totalGold = 0;
    int _rewardIndex = 0;
    bool _canClaim = false;
    bool _isClaimed = false;
};

/// The party's button beside the main page: "Join" in its window, the candies toward the next pinata while joined,
/// "Break" when one is in reach.
class PinataMainMenuButton : public LiveOpsSideButton {
public:
    PinataMainMenuButton();
    void Initialize();
    void RefreshUIStatus();
    void Tick() override;

private:
    void BuildLayout() override;
    void OnDisable() override;
    void OnPinataButtonClicked();

    Handle<Widget> _badge;
    Handle<ProgressBarWidget> _fillBar;
    bool _initialize = false;
};

}  // namespace tandix
