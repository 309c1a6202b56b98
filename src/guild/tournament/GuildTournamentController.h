#pragma once

#include <map>

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

/// The contest for stars between teams. Keeps the tournament that the player's team entered in the player record,
/// tells when it ends and expires, and claims the player's prize once it is over.
class GuildTournamentController : public Component {
public:
    static constexpr int ExpirySeconds = 15 * 24 * 3600;  // after the end, an unclaimed tournament stops counting
    static constexpr int MemberShareDivisor = 50;         // a member's prize is the team's prize divided by this
    /// In the key-value store: the tournament whose prize claim has left and has no answer yet.
    static constexpr const char* UnansweredClaimKey = "GuildTournamentClaimUnanswered";

    Event<> OnGuildTournamentJoin;
    Event<> OnGuildTournamentLeave;
    Event<> OnGuildTournamentFinish;                                   // once per run-out of the joined tournament
    Event<const GuildTournamentReward&> OnGuildTournamentRewardClaim;  // before the grant
    Event<> OnGuildTournamentPopupOpen;
    Event<> OnGuildTournamentPopupClose;
    Event<> OnGuildJoinTournamentJoinButtonClick;
    Event<> OnGuildJoinTournamentPopupOpen;
    Event<> OnGuildJoinTournamentPopupClose;

    bool IsUserJoinedGuildTournament() const;
    /// Joined, and to a tournament of the same base; the group does not count.
    bool IsUserJoinedGuildTournament(const GuildTournamentDataDTO& newTournament) const;
    bool IsGuildTournamentAvailable() const;
    bool IsGuildTournamentExpired() const;
    /// Seconds, never below 0; 0 when not joined.
    int GetRemainingTimestampToGuildTournamentFinish() const;
    /// Raises OnGuildTournamentFinish the first time it finds the joined tournament over.
    bool IsGuildTournamentFinished();
    /// The prize of that rank, or none (0 gold).
    static GuildTournamentReward GetAppropriateGuildTournamentRewardFromGivenGuildTournamentRewards(
        int guildTournamentRank, const std::map<int, GuildTournamentReward>& guildTournamentRewards);
    /// The player's own share of the team's prize.
    static GuildTournamentReward MemberShareOf(const GuildTournamentReward& teamPrize);

    void JoinGuildTournament(const GuildTournamentDataDTO& guildTournamentData);
    void LeaveGuildTournament();
    /// `reward` is the player's share, worked out from the standings. On code 0 it is granted here, whether or not
    /// the caller is still there; on 0 and 218 the tournament is left. The caller only updates its view.
    void ClaimGuildTournamentReward(const GuildTournamentReward& reward,
                                    Callback<ReturnCodes> onClaimGuildTournamentReward);
    /// Sends again a prize claim whose answer an earlier run never heard, once the record no longer offers it.
    void SettleUnansweredClaim();
    /// The tournament's popup for a member of a team; its open and close raise the popup events.
    void ShowGuildTournamentPopup();
    /// The prompt to join a team, for a player in none.
    void ShowGuildJoinTournamentPopup();
    void InitializeVariables() { _isGuildTournamentFinishActionInvoked = false; }

private:
    void OnClaimComplete(const ClaimGuildTournamentResponseDTO& answer, const GuildTournamentReward& reward);
    void SendClaim(const GuildTournamentReward& reward);
    static std::string ClaimId();
    bool _wasClaimUnanswered = false;
    bool _isClaimUnderWay = false;

    bool _isGuildTournamentFinishActionInvoked = false;
    Callback<ReturnCodes> _onClaimGuildTournamentReward;
    ZundLogController _logController{ZundLogLevels::Log, "GuildTournamentController"};
};

}  // namespace tandix
