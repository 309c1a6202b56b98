#include "guild/tournament/GuildTournamentController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/RewardController.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

int Now() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

const GuildTournamentDataDTO& Stored() {
    return Controllers().UserController->GetGuildTournamentData();
}

}  // namespace

bool GuildTournamentController::IsUserJoinedGuildTournament() const {
    return !Stored().tournamentBaseId.empty() && !Stored().tournamentGroupId.empty();
}

bool GuildTournamentController::IsUserJoinedGuildTournament(const GuildTournamentDataDTO& newTournament) const {
    return IsUserJoinedGuildTournament() && Stored().tournamentBaseId == newTournament.tournamentBaseId;
}

bool GuildTournamentController::IsGuildTournamentAvailable() const {
    return Controllers().UserController->GetGuildTournamentEndTimestamp() - Now() > 0;
}

bool GuildTournamentController::IsGuildTournamentExpired() const {
    return !IsUserJoinedGuildTournament() || std::int64_t{Now()} - Stored().endTimestamp >= ExpirySeconds;
}

int GuildTournamentController::GetRemainingTimestampToGuildTournamentFinish() const {
    return IsUserJoinedGuildTournament() ? std::max(0, Stored().endTimestamp - Now()) : 0;
}

bool GuildTournamentController::IsGuildTournamentFinished() {
    if (!IsUserJoinedGuildTournament()) return false;
    if (GetRemainingTimestampToGuildTournamentFinish() > 0) {
        _isGuildTournamentFinishActionInvoked = false;
        return false;
    }
    if (!std::exchange(_isGuildTournamentFinishActionInvoked, true)) OnGuildTournamentFinish();
    return true;
}

GuildTournamentReward GuildTournamentController::GetAppropriateGuildTournamentRewardFromGivenGuildTournamentRewards(
    int guildTournamentRank, const std::map<int, GuildTournamentReward>& guildTournamentRewards) {
    const auto found = guildTournamentRewards.find(guildTournamentRank);
    return found == guildTournamentRewards.end() ? GuildTournamentReward{} : found->second;
}

GuildTournamentReward GuildTournamentController::MemberShareOf(const GuildTournamentReward& teamPrize) {
    return {.GoldRewardAmount = teamPrize.GoldRewardAmount / MemberShareDivisor};
}

void GuildTournamentController::JoinGuildTournament(const GuildTournamentDataDTO& guildTournamentData) {
    Controllers().UserController->SetGuildTournamentData(guildTournamentData);
    OnGuildTournamentJoin();
}

void GuildTournamentController::LeaveGuildTournament() {
    Controllers().UserController->SetDefaultGuildTournamentData();
    OnGuildTournamentLeave();
}

void GuildTournamentController::ClaimGuildTournamentReward(const GuildTournamentReward& reward,
                                                           Callback<ReturnCodes> onClaimGuildTournamentReward) {
    if (!Controllers().GuildController->IsUserJoinedGuild()) {
        return onClaimGuildTournamentReward(ReturnCodes::NotJoinedGuild);
    }
    _onClaimGuildTournamentReward = std::move(onClaimGuildTournamentReward);
    // The backend records the claim and the device pays the prize. The claim is noted before it leaves, and the note
    // goes in the save that pays it, so "already claimed" for a noted tournament is this player's own claim, whose
    // answer a killed game never heard: it is paid then, once.
    // The note holds the prize too: once the backend has the claim, the tournament is gone from its answers.
    const std::string claim = fmt::format("{}|{}", ClaimId(), reward.GoldRewardAmount);
    _wasClaimUnanswered = Prefs::GetString(UnansweredClaimKey) == claim;
    Prefs::SetString(UnansweredClaimKey, claim);
    Prefs::Flush();
    SendClaim(reward);
}

void GuildTournamentController::SettleUnansweredClaim() {
    const std::string note = Prefs::GetString(UnansweredClaimKey);
    if (_isClaimUnderWay || note.empty() || Controllers().UserController->Token.empty()) return;
    const std::size_t bar = note.rfind('|');
    if (bar == std::string::npos || note.substr(0, bar) == ClaimId()) return;  // still offered: claimed by touch
    _wasClaimUnanswered = true;
    _onClaimGuildTournamentReward = {Unowned, [](ReturnCodes) {}};
    SendClaim({.GoldRewardAmount = std::atoi(note.c_str() + bar + 1)});
}

std::string GuildTournamentController::ClaimId() {
    const GuildTournamentDataDTO& joined = Controllers().UserController->GetGuildTournamentData();
    return joined.tournamentBaseId + "/" + joined.tournamentGroupId;
}

void GuildTournamentController::SendClaim(const GuildTournamentReward& reward) {
    _isClaimUnderWay = true;
    Controllers().NetworkController->ClaimGuildTournamentRewardRequest(
        {this, [this, reward](const ClaimGuildTournamentResponseDTO& answer) { OnClaimComplete(answer, reward); }});
}

void GuildTournamentController::OnClaimComplete(const ClaimGuildTournamentResponseDTO& answer,
                                                const GuildTournamentReward& reward) {
    _isClaimUnderWay = false;
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimGuildTournamentRewardComplete Code -> {}", static_cast<int>(code)));
    Controllers().SupportLogController->Log("Guild Tournament Reward Claim Response. Return Code: " + ToString(code),
                                            "GuildTournamentController");
    if (code != ReturnCodes::OK && code != ReturnCodes::AlreadyClaimedGuildTournamentReward) {
        // A claim the backend refused outright holds nothing unpaid; one lost on the way may.
        const bool mayHaveArrived = code == ReturnCodes::InternalServerError || code == ReturnCodes::InvalidHash;
        if (!mayHaveArrived) Prefs::DeleteKey(UnansweredClaimKey);
        return _onClaimGuildTournamentReward(code);
    }
    Controllers().UserController->SetGuildTournamentStarAmountDelta(0);
    LeaveGuildTournament();
    if (code == ReturnCodes::OK || _wasClaimUnanswered) {
        // The bar freezes the gold counter on the event, so it comes before the grant.
        OnGuildTournamentRewardClaim(reward);
        Controllers().RewardController->ClaimGuildTournamentReward(reward);
    }
    Prefs::DeleteKey(UnansweredClaimKey);
    Controllers().UserController->SaveNow();  // the prize and the tournament left, with the note gone
    Controllers().GuildController->RequestActiveGuildEventIfNecessary();
    _onClaimGuildTournamentReward(code);
}

void GuildTournamentController::ShowGuildTournamentPopup() {
    // The prize of a claim answered 0 is granted by OnClaimComplete, not through the popup, so that it is also
    // granted when the popup closed before the answer came.
    GuildTournamentPopupArgs args;
    args.OnPopupOpen = {this, [this] { OnGuildTournamentPopupOpen(); }};
    args.OnPopupClose = {this, [this] { OnGuildTournamentPopupClose(); }};
    Popups().ShowGuildTournamentPopup(std::move(args));
}

void GuildTournamentController::ShowGuildJoinTournamentPopup() {
    GuildJoinStarTournamentPopupArgs args;
    args.OnJoinGuild = {this, [this] { OnGuildJoinTournamentJoinButtonClick(); }};
    args.OnPopupOpen = {this, [this] { OnGuildJoinTournamentPopupOpen(); }};
    args.OnPopupClose = {this, [this] { OnGuildJoinTournamentPopupClose(); }};
    Popups().ShowGuildJoinStarTournamentPopup(std::move(args));
}

}  // namespace tandix
