/*
 * Presents a new occurrence with its picture, text and countdown, and leaves through one of two
 * buttons. Both mark the occurrence as seen before the popup closes. The countdown appears only
 * when the event has progress to take an end time from. The event's own screen is opened from the
 * close action.
 */
#include "liveops/cyclic/ui/CyclicEventStarterPopupBase.h"

#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

// As the event's other screens write it: "2 days", "5h 20m", without seconds.
std::string EventTimeText(int seconds) {
    // Gives the countdown a function of the seconds alone, while `GetPrettyTimeText` can also be
    // called with further arguments.
    return TimeController::GetPrettyTimeText(seconds);
}

}  // namespace

void CyclicEventStarterPopupBase::ArrangePopup() {
    CyclicEventControllerBase& event = GetEventSpecificController();
    const CyclicEventProgressDTOBase* progress = event.GetProgress();
    // Without progress the end time is 0 but never used: the content below then gets an empty
    // element for the pill, and `timeLeft` stays unbound.
    const int endTime = progress ? progress->endTimestamp : 0;

    Handle<CountdownLabel> timeLeft;
    const UiList content = {
        Stack({Rays(560).NoInput(), Prize(StyledPicture(event, "starter", "picture", DefaultPicture()), 300)}),
        Label(StyledText(event, "starter", "description", DefaultDescription())).Lines(3),
        progress ? CountdownPill(timeLeft, EventTimeText) : Ui(),
        Button("Let's Go!")
            .Shine()
            .Named("check-it-out")
            .OnTap(this, &CyclicEventStarterPopupBase::OnCheckItOutButtonClicked),
    };
    Add(Dialog(StyledText(event, "starter", "title", DefaultTitle()), content)
            .Ribbon(Theme::Orange)
            .OnClose(this, &CyclicEventStarterPopupBase::OnCloseButtonClicked));
    // The end time is captured by value, so the label does not touch the progress record after
    // this. Only the seconds until it are worked out anew.
    if (timeLeft) timeLeft->Start([endTime] { return SecondsUntil(endTime); });
}

void CyclicEventStarterPopupBase::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    // Closing counts as having seen the announcement, just as "Let's Go!" does.
    GetEventSpecificController().NewEventSeen();
    ClosePopup(true);
}

void CyclicEventStarterPopupBase::OnCheckItOutButtonClicked() {
    PlayClickButtonAudio();
    CyclicEventControllerBase* event = &GetEventSpecificController();
    event->NewEventSeen();
    // The progress popup is opened by the close action and not directly from the tap. The action
    // holds the event pointer alone, so it does not depend on this popup.
    ClosePopup(true, {Unowned, [event] { event->ShowEventProgressPopup(true); }});
}

}  // namespace tandix
