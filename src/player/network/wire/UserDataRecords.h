/*
 * Carries the player record to and from the backend: a sync request in a smaller and a larger
 * form, the server's own record, and the lookups of a player by a social account. Each Fields
 * method pairs a JSON key with the member that holds its value, and the ones written out here name
 * the base class's keys before their own. The requests send many values as changes while the
 * server record holds totals, so the two cannot be copied onto each other field by field. Optional
 * members keep "not sent" apart from an empty or zero value, which a plain member cannot do.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/network/wire/BattlePassDataDTO.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/network/wire/Envelope.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/network/wire/UserRecords.h"
#include "player/record/PlayerStatsDTO.h"

namespace tandix {

// The sync of a player below level 3. Flags travel as 0 or 1, and a field named ...Delta holds the change since the
// last acknowledged sync.
struct UpdateUserDataNewPlayerRequestDTO : BaseRequestDTO {
    int isDevelopment = 0;
    std::string deviceUniqueId;
    std::string facebookId;
    std::string gameCenterId;
    std::string appleId;
    std::string googlePlayGamesId;
    std::string adId;
    std::string adjustAdId;
    std::string nickname;
    std::string countryCode;
    std::string country;
    std::string trackerType;
    std::string platform;
    std::string osVersion;
    std::string applicationVersion;
    std::string firstOpenVersion;
    std::string lastFyberOfferWallTransactionId;
    int sessionCountDelta = 0;
    int highScoreDelta = 0;
    // The change is signed, so spending makes it negative: a balance of 500 at the last
    // acknowledged sync and 380 now gives -120. A value of 0 means that nothing changed, not that
    // the player has no gold.
    int goldDelta = 0;
    // Skip-its and the ad-block time go both as the current value and as the change. Gold goes
    // only as the change, so a new field has to pick its form on purpose.
    int skipIts = 0;
    int skipItsDelta = 0;
    int adBlockTimeRemaining = 0;
    int adBlockTimeRemainingDelta = 0;
    int lastLevelLostCountDelta = 0;
    int registerDay = 0;
    int lastRetentionSendDay = 0;
    int fullLifeTimestampDelta = 0;
    // Timestamps are sent as differences too: an end moved from 1000 to 1600 is sent as 600, never
    // as the new end itself.
    int infiniteLifeTimestampDelta = 0;
    int lastPurchaseTimestampDelta = 0;
    int purchasedTotalGoldCountDelta = 0;
    int inAppOfferEndTimestampDelta = 0;
    int rewardedVideoRemainingLimitCheckDayDelta = 0;
    int rewardedVideoRemainingLimitDelta = 0;
    int rewardedReviveLastWatchDayDelta = 0;
    int difficultyTierDelta = 0;
    int helperTier = 0;
    // A tier is sent as the distance between two numbers of CrownRushTiers. Going from Tier1 to
    // Tier3 is 2, and falling from Tier3 back to None is -3, so renumbering the members would
    // change what a delta means.
    int crownRushTierDelta = 0;
    int pairMatchPackLevelProgressDelta = 0;
    int piggyBankUpgradeTierDelta = 0;
    int piggyBankCollectedGoldCountDelta = 0;
    int isSignupEventSent = 0;
    int isGDPRAccepted = 0;
    int isSurveyCompleted = 0;
    int isGameRated = 0;
    int isAdsRemoved = 0;
    int isAdsRemovedSubscription = 0;
    int isBeginnerBundlePurchased = 0;
    int isPayer = 0;
    int isWaitingHelp = 0;
    int isJoinedAnyGuild = 0;
    int isAutomaticPiggyBankShowAvailable = 0;
    std::string googleAdId;
    std::string idfv;
    std::string googleAppSetId;
    std::string idfa;
    int silhouetteSkinType = 0;
    int equippedSkinType = 0;
    int lastEarnedPairMatchPack = 0;
    int subscriptionType = 0;
    // Plain ints that carry the numbers of the enumerations in UserEnums.h: 2 here is
    // StarterOffer, and 8 in the next field is IncrementalOffer8. The numbers 5 to 7 name no
    // incremental offer.
    int currentInAppOfferType = 0;
    int lastPurchasedIncrementalOfferType = 0;
    // The two quests are not optional here, so a player without a quest still has a record to
    // send, with its default of -1 standing for "none".
    ReachLevelQuestDTO reachLevelQuest;
    CollectStarQuestDTO collectStarQuest;
    std::vector<int> levelsDelta;
    std::vector<std::string> appliedGuildsDelta;
    std::vector<PowerUpDTO> powerUpsDelta;
    std::vector<PowerUpUsageDTO> powerUpUsagesDelta;
    // The whole list of waiting lives rather than a change, unlike the lists before and after it.
    // Sending only the new lives here would misstate what the player holds.
    std::vector<LifeDTO> lifeInventory;
    std::vector<PairMatchPacks> pairMatchPackInventoryDelta;
    std::vector<ProductTypes> purchasedProductTypesDelta;
    std::vector<InAppOfferTypes> purchasedInAppOfferTypesDelta;
    std::vector<SpecialOfferTypes> purchasedSpecialOfferTypesDelta;
    std::vector<IncrementalOfferTypes> purchasedIncrementalOfferTypesDelta;
    // The sticker and the statistics are carried only by the requests. UserDataServerResponseDTO
    // has no member for either.
    std::string profileSticker;
    PlayerStatsDTO playerStats;

    void Fields(json::Fields& f);

protected:
    // The runs of keys that both forms of the request write in the same order.
    void LeadingFields(json::Fields& f);
    // These helpers are protected so that the larger request can reuse the runs, while outside
    // code cannot write just a part of the body.
    void StateFields(json::Fields& f);
    void ListFields(json::Fields& f);
};

// The sync from level 3 on: the same values, and the progress in the live events.
struct UpdateUserDataRequestDTO : UpdateUserDataNewPlayerRequestDTO {
    std::optional<SeasonalEventProgressDTO> seasonalEventProgress;
    std::optional<StreakEventProgressDTO> streakEventProgress;
    std::optional<ItemCollectEventProgressDTO> itemCollectEventProgress;
    std::optional<SagaMapEventProgressDTO> sagaMapEventProgress;
    std::optional<CycleEventProgressDTO> cycleEventProgress;
    // The optional list has three states: no value, an empty list, and a list with items. Code
    // that fills it has to set an empty list explicitly when it means "nothing left", because
    // leaving it unset says something else.
    std::optional<std::vector<PairMatchItemTypes>> eventItemInventory;
    std::optional<std::vector<MonthChallengeRecord>> monthChallengeRecords;
    std::optional<std::vector<TrophyRecord>> trophyRecords;

    // Declared again because the inherited Fields knows nothing of the members added above, and
    // their keys would be left out without it.
    void Fields(json::Fields& f);
};

// The server's full copy of one player. Where it holds no sub-record or list, the device keeps its own.
struct UserDataServerResponseDTO : BaseResponseDTO {
    std::string deviceUniqueId;
    std::string facebookId;
    std::string gameCenterId;
    std::string appleId;
    std::string googlePlayGamesId;
    std::string nickname;
    std::string countryCode;
    std::string country;
    std::string trackerType;
    std::string firstOpenVersion;
    std::string lastClaimedGuildStarChestId;
    std::string lastFyberOfferWallTransactionId;
    int sessionCount = 0;
    int currentLevel = 0;
    int highScore = 0;
    int gold = 0;
    int skipIts = 0;
    int adBlockTimeRemaining = 0;
    int lastLevelLostCount = 0;
    int registerDay = 0;
    int lastRetentionSendDay = 0;
    int fullLifeTimestamp = 0;
    int infiniteLifeTimestamp = 0;
    int lastPurchaseTimestamp = 0;
    int purchasedTotalGoldCount = 0;
    int freeGoldNextClaimTimestamp = 0;
    int guildHelpNextRequestTimestamp = 0;
    int guildSendHelpNextResetTimestamp = 0;
    int guildSendHelpCount = 0;
    int guildStarChestEndTimestamp = 0;
    int guildTournamentEndTimestamp = 0;
    int subscriptionEndTimestamp = 0;
    int subscriptionRewardsClaimTimestamp = 0;
    int inAppOfferEndTimestamp = 0;
    int rewardedVideoRemainingLimitCheckDay = 0;
    int rewardedVideoRemainingLimit = 0;
    int rewardedReviveLastWatchDay = 0;
    int difficultyTier = 0;
    int helperTier = 0;
    int pairMatchPackLevelProgress = 0;
    int piggyBankCollectedGoldCount = 0;
    int waitingGoldHelp = 0;
    int tokensAvailable = 0;
    std::vector<UnmintedStickersDTO> unmintedStickers;
    // The same flags as in the requests, but real booleans here, where the requests use an int of
    // 0 or 1.
    bool isSignupEventSent = false;
    bool isGDPRAccepted = false;
    bool isSurveyCompleted = false;
    bool isGameRated = false;
    bool isAdsRemoved = false;
    bool isAdsRemovedSubscription = false;
    bool isBeginnerBundlePurchased = false;
    bool isPayer = false;
    bool isWaitingHelp = false;
    bool isJoinedAnyGuild = false;
    bool isAutomaticPiggyBankShowAvailable = false;
    // These two enumerations have int beneath them, so a number from a newer server is kept as it
    // came instead of wrapping. The braces start them at 0, which is None for the crown rush and
    // Default for the piggy bank.
    CrownRushTiers crownRushTier{};
    PiggyBankUpgradeTiers piggyBankUpgradeTier{};
    // `SkinTypes` and `SubscriptionTypes` are a byte wide: these are kept as the numbers that came, so that one the
    // byte cannot hold reaches the merge as a number that names no member.
    int silhouetteSkinType = 0;
    // For example, 257 squeezed into a byte would become 1 and pass for Skin1. Kept as an int it
    // stays 257 and matches no skin.
    int equippedSkinType = 0;
    PairMatchPacks lastEarnedPairMatchPack{};
    int subscriptionType = 0;
    InAppOfferTypes currentInAppOfferType{};
    IncrementalOfferTypes lastPurchasedIncrementalOfferType{};
    std::optional<TournamentDataDTO> tournamentData;
    // Kept outside tournamentData, so the rank has a value even when no tournament record is
    // present.
    int tournamentLeagueRank = 0;
    // No value and an empty guildId differ: the first leaves the device's guild as it is, the
    // second says that the player is in no guild. The tournament records make the same distinction
    // with tournamentBaseId.
    std::optional<GuildDataDTO> guildData;
    std::optional<GuildTournamentDataDTO> guildTournamentData;
    std::optional<BattlePassDataDTO> battlePassData;
    // Optional here, unlike in the request: no value leaves the device's quest alone, while a
    // record with -1 states that there is no quest.
    std::optional<ReachLevelQuestDTO> reachLevelQuest;
    std::optional<CollectStarQuestDTO> collectStarQuest;
    std::optional<SeasonalEventProgressDTO> seasonalEventProgress;
    std::optional<StreakEventProgressDTO> streakEventProgress;
    std::optional<ItemCollectEventProgressDTO> itemCollectEventProgress;
    std::optional<SagaMapEventProgressDTO> sagaMapEventProgress;
    std::optional<CycleEventProgressDTO> cycleEventProgress;
    // A plain vector has no state of its own for a list that was not sent, so an empty one here is
    // ambiguous. The three optional lists further down can tell the two cases apart.
    std::vector<std::string> appliedGuilds;
    std::vector<ReferralGiftDTO> referralGifts;
    std::vector<PowerUpDTO> powerUps;
    std::vector<PowerUpUsageDTO> powerUpUsages;
    std::vector<LifeDTO> lifeInventory;
    std::vector<PairMatchPacks> pairMatchPackInventory;
    std::vector<ProductTypes> purchasedProductTypes;
    std::vector<InAppOfferTypes> purchasedInAppOfferTypes;
    std::vector<IncrementalOfferTypes> purchasedIncrementalOfferTypes;
    std::optional<std::vector<PairMatchItemTypes>> eventItemInventory;
    std::optional<std::vector<MonthChallengeRecord>> monthChallengeRecords;
    std::optional<std::vector<TrophyRecord>> trophyRecords;

    void Fields(json::Fields& f);
};

// The three deltas are the amounts that the server applied. Without a booster list it applied the boosters sent.
struct UpdateUserDataResponseDTO : BaseResponseDTO {
    int goldDelta = 0;
    int infiniteLifeTimestampDelta = 0;
    // A list that is present but empty says that no booster was applied, which is the opposite of
    // no list at all. Test the optional before looking at its size.
    std::optional<std::vector<PowerUpDTO>> powerUpsDelta;
    // Has a value only when the answer brings the server's full record along with the applied
    // amounts.
    std::optional<UserDataServerResponseDTO> userData;

    void Fields(json::Fields& f) {
        // Without this call the keys of the common answer would be left out, since this Fields
        // hides the one it inherits.
        BaseResponseDTO::Fields(f);
        f("goldDelta", goldDelta)("infiniteLifeTimestampDelta", infiniteLifeTimestampDelta);
        f("powerUpsDelta", powerUpsDelta)("userData", userData);
    }
};

// Adds no key, so the Fields inherited from BaseRequestDTO describes the whole body.
struct GetUserDataRequestDTO : BaseRequestDTO {};

struct GetUserDataResponseDTO : BaseResponseDTO {
    std::optional<UserDataServerResponseDTO> userData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("userData", userData);
    }
};

// --- Finding a player by a social account ---

struct GetUserDataWithFacebookIdRequestDTO : BaseRequestDTO {
    std::string facebookId;
    std::string facebookAccessToken;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("facebookId", facebookId)("facebookAccessToken", facebookAccessToken);
    }
};

// Facebook's Limited Login yields a signed token instead of an access token. The id keeps the same
// key as in the request above, and only the key of the proof differs.
struct GetUserDataWithFacebookLimitedLoginRequestDTO : BaseRequestDTO {
    std::string facebookId;
    std::string facebookJWT;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("facebookId", facebookId)("facebookJWT", facebookJWT);
    }
};

// A server authorisation code can be exchanged only once, so a repeated lookup needs a fresh one.
struct GetUserDataWithGooglePlayGamesIdRequestDTO : BaseRequestDTO {
    std::string googlePlayGamesId;
    std::string googlePlayGamesAuthToken;  // the server authorisation code

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("googlePlayGamesId", googlePlayGamesId)("googlePlayGamesAuthToken", googlePlayGamesAuthToken);
    }
};

struct GetUserDataWithGameCenterIdRequestDTO : BaseRequestDTO {
    std::string gameCenterId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("gameCenterId", gameCenterId);
    }
};

struct GetUserDataWithAppleIdRequestDTO : BaseRequestDTO {
    std::string appleId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("appleId", appleId);
    }
};

// The two flags are read together. When isUserExist is false nobody has the social id; when it is
// true, isSameUser separates an account already linked to this player from one that belongs to
// another player, whose record userData can hold.
struct SocialLookupResponseDTO : BaseResponseDTO {
    bool isUserExist = false;  // a player has this social id
    bool isSameUser = false;   // that player is the one who asks
    std::optional<UserDataServerResponseDTO> userData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("isUserExist", isUserExist)("isSameUser", isSameUser)("userData", userData);
    }
};

// Four types with one layout: each call has an answer type of its own, while a key added to the
// base reaches all of them.
struct GetUserDataWithFacebookIdResponseDTO : SocialLookupResponseDTO {};
struct GetUserDataWithGooglePlayGamesIdResponseDTO : SocialLookupResponseDTO {};
struct GetUserDataWithGameCenterIdResponseDTO : SocialLookupResponseDTO {};
struct GetUserDataWithAppleIdResponseDTO : SocialLookupResponseDTO {};

}  // namespace tandix
