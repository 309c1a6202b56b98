/*
 * Offers gold for invited friends and, on a tap, has FriendInviteController make a link for the
 * system share sheet. The button shows loading until one of the two callbacks runs. Success shares
 * the link and closes the popup; failure leaves it open for another try.
 */
#include "ranking/referral/InviteFriendsPopup.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Global.h"
#include "platform/sdk/Sharing.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "ranking/referral/FriendInviteController.h"

namespace tandix {

void InviteFriendsPopup::BuildLayout() {
    // GoldPerFriend feeds both this picture row and the sentence below, so they show the same
    // amount. The payout itself goes by GiftGold in ReferralController.
    const UiList reward = {
        Picture(Icon::Friends).Size(200),
        Picture(Icon::ArrowRight).Size(90),
        Column({Picture(Icon::Gold3).Size(170), Label(fmt::format("{}", GoldPerFriend), Theme::Amount)}).Gap(0),
    };
    Add(Dialog("Invite Friends",
               {Well({Row(reward).Gap(20)}).Padding(20),
                Label(fmt::format("Share your link! For every friend who starts playing through it you get "
                                  "<color=#E8590C>{} gold</color>.",
                                  GoldPerFriend),
                      Theme::Body),
                Button("Invite")
                    .WithIcon(Icon::Mail)
                    .Shine()
                    .Named("invite-friends")
                    .OnTap(this, &InviteFriendsPopup::OnInviteFriendsButtonClicked)
                    .Bind(_inviteFriendsButton)})
            .Gap(24)
            .Ribbon(Theme::Pink)
            .OnClose(this, &InviteFriendsPopup::OnCloseButtonClicked));
}

void InviteFriendsPopup::OnInviteFriendsButtonClicked() {
    PlayClickButtonAudio();
    // Set before the request, because a missing user id or domain runs the failure callback inside
    // the call; set afterwards, the loading state would stay on.
    _inviteFriendsButton->SetLoading(true);
    Controllers().FriendInviteController->GenerateUserInviteLink(
        {this,
         [this](const std::string& link) {
             // The player may close the popup while the link is being made; then nothing is
             // shared.
             if (IsClosed()) return;
             _inviteFriendsButton->SetLoading(false);
             Service<Sharing>().ShareText("Tandix", link, FriendInviteController::InviteSheetTitle);
             ClosePopup();
         }},
        {this, [this](const std::string&) {
             if (!IsClosed()) _inviteFriendsButton->SetLoading(false);
         }});
}

}  // namespace tandix
