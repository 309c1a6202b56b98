/*
 * Bundles what a team popup is opened with: the records or ids it works on, held by value, and the
 * callbacks that carry its outcome back.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/RewardRecords.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

// Named only by reference here, so a declaration is enough; code that reads the rewards needs the
// full type.
struct ItemRewards;

/// The team's name and badge, for renaming and for its short info.
struct GuildInfoBasicPopupArgs : PopupArgs {
    // Held by value because a record that GuildController passes to a callback lives only for that
    // call.
    GuildInfoDTO GuildInfo;
    Callback<const GuildInfoDTO&> OnUpdateGuild;
    Action OnNotLeaveGuild;
    Callback<const std::vector<GuildInfoDTO>&> OnLeaveGuild;
};

struct GuildInfoAdvancedPopupArgs : PopupArgs {
    std::string GuildId;
    std::string CurrentGuildId;  // empty outside a team
    Callback<const GuildInfoDTO&> OnChangeGuild;
    // Takes a reference, so a record must be supplied with failure codes too, where
    // GuildController itself passes null.
    Callback<ReturnCodes, const GuildInfoDTO&> OnJoinGuild;
    Callback<ReturnCodes> OnApplyGuild;
    Callback<ReturnCodes> OnGetGuildError;
};

struct GuildUpdatePopupArgs : PopupArgs {
    GuildInfoDTO GuildInfo;
    Callback<const GuildInfoDTO&> OnUpdateGuild;
};

struct GuildLeaveTeamAlertPopupArgs : PopupArgs {
    GuildInfoDTO GuildInfo;
    Action OnNotLeaveGuild;
    Callback<const std::vector<GuildInfoDTO>&> OnLeaveGuild;
};

struct GuildChangeTeamAlertPopupArgs : PopupArgs {
    GuildInfoDTO CurrentGuildInfo;
    GuildInfoDTO NewGuildInfo;
    Callback<const GuildInfoDTO&> OnJoinGuild;
};

struct GuildQuestionPopupArgs : PopupArgs {
    std::string Title;
    std::string Description;
    Action OnAccept;
    Action OnDecline;
};

struct GuildBadgeSelectPopupArgs : PopupArgs {
    // The default 0 matches no badge, as ids start at 1.
    int CurrentBadgeId = 0;  // 1-based
    Callback<int> OnSelectBadge;
};

/// The prompts that send a player without a team to the team page.
struct GuildJoinStarChestPopupArgs : PopupArgs {
    Action OnJoinGuild;
};

struct GuildJoinStarTournamentPopupArgs : PopupArgs {
    Action OnJoinGuild;
};

struct GuildStarChestPopupArgs : PopupArgs {
    Callback<const ItemRewards&> OnClaim;
};

struct GuildStarChestRewardPopupArgs : PopupArgs {
    GuildStarChestReward GuildStarChestReward;
    // The member above hides the type of the same name, so the struct keyword is needed to reach
    // the type.
    Callback<const struct GuildStarChestReward&> OnChestOpen;
};

struct GuildTournamentPopupArgs : PopupArgs {
    Callback<const GuildTournamentReward&> OnClaim;
};

}  // namespace tandix
