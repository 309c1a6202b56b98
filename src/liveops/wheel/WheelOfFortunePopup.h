/*
 * Declares the popup that shows the wheel and holds the state of the current spin. The turning is
 * left to a WheelOfFortuneSpinController, reached through a handle, while the popup keeps the
 * widgets, the kind of spin and what was earned. Its private handlers cover the buttons, the start
 * and end of a spin, the watched video and the answer to a claim.
 */
#pragma once

#include "economy/rewards/RewardRecords.h"
#include "platform/tween/Tween.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PictureWidget;
class RVButton;
class WheelOfFortuneSpinController;
struct ClaimWheelOfFortuneResponseDTO;

/// The lucky wheel: the day's free spin first, then one more for a video (or a skip-it), then it closes.
class WheelOfFortunePopup : public Popup {
public:
    static constexpr const char* Placement = "WheelOfFortune";

    // There is no null test here, so call it only once _spin has been set.
    WheelOfFortuneSpinController& SpinController() const { return *_spin; }

protected:
    void BuildLayout() override;
    // The back button takes the same path as the close button, so a rule about when the popup may
    // close has one place to live.
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() override;
    void OnPopupHideStarted() override;

private:
    void ArrangeForSpin(bool isVideoSpin);
    void SetPreloader(bool shown);
    void OnSpinButtonClicked();
    void OnClaimWheelOfFortune(ReturnCodes code, const ClaimWheelOfFortuneResponseDTO& response);
    void OnSpinStart();
    void OnStopButtonClicked();
    void OnSpinEnd(int slice);
    void OnClaimButtonClicked();
    void OnVideoWatched();
    void Close();

    Handle<ButtonWidget> _closeButton, _spinButton, _stopButton, _claimButton;
    Handle<RVButton> _videoSpinButton;
    Handle<Widget> _skipItsToggle, _preloader, _rewardPanel, _rewardsGroup, _goldPart, _lifePart, _boosterPart;
    Handle<Widget> _particles;
    Handle<LabelWidget> _goldText, _lifeText, _boosterText;
    Handle<PictureWidget> _goldImage, _lifeImage, _boosterImage;
    Handle<WheelOfFortuneSpinController> _spin;
    Tween _stopPulse;
    bool _isVideoSpin = false;
    // The controller counts slices from 1, so the initial 0 matches no slice.
    int _earnedSlice = 0;
    WheelOfFortuneReward _earnedReward;
};

}  // namespace tandix
