/*
 * Keeps the player's tournament record in step with the backend and sees that a prize is paid even
 * when the answer to its claim is lost. GetTournamentData fetches the standings, and its answer
 * handler settles any noted claim before it stores a new tournament. ClaimTournamentReward writes
 * the prize to Prefs before sending, and the note goes once an answer settles it. Paying is a
 * separate step: OnTournamentRewardClaimCallback raises the event and grants the prize, called by
 * the popup or by SettleNotedClaim. The joined state lives in the UserController's record, while
 * this class holds the callbacks, the claim flags and the player's last fetched standing.
 */
#include "ranking/tournament/TournamentController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/RewardController.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "ranking/tournament/TournamentPopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* LastShowTournamentPopupTimeKey = "LastShowTournamentPopupTime";
/// A claim unheard from: "baseId/groupId", the gold, and the booster's type and amount, bar-separated.
constexpr const char* UnheardClaimKey = "TournamentClaimUnheard";

// This text is stored in the note and compared later, so its format must stay stable:
// SettleNotedClaim reads a noted id that differs from the backend's as a counted claim and pays
// it.
std::string ClaimId(const TournamentDataDTO& tournament) {
    return tournament.tournamentBaseId + "/" + tournament.tournamentGroupId;
}
constexpr std::string_view ProPrefix = "p-";

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// LastLockedLevel itself is still locked: level 10 may not join, level 11 may.
bool TournamentController::IsUserAvailableToJoinTournament() const {
    return Player().GetUserLevel() > LastLockedLevel;
}

// Both ids are needed, so a half-filled record counts as not joined.
bool TournamentController::IsUserJoinedTournament() const {
    const TournamentDataDTO& data = Player().GetTournamentData();
    const bool isJoined = !data.tournamentBaseId.empty() && !data.tournamentGroupId.empty();
    if (!isJoined) _logController.Log(ZundLogLevels::Warning, "Not Joined Tournament Yet!");
    return isJoined;
}

// Only the base id is compared. A tournament with the same base id but another group counts as the
// stored one, and OnGetTournamentDataComplete then leaves the record as it is.
bool TournamentController::IsUserJoinedTournament(const TournamentDataDTO& newTournament) const {
    return IsUserJoinedTournament() && Player().GetTournamentData().tournamentBaseId == newTournament.tournamentBaseId;
}

bool TournamentController::IsUserInProTournament() const {
    if (DEBUG_SHOW_PRO_TOURNEY) return true;
    return IsUserJoinedTournament() && Player().GetTournamentData().tournamentBaseId.starts_with(ProPrefix);
}

// With an end at 1000 and a server time of 940 this gives 60; at 1010 it gives 0, which
// IsTournamentFinished relies on.
int TournamentController::GetRemainingTimestampToTournamentFinish() const {
    return std::max(0, Player().GetTournamentData().endTimestamp - ServerNow());
}

bool TournamentController::IsTournamentFinished() const {
    return IsUserJoinedTournament() && GetRemainingTimestampToTournamentFinish() == 0;
}

// The record is written before the event, so listeners that ask the controller already see the new
// tournament.
void TournamentController::JoinTournament(const TournamentDataDTO& tournamentData) {
    Player().SetTournamentData(tournamentData);
    OnTournamentJoin();
}

void TournamentController::LeaveTournament() {
    Player().SetDefaultTournamentData();
    OnTournamentLeave();
}

void TournamentController::GetTournamentData(TournamentDataCallback onGetTournamentData) {
    _onGetTournamentData = std::move(onGetTournamentData);
    Controllers().NetworkController->GetTournamentDataRequest(
        0, {this, &TournamentController::OnGetTournamentDataComplete});
}

// A failed answer changes neither the record, the standing nor the noted claim; it only reports
// failure with empty lists.
void TournamentController::OnGetTournamentDataComplete(const GetTournamentResponseDTO& answer) {
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnGetTournamentDataRequestFinished Code -> {} - IsJoined -> {} - IsFinished -> {}",
                                   static_cast<int>(answer.serverReturnCode), TrueFalse(answer.isJoinedToTournament),
                                   TrueFalse(answer.isTournamentFinished)));
    if (!answer.IsOk()) return _onGetTournamentData(false, false, {}, {});
    // Has to run before the record is replaced, since it compares the stored tournament with the
    // noted one. It may also leave that tournament, which is why isStored is worked out
    // afterwards.
    SettleNotedClaim(answer);

    const std::string userId = Player().GetUserId();
    // A player missing from the standings clears the old entry, and GetUserRank and GetUserStars
    // then fall back to 50 and 0.
    const auto own = std::ranges::find(answer.tournament, userId, &TournamentPlayerDTO::userId);
    _userTournamentData = own == answer.tournament.end() ? std::nullopt : std::optional(*own);

    const bool isStored = IsUserJoinedTournament(answer.tournamentData);
    // Only "not joined" together with "finished" falls through to the claim-only case below; the
    // other three combinations are reported as active.
    if (answer.isJoinedToTournament || !answer.isTournamentFinished) {
        if (!isStored) {
            // Joining comes first because OnJoinedNewTournament reads the base id from the stored
            // record.
            JoinTournament(answer.tournamentData);
            OnJoinedNewTournament();
        }
        return _onGetTournamentData(true, true, answer.tournament, answer.tournamentRewards);
    }
    // Over, and only the claim is left: a tournament the device did not know of is stored without counting it.
    if (!isStored) {
        JoinTournament(answer.tournamentData);
        Player().SetStarAmountDelta(0);
    }
    _onGetTournamentData(true, false, answer.tournament, answer.tournamentRewards);
}

