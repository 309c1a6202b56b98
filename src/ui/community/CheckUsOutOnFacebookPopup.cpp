/*
 * Lays out the invitation to the community page and handles its two ways out. Declining withdraws
 * the request to show it, while accepting has the controller pay the coins and then opens the
 * page.
 */
#include "ui/community/CheckUsOutOnFacebookPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"

namespace tandix {

void CheckUsOutOnFacebookPopup::ArrangePopup() {
    // The same getter supplies the payment, so the text promises what the controller adds.
    const int coins = Controllers().checkUsOutOnFacebookController->GetCoinsForCheckingUsOutOnFacebook();
    const UiList content = {
        Prize(Icon::Friends),
        Label("Follow our page for\nnews, tips and gifts."),
        Well({Label(fmt::format("And get {} {} coins instantly!", coins, InlinePicture(Icon::Coin)), Theme::Strong)
                  .FontSize(46)
                  .SingleLine()}),
        Button("Check It Out")
            .Shine()
            .Named("check-it-out")
            .OnTap(this, &CheckUsOutOnFacebookPopup::OnCheckItOutButtonClicked),
    };
    Add(Dialog("Join Us!", content).OnClose(this, &CheckUsOutOnFacebookPopup::OnCloseButtonClicked));
}

// Without clearing the request, ShouldShowFacebookPopup would stay true. The next due level sets
// it again.
void CheckUsOutOnFacebookPopup::OnCloseButtonClicked() {
    Controllers().UserController->SetShouldShowCheckUsOutOnFacebook(false);
    Popup::OnCloseButtonClicked();
}

// The request need not be cleared here: the controller marks the invitation as accepted, and that
// alone keeps it from being shown again.
void CheckUsOutOnFacebookPopup::OnCheckItOutButtonClicked() {
    PlayClickButtonAudio();
    Controllers().checkUsOutOnFacebookController->CheckItOutClicked();
    Device::OpenUrl(Settings::GetString("communityPage"));
    ClosePopup();
}

}  // namespace tandix
