/*
 * Shows the notice with two legal links and an OK button, whose tap plays the click sound, records
 * on the user that the new terms were seen, and closes the popup; tapping a link only opens its
 * page and leaves the popup standing.
 */
#include "core/settings/TermsOfServiceUpdatePopup.h"

#include "core/ControllerManager.h"
#include "core/settings/TextLinkController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/theme/Icon.h"

namespace tandix {

void TermsOfServiceUpdatePopup::BuildLayout() {
    const UiList content = {
        Picture(Icon::Shield).Size(280).Bob(),
        Label("We have updated our terms. By playing on, you agree to our"),
        View<TextLinkController>(R"(<link="TERMS">Terms of Service</link> and <link="PRIVACY">Privacy Policy</link>)"),
        Button("OK").Named("ok").OnTap(this, &TermsOfServiceUpdatePopup::OnOkButtonClicked),
    };
    Add(Dialog("Updated Terms", content));
}

void TermsOfServiceUpdatePopup::OnOkButtonClicked() {
    PlayClickButtonAudio();
    Controllers().UserController->UpdateUserSeenUpdatedTOS();
    ClosePopup();
}

}  // namespace tandix
