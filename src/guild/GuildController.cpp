// Membership: finding, founding, joining, leaving and running a team.

#include "guild/GuildController.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "guild/popups/GuildPopupTemplates.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

namespace tandix {
namespace {

NetworkController& Network() {
    return *Controllers().NetworkController;
}

// In the key-value store while a founding or a join has left and its answer has not come. The backend may have
// carried it out all the same; the next sync tells, by the membership it brings.
constexpr const char* UnansweredFoundingKey = "GuildFoundingUnanswered";      // 1
constexpr const char* UnansweredJoinKey = "GuildJoinUnanswered";              // the team's id
constexpr const char* UnansweredFirstJoinKey = "GuildJoinUnansweredIsFirst";  // 1 when it is the player's first team

// Flushes only when there was something to delete, so it can be called freely on paths where a
// note may not exist.
void Forget(const char* key) {
    if (!Prefs::HasKey(key)) return;
    Prefs::DeleteKey(key);
    Prefs::Flush();
}

// The record of a successful answer, or none.
template <class Record>
const Record* IfOk(const Record& answer) {
    // Points into the answer itself, so a callback that wants to keep the record has to copy it.
    return answer.IsOk() ? &answer : nullptr;
}

}  // namespace

void GuildController::OnStart() {
    RegisterGuildPopups();
    Controllers().SyncController->OnCheatDetected.Add(this, &GuildController::OnCheatDetected);
    Controllers().SyncController->OnSyncSuccess.Add(this, &GuildController::OnSyncSuccess);
}

// A leader accepted one of the player's applications while the player was away, and the sync brought the membership:
// the join is the device's to finish, first-join reward included, whether or not the team page ever asks.
void GuildController::OnSyncSuccess() {
    // A copy, because JoinStep rewrites the guild data while the id is still in use.
    const std::string guildId = Player().GetGuildData().guildId;
    // JoinStep empties the list of applications, so the next sync finds no match and the join is
    // finished once only. It also deletes the notes, which leaves the call below nothing to settle
    // for this membership.
    if (!guildId.empty() && std::ranges::count(Player().GetAppliedGuilds(), guildId) > 0) JoinStep(guildId);
    SettleUnansweredMembership();
}

// A founding or a join whose answer never came is finished here, price and first-join reward included, when the
// backend's record holds the membership it asked for; otherwise it never happened.
void GuildController::SettleUnansweredMembership() {
    const std::string guildId = Player().GetGuildData().guildId;
    // While a request is still out, its note is left alone: the answer's own handler will deal
    // with it, and settling it here as well would finish the same membership twice.
    if (!_isFoundingUnderWay && Prefs::HasKey(UnansweredFoundingKey)) {
        Forget(UnansweredFoundingKey);
        // The note carries no team id. CreateGuild writes it only while the player has no team, so
        // a membership found here is taken to be the founded one. FoundingStep deletes the join's
        // notes too, and the block below is then skipped.
        if (!guildId.empty()) FoundingStep(guildId);
    }
    if (!_isJoinUnderWay && Prefs::HasKey(UnansweredJoinKey)) {
        // Unlike a founding, a join knows its team. With "42" noted, a sync that brings "42"
        // finishes the join; one that brings "7" or no team just drops the note.
        const bool isJoined = !guildId.empty() && Prefs::GetString(UnansweredJoinKey) == guildId;
        // Has to be read before the notes are deleted below.
        const bool isFirstJoin = Prefs::GetInt(UnansweredFirstJoinKey) == 1;
        Forget(UnansweredJoinKey);
        Forget(UnansweredFirstJoinKey);
        if (isJoined) JoinStep(guildId, isFirstJoin);
    }
}

// A player caught cheating loses the team.
void GuildController::OnCheatDetected() {
    // Goes through the ordinary request, so the local membership is cleared only once the backend
    // has answered OK.
    if (IsUserJoinedGuild()) LeaveGuild(Player().GetGuildData().guildId, {});
}

bool GuildController::IsGuildUnlocked() const {
    // The last locked level is itself still locked: if it were 20, teams would open at 21.
    return Player().GetUserLevel() > LastLockedLevel;
}

bool GuildController::IsUserJoinedGuild() const {
    // A non-empty id is the one mark of membership that this class goes by, so an empty id must
    // never be passed to StartMembership.
    return !Player().GetGuildData().guildId.empty();
}

void GuildController::GetSuggestedGuilds(GuildsCallback onComplete) {
    // The callback waits in a member rather than in the request, as in the other requests here; a
    // later call of the same kind puts its own in the place of one still waiting.
    _onGetSuggestedGuilds = std::move(onComplete);
    Network().GetSuggestedGuildsRequest(
        Player().GetCountryCode(),
        {this, [this](const GetGuildsResponseDTO& answer) {
             _logController.Log(ZundLogLevels::Warning, fmt::format("OnGetSuggestedGuildsRequestFinished Code -> {}",
                                                                    static_cast<int>(answer.serverReturnCode)));
             // A failure gives an empty list as well, so only the code tells it from a search that
             // found nothing.
             _onGetSuggestedGuilds(answer.serverReturnCode,
                                   answer.IsOk() ? answer.guilds : std::vector<GuildInfoDTO>{});
         }});
}

void GuildController::SearchGuilds(const std::string& searchPattern, GuildsCallback onComplete) {
    _onSearchGuilds = std::move(onComplete);
    const auto onAnswer = [this](const GetGuildsResponseDTO& answer) {
        _logController.Log(ZundLogLevels::Warning, fmt::format("SearchAppropriateGuilds Code -> {}",
                                                               static_cast<int>(answer.serverReturnCode)));
        _onSearchGuilds(answer.serverReturnCode, answer.IsOk() ? answer.guilds : std::vector<GuildInfoDTO>{});
    };
    Network().SearchAppropriateGuildsRequest(Player().GetCountryCode(), searchPattern, {this, onAnswer});
}

void GuildController::GetGuild(const std::string& guildId, RecordCallback<GuildInfoDTO> onComplete) {
    _onGetGuild = std::move(onComplete);
    Network().GetGuildRequest(guildId, {this, [this](const GuildInfoDTO& answer) {
                                            _logController.Log(ZundLogLevels::Warning,
                                                               fmt::format("OnGetGuildRequestFinished Code -> {}",
                                                                           static_cast<int>(answer.serverReturnCode)));
                                            // The record is null unless the answer is OK; the code
                                            // says why.
                                            _onGetGuild(answer.serverReturnCode, IfOk(answer));
                                        }});
}

void GuildController::CreateGuild(const std::string& guildName, const std::string& guildDescription,
                                  int minLevelRequirement, int badgeId, int status,
                                  RecordCallback<GuildInfoDTO> onComplete) {
    _onCreateGuild = std::move(onComplete);
    // With a team already held, a note would make the next sync take that team for a newly founded
    // one and charge for it. The note is flushed before the request leaves, so that it outlives
    // the app being closed in between.
    if (!IsUserJoinedGuild()) {
        Prefs::SetInt(UnansweredFoundingKey, 1);
        Prefs::Flush();
    }
    // Keeps a sync that ends in the meantime from settling the note before the answer is here.
    _isFoundingUnderWay = true;
    const auto onAnswer = [this](const GuildInfoDTO& answer) {
        // Cleared before anything else, since the sync asked for below may settle the note only
        // when no founding is under way.
        _isFoundingUnderWay = false;
        const ReturnCodes code = answer.serverReturnCode;
        _logController.Log(ZundLogLevels::Warning,
                           fmt::format("OnCreateGuildRequestFinished Code -> {}", static_cast<int>(code)));
        if (answer.IsOk()) {
            Forget(UnansweredFoundingKey);
            // The price is taken in here, not when the form is sent, so a refused founding costs
            // nothing.
            FoundingStep(answer.guildId);
        } else if (code == ReturnCodes::AlreadyJoinedGuild && Prefs::HasKey(UnansweredFoundingKey)) {
            // Perhaps by an earlier founding whose answer was lost: the sync tells.
            Controllers().SyncController->SyncNow();
        } else if (code >= ReturnCodes::OK) {
            // A refusal from the backend is final, so nothing is left to settle. A code below OK
            // proves nothing either way, and the note stays for the next sync.
            Forget(UnansweredFoundingKey);
        }
        // Called last, so that after a success the caller finds the membership in place and the
        // price paid.
        _onCreateGuild(code, IfOk(answer));
    };
    Network().CreateGuildRequest(guildName, guildDescription, Player().GetCountryCode(), minLevelRequirement, badgeId,
                                 status, {this, onAnswer});
}

void GuildController::JoinGuild(const std::string& guildId, RecordCallback<GuildInfoDTO> onComplete) {
    _onJoinGuild = std::move(onComplete);
    // A join sent again after a lost answer keeps what the first one would have been.
    if (!IsUserJoinedGuild() && Prefs::GetString(UnansweredJoinKey) != guildId) {
        Prefs::SetString(UnansweredJoinKey, guildId);
        // Settled now, while the record still tells: JoinStep marks the player as having joined a
        // team, and after that a first join can't be told from a later one.
        Prefs::SetInt(UnansweredFirstJoinKey, Player().GetIsJoinedAnyGuild() ? 0 : 1);
        Prefs::Flush();
    }
    _isJoinUnderWay = true;
    // The id is captured by value, since the caller's string may be gone by the time the answer
    // comes.
    const auto onAnswer = [this, guildId](const GuildInfoDTO& answer) {
        _isJoinUnderWay = false;
        const ReturnCodes code = answer.serverReturnCode;
        _logController.Log(ZundLogLevels::Warning,
                           fmt::format("OnJoinGuildRequestFinished Code -> {}", static_cast<int>(code)));
        // False when the player already had a team on sending, or when another path has started a
        // membership since and deleted the notes.
        const bool isNoted = Prefs::GetString(UnansweredJoinKey) == guildId;
        // Without a note the player's record decides. If a sync has finished a join in the
        // meantime, the record already says so and the reward is not paid again. Both values must
        // be read before the notes go.
        const bool isFirstJoin = isNoted ? Prefs::GetInt(UnansweredFirstJoinKey) == 1 : !Player().GetIsJoinedAnyGuild();
        // From OK upwards the backend has decided, for or against. Below it the outcome is
        // unknown, and the notes are kept for a repeated join or the next sync.
        if (code >= ReturnCodes::OK) {
            Forget(UnansweredJoinKey);
            Forget(UnansweredFirstJoinKey);
        }
        // An OK answer names the team itself. The other branch has to use the id that was asked
        // for, and runs only when no membership is held locally, so that a join already finished
        // is not finished twice.
        if (answer.IsOk()) {
            JoinStep(answer.guildId, isFirstJoin);
        } else if (code == ReturnCodes::AlreadyJoinedGuild && isNoted && !IsUserJoinedGuild()) {
            JoinStep(guildId, isFirstJoin);  // by the same join sent before, whose answer was lost
        }
        // After a join recovered from a lost answer, the caller still gets AlreadyJoinedGuild and
        // the answer's record only if it is OK; the membership itself is in place by then.
        _onJoinGuild(code, IfOk(answer));
    };
    Network().JoinGuildRequest(guildId, {this, onAnswer});
}

void GuildController::LeaveGuild(const std::string& guildId, GuildsCallback onComplete) {
    _onLeaveGuild = std::move(onComplete);
    const auto onAnswer = [this](const GetGuildsResponseDTO& answer) {
        _logController.Log(ZundLogLevels::Warning, fmt::format("OnLeaveGuildRequestFinished Code -> {}",
                                                               static_cast<int>(answer.serverReturnCode)));
        // Clears the local membership before the callback, so the caller already sees a player
        // without a team. After a failure nothing changes and the player stays a member here.
        if (answer.IsOk()) OnLeaveGuild();
        _onLeaveGuild(answer.serverReturnCode, answer.IsOk() ? answer.guilds : std::vector<GuildInfoDTO>{});
    };
    Network().LeaveGuildRequest(guildId, Player().GetCountryCode(), {this, onAnswer});
}

void GuildController::UpdateGuild(const std::string& guildId, const std::string& guildName,
                                  const std::string& guildDescription, int minLevelRequirement, int status,
                                  Callback<ReturnCodes> onComplete) {
    _onUpdateGuild = std::move(onComplete);
    const auto onAnswer = [this](const BaseResponseDTO& answer) {
        _logController.Log(
            fmt::format("OnUpdateGuildRequestFinished Code -> {}", static_cast<int>(answer.serverReturnCode)));
        // Listeners hear of the change before the caller does. The new values are not written to
        // the player's data here.
        if (answer.IsOk()) OnGuildUpdate();
        _onUpdateGuild(answer.serverReturnCode);
    };
    Network().UpdateGuildRequest(guildId, guildName, guildDescription, minLevelRequirement, status, {this, onAnswer});
}

void GuildController::PromoteGuildMember(const std::string& promoteUserId, const std::string& guildId,
                                         Callback<ReturnCodes> onComplete) {
    // Only the code comes back, and no local data changes: a caller that shows the members has to
    // bring its own list up to date. The same goes for demoting and kicking.
    _onPromoteGuildMember = std::move(onComplete);
    Network().PromoteGuildMemberRequest(
        promoteUserId, guildId, {this, [this](const BaseResponseDTO& answer) {
                                     _logController.Log(fmt::format("OnPromoteGuildMemberRequestFinished Code -> {}",
                                                                    static_cast<int>(answer.serverReturnCode)));
                                     _onPromoteGuildMember(answer.serverReturnCode);
                                 }});
}

void GuildController::DemoteGuildMember(const std::string& demoteUserId, const std::string& guildId,
                                        Callback<ReturnCodes> onComplete) {
    _onDemoteGuildMember = std::move(onComplete);
    Network().DemoteGuildMemberRequest(
        demoteUserId, guildId, {this, [this](const BaseResponseDTO& answer) {
                                    _logController.Log(fmt::format("OnDemoteGuildMemberRequestFinished Code -> {}",
                                                                   static_cast<int>(answer.serverReturnCode)));
                                    _onDemoteGuildMember(answer.serverReturnCode);
                                }});
}

void GuildController::KickGuildMember(const std::string& kickUserId, const std::string& guildId,
                                      Callback<ReturnCodes> onComplete) {
    _onKickGuildMember = std::move(onComplete);
    Network().KickGuildMemberRequest(kickUserId, guildId,
                                     {this, [this](const BaseResponseDTO& answer) {
                                          _logController.Log(fmt::format("OnKickGuildMemberRequestFinished Code -> {}",
                                                                         static_cast<int>(answer.serverReturnCode)));
                                          Controllers().AnalyticsController->Social("kicked_out");
                                          _onKickGuildMember(answer.serverReturnCode);
                                      }});
}

void GuildController::CheckAppliedGuilds(const std::vector<std::string>& appliedGuilds,
                                         RecordCallback<CheckAppliedGuildsResponseDTO> onComplete) {
    _onCheckAppliedGuilds = std::move(onComplete);
    const auto onAnswer = [this](const CheckAppliedGuildsResponseDTO& answer) {
        const ReturnCodes code = answer.serverReturnCode;
        _logController.Log(ZundLogLevels::Warning,
                           fmt::format("OnCheckAppliedGuildsRequestFinished Code -> {}", static_cast<int>(code)));
        // This code is a success in disguise, but only with an id: starting a membership with an
        // empty one would leave the player without a team.
        if (code == ReturnCodes::AlreadyJoinedGuild && !answer.guildId.empty()) {
            JoinStep(answer.guildId);  // an application was accepted meanwhile
            // Returns early, so the list of applications that JoinStep has just emptied is not
            // filled again. The caller gets no record and has to go by the code.
            return _onCheckAppliedGuilds(code, nullptr);
        }
        // The backend's list replaces the local one whole: with A and B stored and only B in the
        // answer, A is dropped. On other codes the stored list is left as it is.
        if (code == ReturnCodes::OK) Player().SetAppliedGuilds(answer.appliedGuilds);
        _onCheckAppliedGuilds(code, IfOk(answer));
    };
    Network().CheckAppliedGuildsResultsRequest(appliedGuilds, {this, onAnswer});
}

void GuildController::ApplyGuild(const std::string& guildId, RecordCallback<ApplyGuildResponseDTO> onComplete) {
    _onApplyGuild = std::move(onComplete);
    Network().ApplyGuildRequest(
        guildId, {this, [this](const ApplyGuildResponseDTO& answer) {
                      const ReturnCodes code = answer.serverReturnCode;
                      _logController.Log(ZundLogLevels::Warning,
                                         fmt::format("OnApplyGuildRequestFinished Code -> {}", static_cast<int>(code)));
                      // An application the backend already holds is noted as well, which mends a
                      // local list that has lost it. OnSyncSuccess finds an accepted application
                      // by this list, so a missing entry would leave the join unfinished there.
                      const bool isApplied = code == ReturnCodes::OK || code == ReturnCodes::AlreadyAppliedToGuild;
                      if (isApplied && !answer.guildId.empty()) Player().AddGuildToAppliedGuilds(answer.guildId);
                      _onApplyGuild(code, IfOk(answer));
                  }});
}

void GuildController::AcceptApplyGuild(const std::string& applyUserId, const std::string& guildId,
                                       RecordCallback<AcceptApplyGuildResponseDTO> onComplete) {
    // Runs on the accepting side and changes none of this player's data. The applicant's own
    // device finishes the join, in OnSyncSuccess or CheckAppliedGuilds.
    _onAcceptApplyGuild = std::move(onComplete);
    Network().AcceptApplyGuildRequest(
        applyUserId, guildId, {this, [this](const AcceptApplyGuildResponseDTO& answer) {
                                   _logController.Log(ZundLogLevels::Warning,
                                                      fmt::format("OnAcceptApplyGuildRequestFinished Code -> {}",
                                                                  static_cast<int>(answer.serverReturnCode)));
                                   _onAcceptApplyGuild(answer.serverReturnCode, IfOk(answer));
                               }});
}

void GuildController::RejectApplyGuild(const std::string& applyUserId, const std::string& guildId,
                                       RecordCallback<RejectApplyGuildResponseDTO> onComplete) {
    // Nothing is stored here either; the applicant's list is corrected when that device next
    // checks its applications.
    _onRejectApplyGuild = std::move(onComplete);
    Network().RejectApplyGuildRequest(
        applyUserId, guildId, {this, [this](const RejectApplyGuildResponseDTO& answer) {
                                   _logController.Log(ZundLogLevels::Warning,
                                                      fmt::format("OnRejectApplyGuildRequestFinished Code -> {}",
                                                                  static_cast<int>(answer.serverReturnCode)));
                                   _onRejectApplyGuild(answer.serverReturnCode, IfOk(answer));
                               }});
}

void GuildController::JoinStep(const std::string& guildId) {
    // For joins that left no note: the player's record, read before the join marks it, decides
    // whether this is the first.
    JoinStep(guildId, !Player().GetIsJoinedAnyGuild());
}

// Takes the caller's word for `isFirstJoin` and does not look at the record, because a join
// finished late must be paid by what was true when it was sent.
void GuildController::JoinStep(const std::string& guildId, bool isFirstJoin) {
    if (isFirstJoin) {
        // The two signals bracket the reward, so listeners can act just before and just after the
        // gold is added.
        OnFirstTimeGuildJoinStart();
        Player().AddGold(FirstJoinReward, "join_team");
        OnFirstTimeGuildJoinComplete();
    }
    // Set on each join and not undone by OnLeaveGuild, so leaving and joining again does not earn
    // the reward a second time.
    Player().SetIsJoinedAnyGuild(true);
    StartMembership(guildId);
    Controllers().AnalyticsController->Social("join_team");
}

// Founding a team earns no join reward and does not count as having joined one. The team exists now, so it is paid
// for; a balance that has shrunk since the form was sent is taken down to nothing rather than below.
void GuildController::FoundingStep(const std::string& guildId) {
    StartMembership(guildId);
    Controllers().AnalyticsController->Social("create_team");
    // At a price of 100, a balance of 250 pays 100, one of 60 pays 60, and one of -5 pays nothing.
    const int price = std::min(CreatePrice, std::max(Player().GetGold(), 0));
    Player().ConsumeGold(price, "create_team", "team", "create_team", "create_team");
}

void GuildController::StartMembership(const std::string& guildId) {
    // However the membership came about, all the notes go. One left behind would be settled by a
    // later sync, which could charge the price or pay the reward again.
    Forget(UnansweredFoundingKey);
    Forget(UnansweredJoinKey);
    Forget(UnansweredFirstJoinKey);
    UserController& user = Player();
    // Applications end with membership; if the new team stayed in the list, each sync would run
    // the join once more.
    user.ResetAppliedGuilds();
    user.SetGuildData({.guildId = guildId});
    // Stars counted towards an earlier team are not carried over into the new one.
    user.SetGuildChestStarAmountDelta(0);
    user.SetGuildTournamentStarAmountDelta(0);
    GetActiveGuildEvent({});
    // Raised once the player's data is complete, so listeners read the new team and not the old
    // state.
    OnGuildJoin();
}

// The local half of leaving, run only after an OK answer. It resets the star counts as
// StartMembership does, and also drops a pending call for help and the tournament data.
void GuildController::OnLeaveGuild() {
    UserController& user = Player();
    user.SetIsWaitingHelp(false);
    user.SetDefaultGuildData();
    user.SetDefaultGuildTournamentData();
    user.SetGuildChestStarAmountDelta(0);
    user.SetGuildTournamentStarAmountDelta(0);
    // Comes after the resets, so listeners find the team's data already cleared.
    OnGuildLeave();
    Controllers().AnalyticsController->Social("leave_team");
}

}  // namespace tandix
