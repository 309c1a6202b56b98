#include "level_ui/pause/EventPausePopup.h"

#include "core/theme/Icon.h"
#include "level_ui/pause/PauseButtons.h"
#include "level_ui/pause/QuitGameConfirmPopup.h"
#include "platform/ui/Ui.h"

namespace tandix {

void EventPausePopup::ArrangePopup() {
    const auto& args = Args<PausePopupArgs>();
    // Resuming closes with the record's callback, which lets the level run on; it has no click of its own.
    const PauseButtons buttons{.onResume = {this, [this] { ClosePopup(); }},
                               .onReplay = {this, [this, &args] { AskToLeave(args.OnReplay); }},
                               .onLeave = {this, [this, &args] { AskToLeave(args.OnReturnHome); }}};
    Add(Dialog("Paused", {Picture(Icon::Hourglass).Size(260).Bob(), buttons.Build()}).OnClose(buttons.onResume));
}

void EventPausePopup::AskToLeave(const Action& wayOut) {
    PlayClickButtonAudio();
    const auto leave = [popup = Handle<Popup>(this), wayOut] {
        if (popup) popup->ClosePopup();
        wayOut();
    };
    QuitGameConfirmPopup::AskOver(*this, {Unowned, leave});
}

}  // namespace tandix