// Runs only when an active tournament was not yet stored, so fetching the same one again neither
// counts another entry nor resets its stars.
void TournamentController::OnJoinedNewTournament() {
    UserController& user = Player();
    AnalyticsData data{{"rank", RankWithoutStanding}, {"stars", 0}, {"tier", user.GetTournamentLeagueRank()}};
    if (const std::string& baseId = user.GetTournamentData().tournamentBaseId; !baseId.empty()) {
        data.Set("tournamentID", baseId);
    }
    Controllers().AnalyticsController->UIInteraction(AnalyticsController::UIAction::start, "tournament", "tournament",
                                                     data);
    user.GetPlayerStats().tournamentsEntered += 1;
    user.SetTournamentStarAmount(0);
    user.SetStarAmountDelta(0);
}

// Sends without a note, so "not joined" in the answer is a plain failure here.
void TournamentController::ClaimTournamentReward(ClaimCallback onClaimTournamentReward) {
    SendClaim(std::move(onClaimTournamentReward), false);
}

void TournamentController::ClaimTournamentReward(const TournamentReward& prize, ClaimCallback onClaimTournamentReward) {
    bool isSentAgain = false;
    if (IsUserJoinedTournament()) {
        const std::string claimId = ClaimId(Player().GetTournamentData());
        const std::vector<std::string> noted = text::Split(Prefs::GetString(UnheardClaimKey), '|');
        // Read before the note is overwritten below. A note for this same tournament means that an
        // earlier claim was never settled by an answer, so "not joined" may now count as success.
        isSentAgain = Prefs::HasKey(UnheardClaimKey) && !noted.empty() && noted.front() == claimId;
        const int boosterType = prize.PowerUpReward ? static_cast<int>(prize.PowerUpReward->powerUpType) : 0;
        const int boosterAmount = prize.PowerUpReward ? prize.PowerUpReward->powerUpAmount : 0;
        // For tournament "p-7/12" with 500 gold and 3 boosters of type 2 the note is
        // "p-7/12|500|2|3"; without a booster it ends in "|0|0". SettleNotedClaim expects exactly
        // these four parts.
        Prefs::SetString(UnheardClaimKey,
                         fmt::format("{}|{}|{}|{}", claimId, prize.GoldRewardAmount, boosterType, boosterAmount));
        // Written out before the request leaves, so that the note is there if the app ends while
        // the claim is under way.
        Prefs::Flush();
    }
    SendClaim(std::move(onClaimTournamentReward), isSentAgain);
}

// Without a tournament the callback fails before any member is touched, so no claim is marked as
// under way.
void TournamentController::SendClaim(ClaimCallback onClaimTournamentReward, bool isUnheardClaimSentAgain) {
    if (!IsUserJoinedTournament()) return onClaimTournamentReward(false, 0);
    _onClaimTournamentReward = std::move(onClaimTournamentReward);
    _isClaimUnderWay = true;
    _isUnheardClaimSentAgain = isUnheardClaimSentAgain;
    Controllers().NetworkController->ClaimTournamentRewardRequest(
        {this, &TournamentController::OnClaimTournamentRewardComplete});
}

// The empty callback is enough, because the settling happens in OnGetTournamentDataComplete before
// the callback is called. Nothing is asked without a note or a token, or while a claim's own
// answer is still awaited.
void TournamentController::SettleUnheardClaim() {
    if (!Prefs::HasKey(UnheardClaimKey) || Player().Token.empty() || _isClaimUnderWay) return;
    GetTournamentData({this, [](bool, bool, const auto&, const auto&) {}});
}

