// The popups of the teams, whose templates the team pages set when they are built.

#include "guild/GuildPopupArgs.h"
#include "ranking/tournament/TournamentPopupArgs.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
// The popups in this file are picked by a string, not by a class, so no popup header is included
// and the compiler can't catch a misspelt name. The string must match the one under which the
// popup's template is set. The arguments come in by value and are moved into Share, so the
// caller's own object is left alone unless it was moved in.
void PopupController::ShowGuildRenamePopup(GuildInfoBasicPopupArgs args) {
    RequestFeature("GuildRenamePopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildUpdatePopup(GuildUpdatePopupArgs args) {
    RequestFeature("GuildUpdatePopup", __func__, __func__, Share(std::move(args)));
}

// Takes the same argument type as the rename popup, so only the popup name and the method name
// tell the two requests apart.
void PopupController::ShowGuildBasicInfoPopup(GuildInfoBasicPopupArgs args) {
    RequestFeature("GuildBasicInfoPopup", __func__, __func__, Share(std::move(args)));
}

// Here __func__ is the unqualified method name, "ShowGuildAdvancedInfoPopup", and it fills both
// name parameters. Renaming the method changes both, while the popup's own name stays as written.
void PopupController::ShowGuildAdvancedInfoPopup(GuildInfoAdvancedPopupArgs args) {
    RequestFeature("GuildAdvancedInfoPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildLeaveTeamWarningPopup(GuildLeaveTeamAlertPopupArgs args) {
    RequestFeature("GuildLeaveTeamWarningPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildChangeTeamWarningPopup(GuildChangeTeamAlertPopupArgs args) {
    RequestFeature("GuildChangeTeamWarningPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildQuestionPopup(GuildQuestionPopupArgs args) {
    RequestFeature("GuildQuestionPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildBadgeSelectPopup(GuildBadgeSelectPopupArgs args) {
    RequestFeature("GuildBadgeSelectPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildJoinStarChestPopup(GuildJoinStarChestPopupArgs args) {
    RequestFeature("GuildJoinStarChestPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildStarChestPopup(GuildStarChestPopupArgs args) {
    RequestFeature("GuildStarChestPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildStarChestRewardPopup(GuildStarChestRewardPopupArgs args) {
    RequestFeature("GuildStarChestRewardPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildJoinStarTournamentPopup(GuildJoinStarTournamentPopupArgs args) {
    RequestFeature("GuildJoinStarTournamentPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowGuildTournamentPopup(GuildTournamentPopupArgs args) {
    RequestFeature("GuildTournamentPopup", __func__, __func__, Share(std::move(args)));
}

void PopupController::ShowTournamentPopup(TournamentPopupArgs args) {
    RequestFeature("TournamentPopup", __func__, __func__, Share(std::move(args)));
}

// Passes plain PopupArgs, with no type of its own, but still goes by name through RequestFeature
// like the others here.
void PopupController::ShowStickerPopup(PopupArgs args) {
    RequestFeature("StickerPopup", __func__, __func__, Share(std::move(args)));
}

}  // namespace tandix
