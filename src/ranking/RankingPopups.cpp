/*
 * Registers the popup templates for the tournament, pro pass, profile, referral and leaderboard
 * screens with the popup controller, each under a string that matches its class name. The compiler
 * does not compare the two, so renaming a class leaves the registered name as it was.
 */
#include "ranking/RankingPopups.h"

#include "ranking/leaderboard/LegacyLeaderboard.h"
#include "ranking/pro_pass/ProPassScreens.h"
#include "ranking/profile/NameInvalidPopup.h"
#include "ranking/profile/ProfilePopup.h"
#include "ranking/profile/StickerPopup.h"
#include "ranking/referral/InviteFriendsPopup.h"
#include "ranking/tournament/TournamentPopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void RegisterRankingPopups() {
    PopupController& popups = Popups();
    // MakePopupTemplate takes the class as a template argument, so a new popup needs its header
    // included above as well as a line here.
    popups.SetFeatureTemplate("TournamentPopup", MakePopupTemplate<TournamentPopup>());
    popups.SetFeatureTemplate("ProPassInfoPopup", MakePopupTemplate<ProPassInfoPopup>());
    popups.SetFeatureTemplate("ProPassAssetsPopup", MakePopupTemplate<ProPassAssetsPopup>());
    popups.SetFeatureTemplate("ProfilePopup", MakePopupTemplate<ProfilePopup>());
    popups.SetFeatureTemplate("ProfileAnnouncementPopup", MakePopupTemplate<ProfileAnnouncementPopup>());
    popups.SetFeatureTemplate("StickerPopup", MakePopupTemplate<StickerPopup>());
    popups.SetFeatureTemplate("NameInvalidPopup", MakePopupTemplate<NameInvalidPopup>());
    popups.SetFeatureTemplate("InviteFriendsPopup", MakePopupTemplate<InviteFriendsPopup>());
    popups.SetFeatureTemplate("LeaderboardPopup", MakePopupTemplate<LeaderboardPopup>());
}

}  // namespace tandix
