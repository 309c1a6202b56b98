/*
 * Shows the notice of changed terms as two dialogs that are built together, the longer one hidden
 * until Details is tapped. The OK of either records that the player has seen the terms and then
 * closes the popup.
 */
#include "ui/settings/TermsOfServiceUpdatePopup.h"

#include "core/ControllerManager.h"
#include "core/settings/TextLinkController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void TermsOfServiceUpdatePopup::BuildLayout() {
    const UiList main = {
        Picture(Icon::Shield).Size(280).Bob(),
        Label("We have updated our Terms of Service and Privacy Policy."),
        Button("OK").Named("ok").OnTap(this, &TermsOfServiceUpdatePopup::OnOkButtonClicked),
        Button("Details", Theme::Secondary)
            .Compact()
            .Named("details")
            .OnTap(this, &TermsOfServiceUpdatePopup::OnDetailsButtonClicked),
    };
    Add(Dialog("Updated Terms", main).Bind(_mainView));

    // The link names in the markup are keys for the link controller and not addresses. The
    // settings popup opens its privacy page by the same PRIVACY key.
    const UiList expanded = {
        Picture(Icon::Shield).Size(200),
        Label("By playing on, you agree to our"),
        View<TextLinkController>(R"(<link="TERMS">Terms of Service</link> and <link="PRIVACY">Privacy Policy</link>)"),
        Button("OK").Named("expanded-ok").OnTap(this, &TermsOfServiceUpdatePopup::OnOkButtonClicked),
    };
    Add(Dialog("Updated Terms", expanded).Hidden().Bind(_expandedView));
}

void TermsOfServiceUpdatePopup::OnDetailsButtonClicked() {
    PlayClickButtonAudio();
    // This goes one way: no handler here brings the short view back.
    _mainView->SetVisible(false);
    _expandedView->SetVisible(true);
}

void TermsOfServiceUpdatePopup::OnOkButtonClicked() {
    Controllers().UserController->UpdateUserSeenUpdatedTOS();
    ClosePopup();
}

}  // namespace tandix
