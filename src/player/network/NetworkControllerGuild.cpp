// Guilds, their events, and help between team mates.

#include "player/network/EndpointCall.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/HelpRecords.h"

namespace tandix {

// Shares its answer type with SearchAppropriateGuildsRequest and LeaveGuildRequest, so one piece
// of caller code can show the guild list from any of the three.
void NetworkController::GetSuggestedGuildsRequest(const std::string& countryCode,
                                                  Completion<GetGuildsResponseDTO> onComplete) {
    Call(endpoints::GetSuggestedGuilds, {.countryCode = countryCode}, std::move(onComplete));
}

// Both strings have the same type, so swapping country and pattern compiles. An empty pattern is
// not treated specially: it goes to the search endpoint and does not fall back to the suggested
// guilds.
void NetworkController::SearchAppropriateGuildsRequest(const std::string& countryCode,
                                                       const std::string& searchGuildPattern,
                                                       Completion<GetGuildsResponseDTO> onComplete) {
    Call(endpoints::SearchAppropriateGuilds, {.countryCode = countryCode, .searchGuildPattern = searchGuildPattern},
         std::move(onComplete));
}

// GetGuildRequest, CreateGuildRequest and JoinGuildRequest all complete with GuildInfoDTO, so the
// caller can handle a guild it opened, made or joined in the same way.
void NetworkController::GetGuildRequest(const std::string& guildId, Completion<GuildInfoDTO> onComplete) {
    Call(endpoints::GetGuild, {.guildId = guildId}, std::move(onComplete));
}

// The last three settings are consecutive ints, so an argument in the wrong place compiles
// silently. For example, passing 20, 3, 1 means minLevelRequirement 20, badgeId 3 and status 1.
// Nothing is checked or trimmed before the record is filled, neither the texts nor the numbers.
void NetworkController::CreateGuildRequest(const std::string& guildName, const std::string& guildDescription,
                                           const std::string& countryCode, int minLevelRequirement, int badgeId,
                                           int status, Completion<GuildInfoDTO> onComplete) {
    Call(endpoints::CreateGuild,
         {.guildName = guildName,
          .guildDescription = guildDescription,
          .countryCode = countryCode,
          .minLevelRequirement = minLevelRequirement,
          .badgeId = badgeId,
          .status = status},
         std::move(onComplete));
}

void NetworkController::JoinGuildRequest(const std::string& guildId, Completion<GuildInfoDTO> onComplete) {
    Call(endpoints::JoinGuild, {.guildId = guildId}, std::move(onComplete));
}

// Leaving completes with a list of guilds rather than a plain result, which is why the country
// code is needed beside the guild id. The answer has the same type as that of
// GetSuggestedGuildsRequest.
void NetworkController::LeaveGuildRequest(const std::string& guildId, const std::string& countryCode,
                                          Completion<GetGuildsResponseDTO> onComplete) {
    Call(endpoints::LeaveGuild, {.guildId = guildId, .countryCode = countryCode}, std::move(onComplete));
}

// Takes the guild id first and, unlike CreateGuildRequest, has no country code or badge, so those
// two cannot be changed through this call. The other settings are all sent together: a caller
// changing one of them must pass the present values of the rest.
void NetworkController::UpdateGuildRequest(const std::string& guildId, const std::string& guildName,
                                           const std::string& guildDescription, int minLevelRequirement, int status,
                                           Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::UpdateGuild,
         {.guildId = guildId,
          .guildName = guildName,
          .guildDescription = guildDescription,
          .minLevelRequirement = minLevelRequirement,
          .status = status},
         std::move(onComplete));
}

// The user comes before the guild here, while LeaveGuildRequest and UpdateGuildRequest start with
// the guild. Both are strings, so a swapped pair would compile. The same order holds for demoting,
// kicking, accepting and rejecting.
void NetworkController::PromoteGuildMemberRequest(const std::string& promoteUserId, const std::string& guildId,
                                                  Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::PromoteGuildMember, {.promoteUserId = promoteUserId, .guildId = guildId}, std::move(onComplete));
}

// The request names no rank to move to, just the member and the guild. BaseResponseDTO brings back
// no updated guild type, so a caller that shows the member list has to refresh it by other means,
// such as GetGuildRequest.
void NetworkController::DemoteGuildMemberRequest(const std::string& demoteUserId, const std::string& guildId,
                                                 Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::DemoteGuildMember, {.demoteUserId = demoteUserId, .guildId = guildId}, std::move(onComplete));
}

// Uses its own field, kickUserId, so this record cannot be exchanged for the promote or demote one
// although all three hold a user and a guild.
void NetworkController::KickGuildMemberRequest(const std::string& kickUserId, const std::string& guildId,
                                               Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::KickGuildMember, {.kickUserId = kickUserId, .guildId = guildId}, std::move(onComplete));
}

// The caller supplies the guild ids to ask about; no list of past applications is kept here. An
// empty list is forwarded like any other.
void NetworkController::CheckAppliedGuildsResultsRequest(const std::vector<std::string>& appliedGuilds,
                                                         Completion<CheckAppliedGuildsResponseDTO> onComplete) {
    Call(endpoints::CheckAppliedGuildsResults, {.appliedGuilds = appliedGuilds}, std::move(onComplete));
}

// Applying and joining are separate endpoints with different answers: JoinGuildRequest completes
// with the guild's info, this one with ApplyGuildResponseDTO. A caller must not treat the end of
// this call as having received a guild.
void NetworkController::ApplyGuildRequest(const std::string& guildId, Completion<ApplyGuildResponseDTO> onComplete) {
    Call(endpoints::ApplyGuild, {.guildId = guildId}, std::move(onComplete));
}

