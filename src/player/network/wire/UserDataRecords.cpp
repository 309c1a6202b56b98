/*
 * Lists the wire fields of the player record: two update requests that send it and the server
 * answer that returns it. The requests share three helpers, for the leading, state and list
 * fields, and each Fields method calls them in a fixed order with its own fields in between. Many
 * request members are changes whose names end in Delta, while the answer holds the plain values.
 * Keys are written out by hand, so a new member has to be added here to travel at all.
 */
#include "player/network/wire/UserDataRecords.h"

namespace tandix {

void UpdateUserDataNewPlayerRequestDTO::Fields(json::Fields& f) {
    LeadingFields(f);
    // These two ids stay outside LeadingFields because the two requests visit them in opposite
    // order: appleId comes first here and second in the other request.
    f("appleId", appleId)("googlePlayGamesId", googlePlayGamesId);
    StateFields(f);
    ListFields(f);
    // Both requests end with these two fields. The server answer below does not list them, so it
    // gives back no value to compare with what was sent.
    f("profileSticker", profileSticker)("playerStats", playerStats);
}

// Sends all that the new player request sends, plus event progress, the event item inventory,
// month challenges and trophies. Fields common to both belong in a helper; fields for existing
// players belong here.
void UpdateUserDataRequestDTO::Fields(json::Fields& f) {
    LeadingFields(f);
    f("googlePlayGamesId", googlePlayGamesId)("appleId", appleId);
    StateFields(f);
    // The event progress records go between the state and the list fields, which is why those are
    // two helpers and not one. They are sent whole, not as changes.
    f("seasonalEventProgress", seasonalEventProgress)("streakEventProgress", streakEventProgress);
    f("itemCollectEventProgress", itemCollectEventProgress)("sagaMapEventProgress", sagaMapEventProgress);
    f("cycleEventProgress", cycleEventProgress);
    ListFields(f);
    // These lists have no Delta in their names and are absent from the new player request, so they
    // stay out of ListFields.
    f("eventItemInventory", eventItemInventory)("monthChallengeRecords", monthChallengeRecords);
    f("trophyRecords", trophyRecords);
    f("profileSticker", profileSticker)("playerStats", playerStats);
}

// Starts with the envelope. Both requests reach BaseRequestDTO::Fields only through this helper,
// so it has to stay the first call and must not be repeated by the callers.
void UpdateUserDataNewPlayerRequestDTO::LeadingFields(json::Fields& f) {
    BaseRequestDTO::Fields(f);
    f("isDevelopment", isDevelopment)("deviceUniqueId", deviceUniqueId)("facebookId", facebookId);
    f("gameCenterId", gameCenterId);
}

// Mixes absolute values with changes, so check the name before filling a member. Gold is sent only
// as a change: going from 500 to 450 gives a goldDelta of -50.
void UpdateUserDataNewPlayerRequestDTO::StateFields(json::Fields& f) {
    f("adId", adId)("adjustAdId", adjustAdId)("nickname", nickname)("countryCode", countryCode)("country", country);
    f("trackerType", trackerType)("platform", platform)("osVersion", osVersion);
    f("applicationVersion", applicationVersion)("firstOpenVersion", firstOpenVersion);
    f("lastFyberOfferWallTransactionId", lastFyberOfferWallTransactionId)("sessionCountDelta", sessionCountDelta);
    // skipIts is sent both as a value and as a change, as is adBlockTimeRemaining on the next
    // line. The two members have to describe the same step, or the request contradicts itself.
    f("highScoreDelta", highScoreDelta)("goldDelta", goldDelta)("skipIts", skipIts)("skipItsDelta", skipItsDelta);
    f("adBlockTimeRemaining", adBlockTimeRemaining)("adBlockTimeRemainingDelta", adBlockTimeRemainingDelta);
    f("lastLevelLostCountDelta", lastLevelLostCountDelta)("registerDay", registerDay);
    // Timestamps can be changes too. Moving the full-life time from 1000 to 1600 is sent as 600,
    // while registerDay and lastRetentionSendDay are sent as they are.
    f("lastRetentionSendDay", lastRetentionSendDay)("fullLifeTimestampDelta", fullLifeTimestampDelta);
    f("infiniteLifeTimestampDelta", infiniteLifeTimestampDelta);
    f("lastPurchaseTimestampDelta", lastPurchaseTimestampDelta);
    f("purchasedTotalGoldCountDelta", purchasedTotalGoldCountDelta);
    f("inAppOfferEndTimestampDelta", inAppOfferEndTimestampDelta);
    f("rewardedVideoRemainingLimitCheckDayDelta", rewardedVideoRemainingLimitCheckDayDelta);
    f("rewardedVideoRemainingLimitDelta", rewardedVideoRemainingLimitDelta);
    f("rewardedReviveLastWatchDayDelta", rewardedReviveLastWatchDayDelta);
    // The tiers differ in kind: difficultyTierDelta is a change, but helperTier is a value.
    f("difficultyTierDelta", difficultyTierDelta)("helperTier", helperTier);
    f("crownRushTierDelta", crownRushTierDelta)("pairMatchPackLevelProgressDelta", pairMatchPackLevelProgressDelta);
    f("piggyBankUpgradeTierDelta", piggyBankUpgradeTierDelta);
    f("piggyBankCollectedGoldCountDelta", piggyBankCollectedGoldCountDelta)("isSignupEventSent", isSignupEventSent);
    f("isGDPRAccepted", isGDPRAccepted)("isSurveyCompleted", isSurveyCompleted)("isGameRated", isGameRated);
    f("isAdsRemoved", isAdsRemoved)("isAdsRemovedSubscription", isAdsRemovedSubscription);
    f("isBeginnerBundlePurchased", isBeginnerBundlePurchased)("isPayer", isPayer)("isWaitingHelp", isWaitingHelp);
    f("isJoinedAnyGuild", isJoinedAnyGuild)("isAutomaticPiggyBankShowAvailable", isAutomaticPiggyBankShowAvailable);
    f("googleAdId", googleAdId)("idfv", idfv)("googleAppSetId", googleAppSetId)("idfa", idfa);
    f("silhouetteSkinType", silhouetteSkinType)("equippedSkinType", equippedSkinType);
    f("lastEarnedPairMatchPack", lastEarnedPairMatchPack)("subscriptionType", subscriptionType);
    f("currentInAppOfferType", currentInAppOfferType);
    f("lastPurchasedIncrementalOfferType", lastPurchasedIncrementalOfferType)("reachLevelQuest", reachLevelQuest);
    f("collectStarQuest", collectStarQuest);
}

// Sends list changes, except lifeInventory, which has no Delta in its name. When ApplyDelta merges
// such a list, a set item that is already present is not added twice, and a booster amount stops
// at 0: 3 with a change of -5 becomes 0.
void UpdateUserDataNewPlayerRequestDTO::ListFields(json::Fields& f) {
    f("levelsDelta", levelsDelta)("appliedGuildsDelta", appliedGuildsDelta)("powerUpsDelta", powerUpsDelta);
    f("powerUpUsagesDelta", powerUpUsagesDelta)("lifeInventory", lifeInventory);
    f("pairMatchPackInventoryDelta", pairMatchPackInventoryDelta);
    f("purchasedProductTypesDelta", purchasedProductTypesDelta);
    f("purchasedInAppOfferTypesDelta", purchasedInAppOfferTypesDelta);
    // The server answer has no purchasedSpecialOfferTypes, so unlike the other purchase lists this
    // one cannot be checked against what comes back.
    f("purchasedSpecialOfferTypesDelta", purchasedSpecialOfferTypesDelta);
    f("purchasedIncrementalOfferTypesDelta", purchasedIncrementalOfferTypesDelta);
}

// Visits the full record as the server holds it. Counters appear here without Delta, so gold is a
// balance where the requests send goldDelta. Several members have no counterpart in the requests,
// such as the guild, tournament and battle pass data; the client receives those but does not send
// them with an update.
void UserDataServerResponseDTO::Fields(json::Fields& f) {
    BaseResponseDTO::Fields(f);
    f("deviceUniqueId", deviceUniqueId)("facebookId", facebookId)("gameCenterId", gameCenterId)("appleId", appleId);
    f("googlePlayGamesId", googlePlayGamesId)("nickname", nickname)("countryCode", countryCode)("country", country);
    f("trackerType", trackerType)("firstOpenVersion", firstOpenVersion);
    f("lastClaimedGuildStarChestId", lastClaimedGuildStarChestId);
    f("lastFyberOfferWallTransactionId", lastFyberOfferWallTransactionId)("sessionCount", sessionCount);
    // Level and high score come as separate totals. The requests have no currentLevel field, just
    // levelsDelta and highScoreDelta.
    f("currentLevel", currentLevel)("highScore", highScore)("gold", gold)("skipIts", skipIts);
    f("adBlockTimeRemaining", adBlockTimeRemaining)("lastLevelLostCount", lastLevelLostCount);
    f("registerDay", registerDay)("lastRetentionSendDay", lastRetentionSendDay);
    f("fullLifeTimestamp", fullLifeTimestamp)("infiniteLifeTimestamp", infiniteLifeTimestamp);
    f("lastPurchaseTimestamp", lastPurchaseTimestamp)("purchasedTotalGoldCount", purchasedTotalGoldCount);
    f("freeGoldNextClaimTimestamp", freeGoldNextClaimTimestamp);
    f("guildHelpNextRequestTimestamp", guildHelpNextRequestTimestamp);
    f("guildSendHelpNextResetTimestamp", guildSendHelpNextResetTimestamp)("guildSendHelpCount", guildSendHelpCount);
    f("guildStarChestEndTimestamp", guildStarChestEndTimestamp);
    f("guildTournamentEndTimestamp", guildTournamentEndTimestamp);
    f("subscriptionEndTimestamp", subscriptionEndTimestamp);
    f("subscriptionRewardsClaimTimestamp", subscriptionRewardsClaimTimestamp);
    f("inAppOfferEndTimestamp", inAppOfferEndTimestamp);
    f("rewardedVideoRemainingLimitCheckDay", rewardedVideoRemainingLimitCheckDay);
    f("rewardedVideoRemainingLimit", rewardedVideoRemainingLimit);
    f("rewardedReviveLastWatchDay", rewardedReviveLastWatchDay)("difficultyTier", difficultyTier);
    f("helperTier", helperTier)("pairMatchPackLevelProgress", pairMatchPackLevelProgress);
    f("piggyBankCollectedGoldCount", piggyBankCollectedGoldCount)("waitingGoldHelp", waitingGoldHelp);
    // Token balance and unminted stickers come from the server alone; neither update request lists
    // them.
    f("tokensAvailable", tokensAvailable)("unmintedStickers", unmintedStickers);
    f("isSignupEventSent", isSignupEventSent)("isGDPRAccepted", isGDPRAccepted);
    f("isSurveyCompleted", isSurveyCompleted)("isGameRated", isGameRated)("isAdsRemoved", isAdsRemoved);
    f("isAdsRemovedSubscription", isAdsRemovedSubscription)("isBeginnerBundlePurchased", isBeginnerBundlePurchased);
    f("isPayer", isPayer)("isWaitingHelp", isWaitingHelp)("isJoinedAnyGuild", isJoinedAnyGuild);
    f("isAutomaticPiggyBankShowAvailable", isAutomaticPiggyBankShowAvailable)("crownRushTier", crownRushTier);
    f("piggyBankUpgradeTier", piggyBankUpgradeTier)("silhouetteSkinType", silhouetteSkinType);
    f("equippedSkinType", equippedSkinType)("lastEarnedPairMatchPack", lastEarnedPairMatchPack);
    f("subscriptionType", subscriptionType)("currentInAppOfferType", currentInAppOfferType);
    f("lastPurchasedIncrementalOfferType", lastPurchasedIncrementalOfferType)("tournamentData", tournamentData);
    f("tournamentLeagueRank", tournamentLeagueRank)("guildData", guildData);
    f("guildTournamentData", guildTournamentData)("battlePassData", battlePassData);
    f("reachLevelQuest", reachLevelQuest)("collectStarQuest", collectStarQuest);
    // The same five progress records that UpdateUserDataRequestDTO sends, under the same keys.
    // Adding another event means changing both methods.
    f("seasonalEventProgress", seasonalEventProgress)("streakEventProgress", streakEventProgress);
    f("itemCollectEventProgress", itemCollectEventProgress)("sagaMapEventProgress", sagaMapEventProgress);
    f("cycleEventProgress", cycleEventProgress)("appliedGuilds", appliedGuilds)("referralGifts", referralGifts);
    // The full lists that the Delta lists of the requests change; lifeInventory has the same key
    // in both directions.
    f("powerUps", powerUps)("powerUpUsages", powerUpUsages)("lifeInventory", lifeInventory);
    f("pairMatchPackInventory", pairMatchPackInventory)("purchasedProductTypes", purchasedProductTypes);
    f("purchasedInAppOfferTypes", purchasedInAppOfferTypes);
    f("purchasedIncrementalOfferTypes", purchasedIncrementalOfferTypes)("eventItemInventory", eventItemInventory);
    f("monthChallengeRecords", monthChallengeRecords)("trophyRecords", trophyRecords);
}

}  // namespace tandix
