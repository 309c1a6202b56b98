/*
 * Invites the player to the party and shows the time left to it. ArrangePopup reads the arguments,
 * starts the timer and notes that the invitation was seen; UpdateTimerBarUI writes the remaining
 * time into the label. Both buttons take the same closing path, and Join adds its own event.
 */
#include "events/pinata/PinataJoinPopupView.h"

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {

void PinataJoinPopupView::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Pinata Party",
               {Prize("🪅", 300),
                Label("Win levels to collect <color=#C2186B>candies</color>.\nEvery pinata you reach breaks open with "
                      "prizes!"),
                Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(40).SingleLine().Bind(_timerText)}),
                Button("Join").Named("join").Shine().OnTap(this, &PinataJoinPopupView::OnJoinButtonClicked)})
            .Ribbon(Theme::Pink)
            .OnClose(this, &PinataJoinPopupView::OnCloseButtonClicked));
}

void PinataJoinPopupView::ArrangePopup() {
    const auto& args = Args<PinataJoinPopupArgs>();
    StartTimer(args.Time);
    // The progress object is optional; without it the popup still opens, but the showing isn't
    // recorded.
    if (args.PinataPartyProgress) args.PinataPartyProgress->JoinViewShown();
}

void PinataJoinPopupView::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timerText->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void PinataJoinPopupView::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    EventManager::DoFireUpdatePinataPartyButtonEvent();
    ClosePopup();
}

// Closing comes first, so the click sound and the party button's update precede the join event,
// whose listeners run after ClosePopup was called.
void PinataJoinPopupView::OnJoinButtonClicked() {
    OnCloseButtonClicked();
    EventManager::DoFirePinataJoinEvent();
}

}  // namespace tandix
