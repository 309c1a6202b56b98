/*
 * Offers two buttons, one for the help center and one for the player's own requests, and hands
 * each tap to the support controller after the click sound. Neither handler closes the popup, so
 * it is still open after the tap.
 */
#include "ui/support/HelpAndSupportPopup.h"

#include "core/ControllerManager.h"
#include "core/support/HelpshiftController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void HelpAndSupportPopup::BuildLayout() {
    // One width for both buttons, whatever the length of their captions.
    constexpr float ButtonWidth = 620;
    const UiList content = {
        Picture(Icon::Support).Size(300).Bob(),
        Label("Look up an answer, or write to us. We are glad to help!"),
        Button("Help Center", Theme::Secondary)
            .Width(ButtonWidth)
            .Named("help-center")
            .OnTap(this, &HelpAndSupportPopup::OnHelpCenterButtonClicked),
        Button("My Requests")
            .Width(ButtonWidth)
            .Named("requests")
            .OnTap(this, &HelpAndSupportPopup::OnRequestsButtonClicked),
    };
    Add(Dialog("Help & Support", content).OnClose(this, &HelpAndSupportPopup::OnCloseButtonClicked));
}

void HelpAndSupportPopup::OnRequestsButtonClicked() {
    PlayClickButtonAudio();
    Controllers().HelpshiftController->ShowConversation();
}

void HelpAndSupportPopup::OnHelpCenterButtonClicked() {
    PlayClickButtonAudio();
    Controllers().HelpshiftController->ShowFAQs();
}

}  // namespace tandix
