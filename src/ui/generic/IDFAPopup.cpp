/*
 * Explains personalised ads and offers two buttons, of which only the first goes on to the
 * tracking request.
 */
#include "ui/generic/IDFAPopup.h"

#include "core/ControllerManager.h"
#include "core/consent/IosSupportController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void IDFAPopup::BuildLayout() {
    const UiList content = {
        Prize(Icon::Shield, 280),
        Label("Ads keep Tandix free. With your permission, they can be about things you like."),
        Button("Personalize Ads")
            .Width(720)
            .Named("personalize")
            .OnTap(this, &IDFAPopup::OnPersonalizeAdsButtonClicked),
        Button("Keep Current Ads", Theme::Secondary)
            .Width(720)
            .Named("decline")
            .OnTap(this, &IDFAPopup::OnCloseButtonClicked),
    };
    // No close handler is given to the dialog, so the player answers through one of the two
    // buttons.
    Add(Dialog("Your Ads", content));
}

void IDFAPopup::OnPersonalizeAdsButtonClicked() {
    // This popup is closed before the system's request is made.
    OnCloseButtonClicked();
    Controllers().IosSupportController->RequestAuthorizationTrackingIfNecessary();
}

}  // namespace tandix
