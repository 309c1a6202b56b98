/*
 * Tells the player that the party is over and, on Continue, hands over to the progress popup. The
 * state is asked for again at the tap, because it may have changed while the popup was open.
 */
#include "events/pinata/PinataFinishPopupView.h"

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "events/pinata/PinataPopupArgs.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PinataFinishPopupView::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Party Is Over!",
               {Prize("🪅", 300), Label("Your candies still reach a pinata.\nBreak it for its prizes!"),
                Button("Continue").Named("continue").OnTap(this, &PinataFinishPopupView::OnFinishedCloseClicked)})
            .Ribbon(Theme::Pink));
}

void PinataFinishPopupView::OnFinishedCloseClicked() {
    const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
    if (state != LiveOpsStates::Reward) {
        // The log is optional, so a missing manager or log controller doesn't keep the popup from
        // closing.
        if (ControllerManager::Instance() && Controllers().SupportLogController)
            Controllers().SupportLogController->Log(
                fmt::format("Finish closed but not in reward state {}", PinataStateName(state)),
                "PinataFinishPopupView");
        return ClosePopup();
    }
    // The cast is unchecked: whoever shows this popup must pass a PinataPartyViewData, which the
    // progress popup then shares.
    Popups().ShowPinataPartyProgressPopup(std::static_pointer_cast<PinataPartyViewData>(PropertyArgs));
    ClosePopup();
    PlayClickButtonAudio();
}

}  // namespace tandix
