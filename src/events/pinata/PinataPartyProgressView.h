#pragma once

#include <vector>

#include "core/time/ClockController.h"
#include "liveops/common/LiveOpsPopup.h"
#include "platform/render/Camera.h"

namespace tandix {

class Animator;
class ButtonWidget;
class LabelWidget;
class ModelWidget;
class PinataBreakProgressBar;
class PinataPartyProgressbar;
class PinataPartySystem;
class PinataRopeController;

/// The party's main screen: the next pinata hanging on its rope in a 3D stage behind the popup, the candy track
/// with a marker per pinata, the time left, and the way to break it. A tap pushes the pinata; "Break It!" brings
/// the broom and the tap bar, and a full bar breaks it open and pays its rewards.
class PinataPartyProgressView : public LiveOpsPopup {
public:
    bool IsInBreakState() const { return _isInBreakState; }
    bool IsTutorialInProgress() const { return _isTutorialInProgress; }
    PinataRopeController* Rope() const { return _rope; }
    PinataPartyProgressbar& Track() const { return *_track; }
    PinataBreakProgressBar& TapBar() const { return *_tapBar; }
    Widget& Shadow() const { return *_shadow; }

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    bool RecordStage();
    void UpdateTimerBarUI(int endTime) override;
    void OnCloseButtonClicked() override;
    void OnInfoButtonClicked();
    void ClaimRewardButtonClicked();
    void OnAddForcePinataClicked();

    Task Spawn();
    void SpawnRope();
    void ReleaseRope();
    void FrameStage();
    void RecordRests();
    void Refresh(bool playAnimation);
    void AnimateInView();
    void AnimateOutView();
    void CheckTutorial();
    void EndTutorial();
    void ChangeStateToPinataBreak();
    void DelayedOnPinataBreak();
    void OnCompleted();
    void HideView();
    void ResetEventValues();

    PinataPartySystem* _party = nullptr;
    Handle<PinataRopeController> _rope;
    Handle<Node> _decor;
    Handle<ModelWidget> _stageView;
    Handle<Widget> _timerPill, _broom, _ground, _header, _bottomBar, _container, _overlay, _shadow, _broomWithShadow,
        _allBroken, _info;
    Handle<Animator> _broomAnimator;
    Handle<LabelWidget> _timer, _stateText, _remaining;
    Handle<ButtonWidget> _claimButton, _getCandies, _continue, _closeButton, _pinataButton;
    Handle<PinataPartyProgressbar> _track;
    Handle<PinataBreakProgressBar> _tapBar;
    TaskHandle _spawn, _delayedOnPinataBreak;
    Vec2 _headerRest{0}, _bottomRest{0}, _closeRest{0}, _infoRest{0};
    Vec3 _cameraPosition{0};
    Quat _cameraRotation = NoRotation;
    float _cameraFieldOfView = 0;
    Vec2 _cameraClips{0};
    Vec2 _ropeTop{0}, _pinataFoot{0};  // in the container's own units
    std::optional<Backdrop> _cameraBackdrop;
    bool _isViewUpdated = false, _isTutorialInProgress = false, _playAnimation = false, _isInBreakState = false;
    bool _canBreakPinata = true, _isInRewardState = false, _isInFinishedState = false, _isPinataRopeRendering = false;
    bool _isCameraSaved = false;
    bool _isStageRecorded = false;
};

}  // namespace tandix
