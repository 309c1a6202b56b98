/*
 * Registers a template for each team popup under a name of its own. The popup headers are included
 * here because MakePopupTemplate needs the complete class, so other code can register them all
 * without knowing any of these classes.
 */
#include "guild/popups/GuildPopupTemplates.h"

#include "guild/popups/GuildAdvancedInfoPopup.h"
#include "guild/popups/GuildEditPopups.h"
#include "guild/popups/GuildJoinPrompts.h"
#include "guild/popups/GuildStarChestPopup.h"
#include "guild/popups/GuildStarChestRewardPopup.h"
#include "guild/popups/GuildTournamentPopup.h"
#include "guild/popups/GuildWarningPopups.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

// Must run before the first team popup is requested. Each key is spelled exactly like its class,
// but it is a plain string: the compiler will not notice a typing error or a renamed class. A new
// popup needs its include above and a line here.
void RegisterGuildPopups() {
    PopupController& popups = Popups();
    popups.SetFeatureTemplate("GuildAdvancedInfoPopup", MakePopupTemplate<GuildAdvancedInfoPopup>());
    popups.SetFeatureTemplate("GuildChangeTeamWarningPopup", MakePopupTemplate<GuildChangeTeamWarningPopup>());
    popups.SetFeatureTemplate("GuildLeaveTeamWarningPopup", MakePopupTemplate<GuildLeaveTeamWarningPopup>());
    popups.SetFeatureTemplate("GuildQuestionPopup", MakePopupTemplate<GuildQuestionPopup>());
    popups.SetFeatureTemplate("GuildBasicInfoPopup", MakePopupTemplate<GuildBasicInfoPopup>());
    popups.SetFeatureTemplate("GuildUpdatePopup", MakePopupTemplate<GuildUpdatePopup>());
    popups.SetFeatureTemplate("GuildRenamePopup", MakePopupTemplate<GuildRenamePopup>());
    popups.SetFeatureTemplate("GuildBadgeSelectPopup", MakePopupTemplate<GuildBadgeSelectPopup>());
    popups.SetFeatureTemplate("GuildStarChestPopup", MakePopupTemplate<GuildStarChestPopup>());
    popups.SetFeatureTemplate("GuildStarChestRewardPopup", MakePopupTemplate<GuildStarChestRewardPopup>());
    popups.SetFeatureTemplate("GuildTournamentPopup", MakePopupTemplate<GuildTournamentPopup>());
    popups.SetFeatureTemplate("GuildJoinStarChestPopup", MakePopupTemplate<GuildJoinStarChestPopup>());
    popups.SetFeatureTemplate("GuildJoinStarTournamentPopup", MakePopupTemplate<GuildJoinStarTournamentPopup>());
}

}  // namespace tandix