// Accepting and rejecting take the same two arguments but have separate answer types, so a
// completion written for one does not fit the other by type.
void NetworkController::AcceptApplyGuildRequest(const std::string& applyUserId, const std::string& guildId,
                                                Completion<AcceptApplyGuildResponseDTO> onComplete) {
    Call(endpoints::AcceptApplyGuild, {.applyUserId = applyUserId, .guildId = guildId}, std::move(onComplete));
}

void NetworkController::RejectApplyGuildRequest(const std::string& applyUserId, const std::string& guildId,
                                                Completion<RejectApplyGuildResponseDTO> onComplete) {
    Call(endpoints::RejectApplyGuild, {.applyUserId = applyUserId, .guildId = guildId}, std::move(onComplete));
}

// Reading the guild event also carries star deltas, so this is more than a plain fetch. The method
// does not remember what it sent: if 5 stars were passed and the call is repeated with 5, the
// second request says 5 again. Pass 0 for a part that has nothing to report.
void NetworkController::GetActiveGuildEventRequest(int guildChestStarAmountDelta, int guildTournamentStarAmountDelta,
                                                   Completion<GetActiveGuildEventResponseDTO> onComplete) {
    Call(endpoints::GetActiveGuildEvent,
         {.guildChestStarAmountDelta = guildChestStarAmountDelta,
          .guildTournamentStarAmountDelta = guildTournamentStarAmountDelta},
         std::move(onComplete));
}

// The star chest and the guild tournament are claimed apart, each through its own endpoint and
// answer type. Neither claim lets the caller choose a reward.
void NetworkController::ClaimGuildStarChestRewardRequest(Completion<ClaimGuildStarChestResponseDTO> onComplete) {
    Call(endpoints::ClaimGuildStarChestReward, {}, std::move(onComplete));
}

void NetworkController::ClaimGuildTournamentRewardRequest(Completion<ClaimGuildTournamentResponseDTO> onComplete) {
    Call(endpoints::ClaimGuildTournamentReward, {}, std::move(onComplete));
}

void NetworkController::RequestGuildHelpRequest(Completion<RequestGuildHelpResponseDTO> onComplete) {
    Call(endpoints::RequestGuildHelp, {}, std::move(onComplete));
}

// requestUserId is the member who asked, not the one who sends. remainingHelpCount is passed on
// without being lowered or checked: a value of 3 leaves as 3, so any counting has to be done by
// the caller.
void NetworkController::SendGuildHelpRequest(const std::string& requestUserId, int remainingHelpCount,
                                             Completion<SendGuildHelpResponseDTO> onComplete) {
    Call(endpoints::SendGuildHelp, {.requestUserId = requestUserId, .remainingHelpCount = remainingHelpCount},
         std::move(onComplete));
}

void NetworkController::GetWaitingHelpsRequest(Completion<GetWaitingHelpsResponseDTO> onComplete) {
    Call(endpoints::GetWaitingHelps, {}, std::move(onComplete));
}

// Clears by id, not everything at once: the caller picks the ids, and an empty list is not widened
// to mean all helps. The ids must belong to the ordinary helps, as saga helps have their own
// clearing call.
void NetworkController::ClearWaitingHelpsRequest(const std::vector<std::string>& clearHelpIds,
                                                 Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::ClearWaitingHelps, {.clearHelpIds = clearHelpIds}, std::move(onComplete));
}

// The saga helps mirror the ordinary ones with separate endpoints for asking, sending, listing and
// clearing. Keep the two families apart when changing either.
void NetworkController::RequestGuildSagaHelpRequest(Completion<RequestGuildSagaHelpResponseDTO> onComplete) {
    Call(endpoints::RequestGuildSagaHelp, {}, std::move(onComplete));
}

// Has the same parameters as SendGuildHelpRequest, so calling the wrong one still compiles if the
// completion fits; the endpoint and the answer type are what tell them apart.
void NetworkController::SendGuildSagaMapHelpRequest(const std::string& requestUserId, int remainingHelpCount,
                                                    Completion<SendGuildSagaHelpResponseDTO> onComplete) {
    Call(endpoints::SendGuildSagaMapHelp, {.requestUserId = requestUserId, .remainingHelpCount = remainingHelpCount},
         std::move(onComplete));
}

void NetworkController::GetWaitingSagaHelpsRequest(Completion<GetWaitingSagaHelpsResponseDTO> onComplete) {
    Call(endpoints::GetWaitingSagaHelps, {}, std::move(onComplete));
}

// Takes ids of the saga list. The parameters and the completion type equal those of
// ClearWaitingHelpsRequest, so the compiler will not notice when the two calls are mixed up.
void NetworkController::ClearWaitingSagaHelpsRequest(const std::vector<std::string>& clearHelpIds,
                                                     Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::ClearWaitingSagaHelps, {.clearHelpIds = clearHelpIds}, std::move(onComplete));
}

void NetworkController::ClaimWaitingGoldHelpRequest(Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::ClaimWaitingGoldHelp, {}, std::move(onComplete));
}

// Here the id names the sender of the help, the opposite side from requestUserId in the sending
// calls.
void NetworkController::ClaimGuildBattlePassHelpRequest(const std::string& sendUserId,
                                                        Completion<ClaimGuildBattlePassHelpResponseDTO> onComplete) {
    Call(endpoints::ClaimGuildBattlePassHelp, {.sendUserId = sendUserId}, std::move(onComplete));
}

}  // namespace tandix