// The backend enters a player in the next tournament only once the last one is claimed: a tournament other than the
// noted one means that the noted claim was counted.
void TournamentController::SettleNotedClaim(const GetTournamentResponseDTO& answer) {
    if (!Prefs::HasKey(UnheardClaimKey) || _isClaimUnderWay) return;
    const std::vector<std::string> parts = text::Split(Prefs::GetString(UnheardClaimKey), '|');
    // The note is removed before anything is paid, so a later answer cannot pay it a second time.
    Prefs::DeleteKey(UnheardClaimKey);
    Prefs::Flush();
    // A malformed note, or one for the tournament the backend still names, is dropped without
    // payment. With "p-7/12|500|2|3" noted and "p-8/4" answered, the code goes on to pay 500 gold
    // and 3 boosters of type 2.
    if (parts.size() != 4 || parts[0] == ClaimId(answer.tournamentData)) return;
    TournamentReward prize{.GoldRewardAmount = std::atoi(parts[1].c_str())};
    if (const int amount = std::atoi(parts[3].c_str()); amount > 0)
        prize.PowerUpReward = PowerUpDTO{static_cast<PowerUpTypes>(std::atoi(parts[2].c_str())), amount};
    // The tournament is left only if the device still holds the noted one; the record and star
    // delta of any other stay untouched.
    if (ClaimId(Player().GetTournamentData()) == parts[0]) {
        Player().SetStarAmountDelta(0);
        LeaveTournament();
    }
    Controllers().SupportLogController->Log(
        fmt::format("Tournament Reward Settled. Gold Reward: {}", prize.GoldRewardAmount), "TournamentController");
    OnTournamentRewardClaimCallback(prize);
}

void TournamentController::OnClaimTournamentRewardComplete(const ClaimTournamentRewardResponseDTO& answer) {
    _isClaimUnderWay = false;
    // "Not joined" to the claim of a tournament sent again after an unheard one: the backend took that first claim,
    // whose prize is owed. The same answer to a first claim pays nothing.
    const bool isUnheardClaimCounted =
        std::exchange(_isUnheardClaimSentAgain, false) && answer.serverReturnCode == ReturnCodes::NotJoinedTournament;
    // A code below OK keeps the note, so the claim can still be settled by a later fetch or sent
    // again.
    if (answer.serverReturnCode >= ReturnCodes::OK) Prefs::DeleteKey(UnheardClaimKey);
    _logController.Log(ZundLogLevels::Warning, fmt::format("OnClaimTournamentRewardRequestFinished Code -> {}",
                                                           static_cast<int>(answer.serverReturnCode)));
    Controllers().SupportLogController->Log(
        "Tournament Reward Claim Response. Return Code: " + ToString(answer.serverReturnCode), "TournamentController");
    // On failure the player stays in the tournament and can claim again.
    if (!answer.IsOk() && !isUnheardClaimCounted) return _onClaimTournamentReward(false, 0);
    Player().SetStarAmountDelta(0);
    // The record is cleared before the callback, so whatever the callback lays out already finds
    // the player in no tournament.
    LeaveTournament();
    _onClaimTournamentReward(true, answer.tokensAvailable);
}

TournamentReward TournamentController::ToReward(const TournamentRewardDTO& reward) {
    return {.ProPassAmount = reward.proPassAmount,
            .GoldRewardAmount = reward.goldRewardAmount,
            .PowerUpReward = reward.powerUpReward};
}

TournamentReward TournamentController::GetAppropriateTournamentRewardFromGivenTournamentRewards(
    int tournamentRank, const std::map<int, TournamentReward>& tournamentRewardsDict) {
    const auto found = tournamentRewardsDict.find(tournamentRank);
    return found == tournamentRewardsDict.end() ? TournamentReward{} : found->second;
}

int TournamentController::GetUserRank() const {
    return _userTournamentData ? _userTournamentData->rank : RankWithoutStanding;
}

int TournamentController::GetUserStars() const {
    return _userTournamentData ? _userTournamentData->starAmount : 0;
}

// The bar learns of opening, closing and claims only through the events raised by these callbacks,
// so each of them has to stay wired.
void TournamentController::ShowTournamentPopup() {
    TournamentPopupArgs args;
    args.OnClaimReward = {this, &TournamentController::OnTournamentRewardClaimCallback};
    args.OnPopupCloseWithClaimInfo = {this, [this] { OnTournamentPopupClose(); }};
    args.OnPopupOpen = {this, [this] { OnTournamentPopupOpen(); }};
    args.IsNewCanvas = false;
    Controllers().PopupController->ShowTournamentPopup(std::move(args));
}

// The event goes first, so the bar has been told the gold amount before the grant begins.
void TournamentController::OnTournamentRewardClaimCallback(const TournamentReward& tournamentReward) {
    OnTournamentRewardClaim(tournamentReward);
    Controllers().RewardController->ClaimTournamentReward(tournamentReward);
}

bool TournamentController::ShouldShowTournamentPopupAutomatic() const {
    if (Player().GetSessionCount() == 1) return false;
    return Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Prefs::GetInt(LastShowTournamentPopupTimeKey));
}

void TournamentController::ShowTournamentPopupAutomatic() {
    // The time is stored only here. Opening the popup from the bar goes straight to
    // ShowTournamentPopup and does not use up the day's automatic one.
    Prefs::SetInt(LastShowTournamentPopupTimeKey, ServerNow());
    ShowTournamentPopup();
}

}  // namespace tandix
