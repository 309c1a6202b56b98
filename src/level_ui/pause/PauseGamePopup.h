#pragma once

#include "level_ui/pause/PausePopupArgs.h"
#include "platform/ui/Builder.h"
#include "player/network/wire/UserEnums.h"
#include "ui/popup/Popup.h"

namespace tandix {

/// The pause of every level but an event's: resume, replay, leave, buy boosters or take an eye break.
class PauseGamePopup : public Popup {
    /// The popup is null when it has gone meanwhile.
    using WayOut = void (*)(Popup* popup, const PausePopupArgs& args);

    void ArrangePopup() override;
    Ui BuildBooster(PowerUpTypes type);
    void OnContinueButtonClicked();
    void OnCloseButtonClicked() override { OnContinueButtonClicked(); }
    void OnHandleBackButton() override { OnContinueButtonClicked(); }
    void Resume();
    void AskToLeave(WayOut wayOut);
    void OnEyeBreakButtonClicked();
    void TryBuyPowerUp(PowerUpTypes type);

    Handle<Widget> _eyeBreakButton;
};

}  // namespace tandix
