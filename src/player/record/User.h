/*
 * Keeps everything the game remembers about one player in a single plain struct, from account ids
 * to inventories. The initializers describe a blank player, and the second constructor adds the
 * facts of the first start. UserController turns the whole struct into one JSON text and back, so
 * values that belong together are saved together. Many values have a Delta partner further down
 * that follows what the backend has yet to acknowledge, so code that changes a value has to keep
 * its partner in step. The struct checks none of its own rules; its callers must keep them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/network/wire/BattlePassDataDTO.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/network/wire/UserRecords.h"
#include "player/record/MABData.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/RLDynamicDifficultyData.h"

namespace tandix {

// The one persisted record of the player. Only UserController reads and changes it.
// The names and their order are the stored format. Timestamps are server UTC in unix seconds, days count from
// 1970-01-01, money is US dollars.
struct User {
    // Identity and profile
    std::string Key1;  // the generated account: the e-mail's local part,
    std::string Key2;  // its domain word
    std::string Key3;  // and the password
    std::string AdId;
    std::string AdjustAdId;
    // Code that needs the id has to call the getter, since reading this field directly bypasses
    // it.
    std::string UserId;  // unused; see UserController::GetUserId
    std::string DeviceUniqueId;
    std::string FacebookId;
    std::string GameCenterId;
    std::string AppleId;
    std::string GooglePlayGamesId;
    std::string Nickname;
    std::string Country;
    std::string CountryCode;
    // Because the name is stored and not a number, renaming a member of that enum would leave
    // existing records with a name that no longer matches.
    std::string TrackerType;  // the name of a TrackerTypes member
    std::string FirstOpenVersion;
    // For example, 5 March 2024 is kept as 05-03-2024. Day comes first, so comparing two of these
    // texts does not put them in date order; use FirstOpenTimestamp for that.
    std::string FirstOpenDate;  // dd-MM-yyyy, UTC
    std::string LastClaimedGuildStarChestId;
    std::string LastJoinedGuildTournamentId;
    std::string LastFyberOfferWallTransactionId;
    std::string ChurnModelResultStatus;
    std::string BoosterPurchasedForSeasonalEvent;  // the id of that event
    std::string profileSticker;
    // Has its own playerLevel, playTime and tournament totals. Nothing in this struct ties them to
    // Level or TotalPlayTime, so a change to one does not reach the other.
    PlayerStatsDTO playerStats;
    std::vector<UnmintedStickersDTO> unmintedStickers;

    // Counters and times
    int SessionCount = 0;
    // A day number is unix seconds divided by 86400: second 1641600000 opens day 19000. Do not
    // compare it with the fields that end in Timestamp, which hold seconds.
    int LastLoginDay = 0;
    int ConsecutiveLoginDays = 0;
    int Level = 1;
    int TotalPlayTime = 0;  // seconds
    int HighScore = 0;
    int CurrentScore = 0;
    int Gold = 0;
    int Diamond = 0;
    int RegisterDay = 0;  // by the device's local date
    int LastRetentionSendDay = 0;
    // CreateUser takes this from ServerNow but the date text from WallClock, so the two can
    // disagree about the day when those clocks differ.
    int FirstOpenTimestamp = 0;
    int LastPurchaseTimestamp = 0;
    int LastSpecialOfferPurchaseYear = 0;
    // Both life fields hold an end point and not a remaining time, so they stay right while the
    // game is closed. The default 0 lies in the past and therefore means no wait and no unlimited
    // lives.
    int FullLifeTimestamp = 0;      // when the lives are full again
    int InfiniteLifeTimestamp = 0;  // until when lives are unlimited
    int FreeGoldNextClaimTimestamp = 0;
    // The default 0 is also a valid index, so this field alone cannot tell a claimed first reward
    // from no claim at all.
    int DailyRewardLastClaimDayIndex = 0;  // 0 to 6
    int DailyRewardLastClaimTimestamp = 0;
    int EndlessTreasureLastClaimRewardIndex = 0;
    int EndlessTreasureEndTimestamp = 0;
    int BattlePassPreviousRewardIndex = 0;
    int BattlePassPreviousUserIndexProgress = 0;
    int WheelOfFortuneLastClaimTimestamp = 0;
    int GuildHelpNextRequestTimestamp = 0;
    int GuildSendHelpNextResetTimestamp = 0;
    int GuildSendHelpCount = 0;
    int GuildClaimBattlePassHelpNextResetTimestamp = 0;
    int GuildClaimBattlePassHelpCount = 0;
    int GuildChestStarAmountDelta = 0;  // reported by the guild calls, not by the sync
    int GuildStarChestEndTimestamp = 0;
    int GuildTournamentStarAmountDelta = 0;  // likewise
    int GuildTournamentEndTimestamp = 0;
    int SubscriptionEndTimestamp = 0;
    int SubscriptionRewardsClaimTimestamp = 0;
    int InAppOfferEndTimestamp = 0;
    int RewardedVideoRemainingLimitCheckDay = 0;
    int RewardedVideoRemainingLimit = 0;
    // Compare it with a day number, not with seconds, despite the neighbouring counters.
    int RewardedReviveLastWatchData = 0;  // a day
    int RewardedVideoShowCountPerDayCheckDay = 0;
    int RewardedVideoShowCountPerDay = 0;
    int RewardedVideoShowCount = 0;
    int InterstitialShowCount = 0;
    int InterstitialShowCountPerDayCheckDay = 0;
    int InterstitialShowCountPerDay = 0;
    int RewardProgress = 0;
    int BonusProgress = 0;
    int CollectedBonusCount = 0;
    int LastCollectedBonusLevel = 0;
    int LastFlyingChestRewardWatchedLevel = 0;
    int UserDifficultyTier = 0;
    int HelperTier = 0;
    int HighestDifficultyTierReached = 0;
    int LastLevelLostCount = 0;  // losses in a row on the current level
    // Not the partner of TournamentStarAmount, which is TournamentStarAmountDelta near the end.
    // The two travel to the backend by different routes, so adding to the wrong one reports the
    // stars through the wrong call.
    int StarAmountDelta = 0;     // reported by the tournament calls, not by the sync
    int TournamentStarAmount = 0;
    int TournamentAboveUserStarAmount = 0;
    int LeaderboardPreviousTotalScore = 0;
    int PairMatchPackLevelProgress = 0;
    int PiggyBankCollectedGoldCount = 0;
    int PurchasedTotalGoldCount = 0;
    int WaitingGoldHelpCount = 0;
    int OpenChestTotalCount = 0;
    int UseBoosterTotalCount = 0;
    int TokensAvailable = 0;  // pro-badge tokens
    int ShopEnteredCount = 0;
    int FreeCoinsClaimedCount = 0;
    int SessionsAtFirstAttempt = 0;
    int NumberOfTimesUserSawAdBreakTutorial = 0;
    int LastDayUserSawAdBreakTutorial = 0;
    int CurrentLevelAttempts = 0;
    int TotalLevelAttempts = 0;
    int TotalStarsAwarded = 0;
    int UserSawSeasonalEventIapOfferTimestamp = 0;
    int TimesHighValuePlayerGivenAdBreakOption = 0;
    int TimesPlayerOptedInToAdBreak = 0;
    int SkipIts = 0;
    int SkipItNextLimitedRefreshTimestamp = 0;
    int SkipItLimitedItemsUsed = 0;
    int MainMenuIdfaPopupNextDisplayTimestamp = 0;
    int IdfaBannerNextDisplayTimestamp = 0;
    // A remaining length and not an end point, unlike InfiniteLifeTimestamp. It does not shrink by
    // itself: some code has to subtract the time that has passed.
    int AdBlockTimeRemaining = 0;  // seconds
    int AdBlockLimitedRefreshTimestamp = 0;
    int AdBlockLimitedItemsUsed = 0;
    int LastGadsmeAdShownLevel = 0;
    int LastGadsmeItemMatchedLevel = 0;
    int RLDynamicDifficultyNextLevelTime = 0;
    // The shift means it cannot be compared directly with the other timestamps. In a zone two
    // hours ahead of UTC it is 7200 greater than the server time of the same moment.
    int SessionStartTimestamp = 0;  // server time shifted to the local zone
    int SagaHelpNextRequestTimestamp = 0;
    int SagaSendHelpNextResetTimestamp = 0;
    int SagaSendHelpCount = 0;

    // A/B statuses: 1 means on
    int EnergyABStatus = 0;
    // These are ints that start at 0, so a new record has each test off until a status is
    // assigned.
    int InvitePopupABStatus = 0;
    int PiggyBankUpgradeABStatus = 0;
    int LastTwentyPacksFirstABStatus = 0;
    int LastScoreComparisonPercentage = 0;
    int AdaptiveBannerLatestABStatus = 0;

    // Revenue
    float TotalPaymentAmount = 0;
    float TotalLifeTimeValue = 0;
    float TotalAdLifeTimeValue = 0;
    float CurrentAdLifeTimeValue = 0;  // ad revenue since the last report
    // A whole number beside float totals: storing 2.75 here keeps 2, so comparisons with the
    // totals must allow for the lost fraction.
    int LastLifeTimeValueSendPrice = 0;
    float PaymentsAmountSinceLastLevelEnd = 0;

    // Flags
    bool IsLoggedInWithFacebook = false;
    bool IsLoggedInWithGooglePlayGames = false;
    bool IsSignupEventSent = false;
    bool IsGDPRAccepted = false;
    bool IsSurveyCompleted = false;
    bool IsGameRated = false;
    bool IsAdsRemoved = false;
    bool IsAdsRemovedSubscription = false;
    bool IsBeginnerBundlePurchased = false;
    // Starts on, as AdBlockedNotificationStatus does; the other flags of this group start off. A
    // blank record must keep these two true or new players would begin with them disabled.
    bool IsVibrationActive = true;
    bool IsPayer = false;
    bool IsWaitingHelp = false;
    bool IsWaitingSagaHelp = false;
    bool IsJoinedAnyGuild = false;
    bool IsAutomaticPiggyBankShowAvailable = false;
    bool IsInstallRequestSent = false;
    bool HasUserSeenUpdatedTOS = false;
    bool HasUserSeenProfileAnnouncement = false;
    bool HasUnseenProfileUpdates = false;
    bool UseChurnLevelDesignData = false;
    bool AdBreakUfoDiscountOfferedPreviously = false;
    bool SkipItsTutorialSeen = false;
    bool UserCheckedUsOutOnFacebook = false;
    bool ShouldShowCheckUsOutOnFacebook = false;
    bool PersonalizedAds = false;
    bool AdBlockStatus = false;
    bool AdBlockedNotificationStatus = true;
    bool AdBlockTutorialSeen = false;
    // A counter that sits among the flags. Moving it to the other counters would change the member
    // order, which the stored format follows.
    int PurchaseCount = 0;

    // Advertising ids
    std::string googleAdId;
    std::string googleAppSetId;
    std::string idfa;

    // Choices and tiers
    SkinTypes SilhouetteSkinType = SkinTypes::Skin2;  // shown as the locked preview
    // A blank record has Skin1 equipped and Skin2 as the preview, so the two differ from the
    // start.
    SkinTypes EquippedSkinType = SkinTypes::Skin1;
    // The enum fields with a named default need it: without an initializer, a User declared as a
    // local variable would hold an indeterminate value there.
    PairMatchPacks LastEarnedPairMatchPack = PairMatchPacks::Default;
    SubscriptionTypes SubscriptionType = SubscriptionTypes::None;
    InAppOfferTypes CurrentInAppOfferType = InAppOfferTypes::None;
    SpecialOfferTypes CurrentSpecialOfferType = SpecialOfferTypes::None;
    IncrementalOfferTypes LastPurchasedIncrementalOfferType = IncrementalOfferTypes::None;
    CrownRushTiers CrownRushTier = CrownRushTiers::None;
    PiggyBankUpgradeTiers PiggyBankUpgradeTier = PiggyBankUpgradeTiers::Default;
    SkipItLocations UseSkipItsToggleLocations;

    // Records of the features
    std::optional<MABSaveData> mabData;
    // An empty optional says there is no data at all, which differs from data holding default
    // values. Test it before reading, since dereferencing an empty one is undefined behaviour.
    std::optional<RemoveAdsData> removeAdsMabData;
    // Can be absent in two ways: the optional is empty, or it is filled but its valid flag is
    // false. A reader has to check both.
    std::optional<RLDynamicDifficultySaveData> rlDynamicDifficultySaveData;
    // Held by value, so it can be read without a test, but an untouched one looks the same as one
    // that was reset to its defaults.
    TournamentDataDTO TournamentData;
    int TournamentLeagueRank = 0;
    GuildDataDTO GuildData;
    GuildTournamentDataDTO GuildTournamentData;
    BattlePassDataDTO BattlePassData;
    ReachLevelQuestDTO ReachLevelQuest;
    CollectStarQuestDTO CollectStarQuest;
    std::optional<DestroyBricksQuestDTO> DestroyBricksQuest;
    // The event records from here to SagaMapEventProgress are optional as well, and calling reset
    // on one returns it to the state of a blank record.
    std::optional<SeasonalEventProgressDTO> SeasonalEventProgress;
    std::optional<CycleEventProgressDTO> CycleEventProgress;
    std::optional<StreakEventProgressDTO> StreakEventProgress;
    std::optional<ItemCollectEventProgressDTO> ItemCollectEventProgress;
    std::optional<SagaMapEventProgressDTO> SagaMapEventProgress;

    // Inventories and other lists
    std::vector<std::string> AppliedGuilds;
    std::vector<ReferralGiftDTO> ReferralGifts;
    std::vector<PowerUpDTO> PowerUpList;
    std::vector<PowerUpUsageDTO> PowerUpUsageList;
    std::vector<LifeDTO> LifeInventory;
    // Ownership is separate from EquippedSkinType. A blank record has Skin1 equipped while this
    // list is empty, so do not assume that the equipped skin is found here.
    std::vector<SkinTypes> SkinInventory;
    std::vector<PairMatchPacks> PairMatchPackInventory;
    std::vector<SprayPaletteColors> SprayPaletteInventory;
    std::vector<ProductTypes> PurchasedProductTypes;
    std::vector<InAppOfferTypes> PurchasedInAppOfferTypes;
    std::vector<SpecialOfferTypes> PurchasedSpecialOfferTypes;
    std::vector<IncrementalOfferTypes> PurchasedIncrementalOfferTypes;
    std::vector<PowerUpTypes> LastSelectedPreLevelPowerUps;
    // The vector does not prevent duplicates, so code that adds a reason has to search the list
    // first. As part of the record, a saved reason outlives a restart.
    std::vector<SyncFlagEnum> SyncFlagEnumList;  // pending sync reasons, each at most once
    std::vector<PairMatchItemTypes> EventItemInventory;
    std::vector<MonthChallengeRecord> MonthChallengeRecords;
    std::vector<TrophyRecord> TrophyRecords;

    // Delta twins: what has changed since the backend last acknowledged a sync (see DeltaTwins.h)
    int SessionCountDelta = 0;
    // The partners live in the same record as their values, so one write stores both. If the game
    // stops between two saves, a value and its unsaved difference are lost together and still
    // agree after the next load.
    int HighScoreDelta = 0;
    int CurrentScoreDelta = 0;
    int GoldDelta = 0;
    int SkipItsDelta = 0;
    int AdBlockTimeRemainingDelta = 0;
    int DiamondDelta = 0;
    int LastPurchaseTimestampDelta = 0;
    int FullLifeTimestampDelta = 0;
    int InfiniteLifeTimestampDelta = 0;
    int FreeGoldNextClaimTimestampDelta = 0;
    int GuildHelpNextRequestTimestampDelta = 0;
    int GuildSendHelpNextResetTimestampDelta = 0;
    int GuildSendHelpCountDelta = 0;
    int SubscriptionEndTimestampDelta = 0;
    int SubscriptionRewardsClaimTimestampDelta = 0;
    int InAppOfferEndTimestampDelta = 0;
    int RewardedVideoRemainingLimitCheckDayDelta = 0;
    int RewardedVideoRemainingLimitDelta = 0;
    int RewardProgressDelta = 0;
    int BonusProgressDelta = 0;
    int CollectedBonusCountDelta = 0;
    int LastCollectedBonusLevelDelta = 0;
    int LastFlyingChestRewardWatchedLevelDelta = 0;
    int UserDifficultyTierDelta = 0;
    // An int although CrownRushTier is an enum, and PiggyBankUpgradeTierDelta is the same. Code
    // that handles partners of equal type needs a conversion for these two.
    int CrownRushTierDelta = 0;
    int LastLevelLostCountDelta = 0;
    int TournamentStarAmountDelta = 0;
    int TournamentAboveUserStarAmountDelta = 0;
    int LeaderboardPreviousTotalScoreDelta = 0;
    int RewardedReviveLastWatchDataDelta = 0;
    int PairMatchPackLevelProgressDelta = 0;
    int PiggyBankUpgradeTierDelta = 0;
    int PiggyBankCollectedGoldCountDelta = 0;
    int PurchasedTotalGoldCountDelta = 0;
    int SagaHelpNextRequestTimestampDelta = 0;
    int SagaSendHelpNextResetTimestampDelta = 0;
    int SagaSendHelpCountDelta = 0;
    // This field and the next have no value of the same name without Delta in this struct, so
    // their partner cannot be found by dropping the suffix.
    int CSRewardedVideoRemainingLimitCheckDayDelta = 0;
    int CSRewardedVideoRemainingLimitDelta = 0;
    // Agrees with Level, which also starts at 1. Changing one default without the other would make
    // a new record report a level it is not on.
    std::vector<int> LevelsDelta = {1};  // a new record reports level 1 as reached
    // The partners of lists are lists too and start empty, so an empty one means that nothing
    // waits to be sent.
    std::vector<std::string> AppliedGuildsDelta;
    std::vector<PowerUpDTO> PowerUpListDelta;
    std::vector<PowerUpUsageDTO> PowerUpUsageListDelta;
    std::vector<LifeDTO> LifeInventoryDelta;
    std::vector<SkinTypes> SkinInventoryDelta;
    std::vector<PairMatchPacks> PairMatchPackInventoryDelta;
    std::vector<SprayPaletteColors> SprayPaletteInventoryDelta;
    std::vector<ProductTypes> PurchasedProductTypesDelta;
    std::vector<InAppOfferTypes> PurchasedInAppOfferTypesDelta;
    std::vector<SpecialOfferTypes> PurchasedSpecialOfferTypesDelta;
    std::vector<IncrementalOfferTypes> PurchasedIncrementalOfferTypesDelta;

    // Has to be spelled out because declaring the other constructor removes the implicit one, and
    // UserController creates its first blank record without arguments.
    User() = default;
    // The two texts have the same type, so swapping version and date would compile without
    // complaint. CreateUser passes them in the order given here.
    User(std::string firstOpenVersion, std::string firstOpenDate, int firstOpenTimestamp);

    // Names the fields for both writing and reading, which is why it is not const. A new member
    // has to be listed there too, or it would return to its default after a restart.
    void Fields(json::Fields& f);
};

}  // namespace tandix
