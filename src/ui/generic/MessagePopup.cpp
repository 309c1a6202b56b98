/*
 * Shows the caller's message in a dialog whose OK button and close control do the same thing: both
 * call the popup's close handler.
 */
#include "ui/generic/MessagePopup.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void MessagePopup::ArrangePopup() {
    const UiList content = {
        Picture(Icon::Bell).Size(220).Bob(),
        Label(Args<MessagePopupArgs>().Message).Plain(),
        Button("OK").Named("ok").OnTap(this, &MessagePopup::OnCloseButtonClicked),
    };
    Add(Dialog("Notice", content).OnClose(this, &MessagePopup::OnCloseButtonClicked));
}

}  // namespace tandix
