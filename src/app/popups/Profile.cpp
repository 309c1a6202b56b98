/*
 * Requests the profile, leaderboard, invitation and Pro Pass popups by name through
 * RequestFeature, so no popup class is needed here. Each moves its arguments into a shared object
 * of their exact type. Some overloads and fallbacks fill in arguments first, and the Pro Pass
 * popups also choose a queue mode.
 */
#include "core/ControllerManager.h"
#include "player/record/UserController.h"
#include "ranking/profile/NameInvalidPopupArgs.h"
#include "ranking/profile/ProfilePopupArgs.h"
#include "ranking/referral/InviteFriendsPopupArgs.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowProfilePopup() {
    // Without arguments the profile is that of the current user, whose id is read at the moment of
    // the call.
    ShowProfilePopup({.UserId = Controllers().UserController->GetUserId()});
}

void PopupController::ShowProfilePopup(ProfilePopupArgs args) {
    RequestFeature("ProfilePopup", "ShowProfilePopup", "ShowProfilePopup",
                   std::make_shared<ProfilePopupArgs>(std::move(args)));
}

void PopupController::ShowProfileAnnouncementPopup(PopupArgs args) {
    RequestFeature("ProfileAnnouncementPopup", __func__, __func__, std::make_shared<PopupArgs>(std::move(args)));
}

void PopupController::ShowNameInvalidPopup(NameInvalidTypes invalidType, std::optional<GuildInfoDTO> guildInfo,
                                           std::optional<NameInvalidPopupArgs> popupArgs) {
    // Ready-made popupArgs win, and invalidType and guildInfo are then ignored. Only when they are
    // absent are arguments built from those two, so popupArgs holds a value when it is
    // dereferenced below.
    if (!popupArgs) popupArgs = NameInvalidPopupArgs{.InvalidType = invalidType, .GuildInfo = std::move(guildInfo)};
    // The request name is "ShowNicknameInvalidPopup", which differs from the method's, so __func__
    // would not give the same string.
    RequestFeature("NameInvalidPopup", "ShowNicknameInvalidPopup", "ShowNicknameInvalidPopup",
                   std::make_shared<NameInvalidPopupArgs>(std::move(*popupArgs)));
}

void PopupController::ShowLeaderboardPopup(PopupArgs args) {
    RequestFeature("LeaderboardPopup", __func__, __func__, std::make_shared<PopupArgs>(std::move(args)));
}

void PopupController::ShowInviteFriendsPopup(InviteFriendsPopupArgs args) {
    RequestFeature("InviteFriendsPopup", __func__, __func__, std::make_shared<InviteFriendsPopupArgs>(std::move(args)));
}

void PopupController::ShowPopupProPassInfoPopup(PopupArgs args) {
    // The name passed has one "Popup" fewer than the method's and so is written out.
    // ReplaceAndComeBack is given here and for the assets popup, while the other requests in this
    // file leave the queue mode at its default.
    RequestFeature("ProPassInfoPopup", "ShowProPassInfoPopup", "ShowProPassInfoPopup",
                   std::make_shared<PopupArgs>(std::move(args)), QueueMode::ReplaceAndComeBack);
}

void PopupController::ShowProPassAssetsPopup(PopupArgs args) {
    RequestFeature("ProPassAssetsPopup", __func__, __func__, std::make_shared<PopupArgs>(std::move(args)),
                   QueueMode::ReplaceAndComeBack);
}

}  // namespace tandix
