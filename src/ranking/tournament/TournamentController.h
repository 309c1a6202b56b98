#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/RankingRecords.h"

namespace tandix {

/// The star tournament and the pro tournament, whose base ids begin with "p-": a solo contest for stars that the
/// backend runs in groups, with a prize by final rank that is claimed after the end.
class TournamentController : public Component {
public:
    /// (isSuccess, isTournamentActive, standings in rank order, prizes by rank from 1). False for active means over:
    /// only the claim is left.
    using TournamentDataCallback =
        Callback<bool, bool, const std::vector<TournamentPlayerDTO>&, const std::vector<TournamentRewardDTO>&>;
    /// (isSuccess, the player's pro-pass tokens after the claim).
    using ClaimCallback = Callback<bool, int>;

    static constexpr int LastLockedLevel = 10;
    static constexpr int RankWithoutStanding = 50;

    Event<> OnTournamentJoin;
    Event<> OnTournamentLeave;
    Event<const TournamentReward&> OnTournamentRewardClaim;
    Event<> OnTournamentPopupOpen;
    Event<> OnTournamentPopupClose;

    /// For testing the pro look; set by hand only.
    bool DEBUG_SHOW_PRO_TOURNEY = false;

    bool IsUserAvailableToJoinTournament() const;
    bool IsUserJoinedTournament() const;
    /// Joined, and in the tournament of that base id.
    bool IsUserJoinedTournament(const TournamentDataDTO& newTournament) const;
    bool IsUserInProTournament() const;
    /// Seconds, never below 0.
    int GetRemainingTimestampToTournamentFinish() const;
    /// Joined and over; a player in no tournament is never finished.
    bool IsTournamentFinished() const;

    void JoinTournament(const TournamentDataDTO& tournamentData);
    void LeaveTournament();

    void GetTournamentData(TournamentDataCallback onGetTournamentData);
    /// Fails at once, without a request, when the player is in no tournament.
    void ClaimTournamentReward(ClaimCallback onClaimTournamentReward);
    /// The same, noting first the prize the caller pays on success: should the answer never come, the next menu asks
    /// for the tournament, and when the backend has moved the player on from it, the noted prize is paid once. The
    /// claim made again meanwhile succeeds on "not joined", since the backend took the first.
    void ClaimTournamentReward(const TournamentReward& prize, ClaimCallback onClaimTournamentReward);
    void SettleUnheardClaim();

    static TournamentReward ToReward(const TournamentRewardDTO& reward);
    /// The prize of that rank, or the empty prize.
    static TournamentReward GetAppropriateTournamentRewardFromGivenTournamentRewards(
        int tournamentRank, const std::map<int, TournamentReward>& tournamentRewardsDict);

    const std::optional<TournamentPlayerDTO>& GetUserTournamentData() const { return _userTournamentData; }
    int GetUserRank() const;
    int GetUserStars() const;

    void ShowTournamentPopup();
    /// Raises OnTournamentRewardClaim, then grants the prize.
    void OnTournamentRewardClaimCallback(const TournamentReward& tournamentReward);

    /// Whether the menu's arrival opens the popup by itself, by the once-a-day rule below. Off: the bar alone opens it.
    bool IsAutomaticPopupOn = false;
    /// Not in the first session; otherwise when it was last opened so on an earlier day, or never.
    bool ShouldShowTournamentPopupAutomatic() const;
    void ShowTournamentPopupAutomatic();

private:
    void OnGetTournamentDataComplete(const GetTournamentResponseDTO& answer);
    void SendClaim(ClaimCallback onClaimTournamentReward, bool isUnheardClaimSentAgain);
    void OnClaimTournamentRewardComplete(const ClaimTournamentRewardResponseDTO& answer);
    /// Pays a noted claim that the backend's tournament shows counted, and forgets a settled note.
    void SettleNotedClaim(const GetTournamentResponseDTO& answer);
    void OnJoinedNewTournament();

    TournamentDataCallback _onGetTournamentData;
    ClaimCallback _onClaimTournamentReward;
    bool _isClaimUnderWay = false;
    bool _isUnheardClaimSentAgain = false;  // the claim under way was noted before it left, and never heard of
    std::optional<TournamentPlayerDTO> _userTournamentData;
    ZundLogController _logController{ZundLogLevels::Error, "TournamentController"};
};

}  // namespace tandix
