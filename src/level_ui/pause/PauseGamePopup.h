#pragma once

#include "level_ui/pause/PausePopupArgs.h"
#include "player/record/UserEnums.h"
#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;

/// The pause of every level but an event's: resume, replay, leave, buy boosters or take an eye break.
class PauseGamePopup : public Popup {
    void ArrangePopup() override;
    void OnContinueButtonClicked();
    void OnCloseButtonClicked() override { OnContinueButtonClicked(); }
    void OnHandleBackButton() override { OnContinueButtonClicked(); }
    void OnHomeButtonClicked();
    void OnReplayButtonClicked();
    void OnEyeBreakButtonClicked();
    void ReturnHome();
    void Replay();
    void TryBuyPowerUp(PowerUpTypes type);

    Handle<LabelWidget> _goldText;
};

}  // namespace tandix
