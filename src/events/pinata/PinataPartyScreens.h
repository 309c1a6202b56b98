#pragma once

// The party's screens: the invitation, the hanging pinata with its candy track, the rewards of a break, the notice
// of pinatas left to break after the window, and the rules.

#include <vector>

#include "core/time/ClockController.h"
#include "liveops/common/LiveOpsPopup.h"
#include "ui/menu/SideButton.h"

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

class PinataInfoView : public Widget {
private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnCloseButtonClicked();

    Handle<Widget> _container;
    float _shownAt = 0;  // game seconds; the close waits 2 s
};

/// Grants a break's rewards as it opens, shows them landing in a grid, and lets the progress view go on at Claim.
class PinataPartyRewardView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void ClaimReward();

    Handle<Widget> _grid;
    int _totalGold = 0;
    int _rewardIndex = 0;
    bool _canClaim = false;
    bool _isClaimed = false;
};

/// The hanging pinata, the candy track with one marker per pinata, the time left, and the way to break it: a tap
/// pushes the pinata on its rope; in break mode quick taps fill the bar, and a full bar breaks it.
class PinataPartyProgressView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void UpdateTimerBarUI(int endTime) override;
    void OnCloseButtonClicked() override;
    /// Closes it, unless a break is under way.
    void OnHandleBackButton() override;
    void OnInfoButtonClicked();
    void ClaimRewardButtonClicked();
    void OnAddForcePinataClicked();
    void Refresh();
    void ChangeStateToPinataBreak();
    Task FillBar();
    void OnPinataBroken();
    void OnCompleted();

    PinataPartySystem* _party = nullptr;
    Handle<Widget> _pinata, _swing, _barHolder, _track;
    Handle<LabelWidget> _timer, _stateText, _remaining;
    Handle<ButtonWidget> _claimButton, _getCandies, _continue, _closeButton;
    Handle<ProgressBarWidget> _tapBar;
    std::vector<Handle<ProgressBarWidget>> _segments;
    std::vector<Handle<LabelWidget>> _segmentTexts;
    std::vector<Handle<Widget>> _markers;
    // The swing, in degrees and degrees per second.
    float _angle = 0, _angularVelocity = 0;
    float _forceDirection = 1;
    // The tap bar.
    std::vector<float> _tapTimes;
    float _lastTapTime = -1, _fill = 0;
    TaskHandle _fillTask;
    bool _isInBreakState = false, _canBreakPinata = true, _isInRewardState = false;
};

/// The party's button beside the main page: "Join" in its window, the candies toward the next pinata while joined,
/// "Break" when one is in reach.
class PinataMainMenuButton : public SideButton, public IClock {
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
    bool _initialize = false, _clockSubscribeBool = false;
};

}  // namespace tandix
