// Rankings and live events.

#include "player/network/EndpointCall.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/RewardRecords.h"

namespace tandix {

void NetworkController::GetAllLeaderboardsRequest(const std::string& countryCode,
                                                  const std::optional<std::string>& teamId,
                                                  Completion<GetAllLeaderboardsResponseDTO> onComplete) {
    Call(endpoints::GetAllLeaderboards, {.teamId = teamId, .countryCode = countryCode}, std::move(onComplete));
}

// Callers supply the star delta alone. No tally of deltas already sent is kept here, so the caller
// has to know which stars it has reported.
void NetworkController::GetTournamentDataRequest(int starAmountDelta, Completion<GetTournamentResponseDTO> onComplete) {
    // tournamentActive is fixed to true, so this method cannot ask with the flag off.
    Call(endpoints::GetTournamentData, {.tournamentActive = true, .starAmountDelta = starAmountDelta},
         std::move(onComplete));
}

// The empty braces make a request record with its default values. Nothing in the claim comes from
// the caller, not even which tournament is meant.
void NetworkController::ClaimTournamentRewardRequest(Completion<ClaimTournamentRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimTournamentReward, {}, std::move(onComplete));
}

void NetworkController::ClaimStickerRewardRequest(const std::string& eventId,
                                                  const std::vector<std::string>& stickerIds,
                                                  Completion<ClaimStickerRewardResponseDTO> onComplete) {
    // The ids are handed over as given: an empty list or a repeated id is not filtered out at this
    // point.
    Call(endpoints::ClaimStickerReward, {.eventId = eventId, .stickerIds = stickerIds}, std::move(onComplete));
}

// Carries three deltas in one request. They are all plain ints, so two swapped arguments would
// still compile; the field names below keep each one in its place. The two guild deltas are also
// parameters of GetActiveGuildEventRequest, so a caller using both must decide which call reports
// a given star.
void NetworkController::UpdateEventsProgressRequest(int starAmountDelta, int guildChestStarAmountDelta,
                                                    int guildTournamentStarAmountDelta,
                                                    Completion<UpdateEventsProgressResponseDTO> onComplete) {
    Call(endpoints::UpdateEventsProgress,
         {.starAmountDelta = starAmountDelta,
          .guildChestStarAmountDelta = guildChestStarAmountDelta,
          .guildTournamentStarAmountDelta = guildTournamentStarAmountDelta},
         std::move(onComplete));
}

void NetworkController::ClaimDailyRewardRequest(int dailyRewardClaimDayIndex,
                                                Completion<ClaimDailyRewardResponseDTO> onComplete) {
    // The day index is not shifted or range checked: 0 goes out as 0 and 6 as 6. The caller must
    // count days the way the endpoint does.
    Call(endpoints::ClaimDailyReward, {.dailyRewardClaimDayIndex = dailyRewardClaimDayIndex}, std::move(onComplete));
}

void NetworkController::ClaimWheelOfFortuneRequest(Completion<ClaimWheelOfFortuneResponseDTO> onComplete) {
    Call(endpoints::ClaimWheelOfFortune, {}, std::move(onComplete));
}

void NetworkController::GetBattlePassEventRequest(Completion<GetBattlePassEventResponseDTO> onComplete) {
    Call(endpoints::GetBattlePassEvent, {}, std::move(onComplete));
}

// Free and premium rewards have separate endpoints, records and answer types, so an index is
// meaningful only together with the method it is passed to. Index 4 here and index 4 in
// ClaimBattlePassPremiumRewardRequest make two different claims.
void NetworkController::ClaimBattlePassFreeRewardRequest(int battlePassClaimFreeRewardIndex,
                                                         Completion<ClaimBattlePassFreeRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimBattlePassFreeReward, {.battlePassClaimFreeRewardIndex = battlePassClaimFreeRewardIndex},
         std::move(onComplete));
}

void NetworkController::ClaimBattlePassPremiumRewardRequest(
    int battlePassClaimPremiumRewardIndex, Completion<ClaimBattlePassPremiumRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimBattlePassPremiumReward,
         {.battlePassClaimPremiumRewardIndex = battlePassClaimPremiumRewardIndex}, std::move(onComplete));
}

// Unlike the free and premium claims, this one takes no index.
void NetworkController::ClaimBattlePassBonusBankRewardRequest(
    Completion<ClaimBattlePassBonusBankRewardResponseDTO> onComplete) {
    Call(endpoints::ClaimBattlePassBonusBankReward, {}, std::move(onComplete));
}

// The request carries no purchase details from the caller, just the default record.
void NetworkController::InformBattlePassPurchaseRequest(Completion<InformBattlePassPurchaseResponseDTO> onComplete) {
    Call(endpoints::InformBattlePassPurchase, {}, std::move(onComplete));
}

void NetworkController::GetEndlessTreasureEventRequest(Completion<GetEndlessTreasureEventResponseDTO> onComplete) {
    Call(endpoints::GetEndlessTreasureEvent, {}, std::move(onComplete));
}

void NetworkController::ClaimEndlessTreasureRewardRequest(
    int endlessTreasureClaimRewardIndex, Completion<ClaimEndlessTreasureRewardResponseDTO> onComplete) {
    // The index is forwarded unchanged, so a negative or too large value is not stopped before
    // Call.
    Call(endpoints::ClaimEndlessTreasureReward, {.endlessTreasureClaimRewardIndex = endlessTreasureClaimRewardIndex},
         std::move(onComplete));
}

}  // namespace tandix
