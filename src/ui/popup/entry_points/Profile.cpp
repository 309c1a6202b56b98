/*
 * Turns requests into either a message popup, whose text is composed here, or a feature popup
 * asked for by its string name. The feature requests move their arguments into a shared record, so
 * that the data can outlive the call. The profile and the invalid-name notice are plain messages.
 */
#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "player/record/UserController.h"
#include "ranking/profile/NameInvalidPopupArgs.h"
#include "ranking/referral/InviteFriendsPopupArgs.h"
#include "ui/generic/MessagePopup.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {

void PopupController::ShowProfilePopup() {
    LogRequest(__func__, __func__);
    const UserController& user = *Controllers().UserController;
    ShowMessagePopup({.Message = fmt::format("{}\nLevel {}", user.GetNickname(), user.GetUserLevel())});
}

// The profile holds nothing but the name and the level, which is no news.
void PopupController::ShowProfileAnnouncementPopup(PopupArgs args) {
    // Reports the close at once without showing anything, so that whatever the caller chained to
    // it still runs.
    args.OnPopupClose();
}

void PopupController::ShowNameInvalidPopup(NameInvalidPopupArgs args) {
    LogRequest("ShowNicknameInvalidPopup", "ShowNicknameInvalidPopup");
    const bool isTeam = args.InvalidType == NameInvalidTypes::Team;
    // Set before the arguments go into the message below. For a nickname, closing the message
    // leads to a forced rename, in place of the close callback passed in; for a team, the caller's
    // callback stays.
    if (!isTeam) args.OnPopupClose = [] { Popups().ShowNicknamePopup({.ForceRename = true}); };
    ShowMessagePopup({args, fmt::format("Your {} currently violates our Terms of Service. Please select a new name.",
                                        isTeam ? "team name" : "nickname")});
}

void PopupController::ShowLeaderboardPopup(PopupArgs args) {
    RequestFeature("LeaderboardPopup", __func__, __func__, std::make_shared<PopupArgs>(std::move(args)));
}

void PopupController::ShowInviteFriendsPopup(InviteFriendsPopupArgs args) {
    RequestFeature("InviteFriendsPopup", __func__, __func__, std::make_shared<InviteFriendsPopupArgs>(std::move(args)));
}

void PopupController::ShowPopupProPassInfoPopup(PopupArgs args) {
    RequestFeature("ProPassInfoPopup", "ShowProPassInfoPopup", "ShowProPassInfoPopup",
                   std::make_shared<PopupArgs>(std::move(args)), QueueMode::ReplaceAndComeBack);
}

void PopupController::ShowProPassAssetsPopup(PopupArgs args) {
    RequestFeature("ProPassAssetsPopup", __func__, __func__, std::make_shared<PopupArgs>(std::move(args)),
                   QueueMode::ReplaceAndComeBack);
}

}  // namespace tandix
