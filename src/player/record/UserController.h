#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/Authentication.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/ReturnCodes.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

class Texture;
struct BattlePassDataDTO;
struct CycleEventProgressDTO;
struct EventMilestone;
struct GuildInfoDTO;
struct ItemCollectEventProgressDTO;
struct MABSaveData;
struct MonthChallengeRecord;
struct NicknameInfoDTO;
struct PlayerStatsDTO;
struct ProfanityCheckInfoDTO;
struct RemoveAdsData;
struct SagaMapEventProgressDTO;
struct SeasonalEventReward;
struct SeasonalEventProgressDTO;
struct StreakEventProgressDTO;
struct TrophyRecord;
struct User;
struct UserDataServerResponseDTO;
struct Vector2DTO;

// Owns the player record for the whole process; the rest of the game reads and changes it only here.
//
// No accessor writes to storage. A setter stores its value, adds the change to the field's delta twin, asks for a
// save and records a sync reason, as far as each applies to the field, and raises its event last. The record is
// written once, at the end of the frame. Timestamps are server UTC in unix seconds; days count from 1970-01-01.
class UserController : public Component {
public:
    /// What the record asks of the features above it. The game sets each when it wires the features, before the
    /// record is loaded; the record calls it where it asks the feature. Unset, the record does without.
    struct FeatureHooks {
        /// Starts leaving the player's team, calling back with the answer; false, and nothing started, when the
        /// player is in none.
        std::function<bool(const std::string& guildId, Callback<ReturnCodes> onLeft)> LeaveGuild;
        /// The most gold the piggy bank of that tier holds.
        std::function<int(PiggyBankUpgradeTiers tier)> PiggyBankCapacity;
        /// The seasonal points that the reward at that index needs; 0 past the last.
        std::function<int(int rewardIndex)> SeasonalPointsRequired;
        /// The seasonal reward at that index, or null.
        std::function<const SeasonalEventReward*(int rewardIndex)> SeasonalReward;
        /// Grants a seasonal reward under that name, twice over when doubled.
        std::function<void(const std::string& name, const SeasonalEventReward& reward, bool doubled)>
            GrantSeasonalReward;
        /// The difficulty the treasure quest adds to every level.
        std::function<int()> AddedDifficulty;
        /// Told when a copy of the record from the backend has been taken in, after the record holds it.
        std::function<void(const UserDataServerResponseDTO& userData)> TookServerCopy;
    };
    FeatureHooks Features;

    UserController();
    ~UserController() override;

    bool IsUserDataLoaded = false;

    Event<> OnUserDataLoaded;                         // before the record has been given its defaults
    Event<int> OnGoldUpdated;                         // the gain; 0 for a loss
    Event<int> OnDiamondUpdated;                      // new minus old
    Event<int> OnCollectedBonusUpdated;               // new minus old
    Event<int> OnRewardedVideoRemainingLimitChanged;  // new minus old
    Event<int> OnSkipItsUpdated;                      // never raised: listen for SkipItsUpdatedEvent on the bus
    Event<int, int> OnTokensAvailableUpdated;         // old, new
    Event<> OnLifeInventoryUpdated;
    Event<int> OnGuildStarChestEndTimestampUpdated;
    Event<int> OnGuildTournamentEndTimestampUpdated;
    Event<InAppOfferTypes> OnCurrentInAppOfferTypeChanged;
    Event<SpecialOfferTypes> OnCurrentSpecialOfferTypeChanged;
    Event<const std::string&> OnReferrerUserIdChanged;

    // ---- Loading and saving (UserController.cpp)

    // Loads the record and completes it, calls back, then begins the sign-in.
    void InitUser(Action onInitializeUser = {});
    // Takes the stored record if its hash matches, else the mirror file, else a new record.
    void LoadUserDataFromLocal();
    void SaveUserDataToLocal(bool forceSave);
    // A forced save that does not wait for the end of the frame. The record and all other changes to the key-value
    // store are written together or not at all; false in that case.
    bool SaveNow();
    // For tools and tests. The game uses the accessors.
    const User& GetCurrentUser() const { return *_currentUser; }

    // The mirror file. An unreadable one is deleted.
    void SaveCurrentUserToLocal(const User& user);
    std::optional<User> LoadCurrentUserFromLocal();
    bool IsCurrentUserExistInLocal() const;
    std::string GetCurrentUserPath() const;
    void DeleteCurrentUserFromLocal();

    std::string GetUTCFirstOpenDateTime() const;
    void LogUserData() const;
    void LogUserDataSimplify() const;

    // Replaces the record by a new one with its defaults.
    void ClearUser();
    // Leaves the guild, has the backend delete the player, then wipes the device. Stops at the first step that fails.
    void DeleteUser();

    // ---- Defaults (UserControllerDefaults.cpp)

    void CheckDefaultVariables();
    void SetDefaultGold();
    bool IsNicknameSet() const;
    void SetDefaultNickname();
    bool IsPowerUpListEmpty() const;
    void SetDefaultPowerUpList();
    void SetCurrentReachLevelQuest();
    void SetCurrentCollectStarQuest();
    void SetDefaultTournamentData();
    void SetDefaultGuildData();
    void SetDefaultGuildTournamentData();
    void SetDefaultBattlePassData();
    // Pulls the full-life time back to what refilling every life would take.
    void ArrangeFullLifeTimestamp();

    // ---- The backend's copy (UserControllerMerge.cpp)

    // Names the deltas now collecting. It outlives a restart, and changes when they are acknowledged or dropped.
    static std::string GetSyncId();
    // Notes the record as the sync request just built shows it, so that later changes survive the answer.
    void RememberSentRecord();
    // False once the record has been replaced: the answer under way is then about somebody else.
    bool IsSentRecordCurrent() const { return _sentUser != nullptr; }
    // The deltas are those the backend has applied. Reopens the menu when something it shows has changed.
    void UpdateLocalUserDataWithServerResponse(const UserDataServerResponseDTO& userData, int goldDelta,
                                               int infiniteLifeTimestampDelta,
                                               const std::optional<std::vector<PowerUpDTO>>& powerUpsDelta);
    void ResetOrUpdateAllDeltaVariables(int goldDelta, int infiniteLifeTimestampDelta,
                                        const std::optional<std::vector<PowerUpDTO>>& powerUpsDelta);
    // Becomes another account's player, and reopens the menu.
    void SwitchLocalUserDataWithServerResponse(const UserDataServerResponseDTO& userData);

    // ---- Level, difficulty, scores and play counters (UserControllerProgress.cpp)

    int GetUserLevel() const;
    void SetUserLevel(int level);
    void FirebaseAnalyticsSetUserProperty(const std::string& name, const std::string& value);

    // The tier raised by the treasure quest's bonus, at most the configured maximum.
    int GetAdditionalDifficulty(int tier) const;
    // Rescales the stored tier when the configured maximum has shrunk since the last read.
    int GetUserDifficultyTier();
    void SetUserDifficultyTier(int tier);
    int GetHelperTier() const;
    void SetHelperTier(int tier);
    CrownRushTiers GetCrownRushTier() const;
    void SetCrownRushTier(CrownRushTiers tier);
    int GetLastLevelLostCount() const;
    void SetLastLevelLostCount(int count);

    int GetOpenChestTotalCount() const;
    void SetOpenChestTotalCount(int count);
    void IncreaseOpenChestTotalCount();
    int GetUseBoosterTotalCount() const;
    void SetUseBoosterTotalCount(int count);
    void IncreaseUseBoosterTotalCount();
    int GetTokensAvailable() const;
    void SetTokensAvailable(int tokens);

    int GetUserHighScore() const;
    void SetUserHighScore(int score);
    int GetUserCurrentScore() const;
    void SetUserCurrentScore(int score);
    void ResetUserCurrentScore();
    int GetLastScoreComparisonPercentage() const;
    void SetLastScoreComparisonPercentage(int percentage);
    int GetUserTotalScore() const;

    int GetSessionCount() const;
    void IncreaseSessionCount();
    int GetSessionStartTimestamp() const;
    void SetSessionStartTimestamp(int timestamp);
    int GetTotalPlayTime() const;  // seconds
    void SetTotalPlayTime(int seconds);
    int GetSessionsAtFirstLevelAttempt() const;
    void SetSessionsAtFirstLevelAttempt();
    void ResetFirstAttemptSessions();
    int GetLevelAttempts(bool resetAttemptCount);
    void IncrementLevelAttempts();
    int GetTotalLevelAttempts() const;
    int GetTotalStarsAwarded() const;
    void AddStarsAwarded(int stars);

    // ---- Lives and currencies (UserControllerCurrencies.cpp)

    int GetFullLifeTimestamp() const;
    void SetFullLifeTimestamp(int timestamp);
    int GetInfiniteLifeTimestamp() const;
    void SetInfiniteLifeTimestamp(int timestamp);
    const std::vector<LifeDTO>& GetLifeInventory() const;
    void SetLifeInventory(std::vector<LifeDTO> inventory);
    // A life is known by its id.
    void AddLifeToLifeInventory(const LifeDTO& life);
    void RemoveLifeFromLifeInventory(const LifeDTO& life);

    int GetGold() const;
    void SetGold(int gold);
    void AddGold(int gold, const std::string& source);  // the source "none" is not reported
    void ConsumeGold(int gold, const std::string& productName, const std::string& productType,
                     const std::string& transactionName, const std::string& productId);
    int GetFreeGoldNextClaimTimestamp() const;
    void SetFreeGoldNextClaimTimestamp(int timestamp);
    int GetFreeCoinsClaimedCount() const;
    void IncrementFreeCoinsClaimedCount();

    int GetDiamond() const;
    void SetDiamond(int diamond);
    void AddDiamond(int amount);
    void ConsumeDiamond(int amount);

    int GetSkipIts();  // repairs a negative balance
    void SetSkipIts(int skipIts);
    void AddSkipIts(int amount);
    void PurchasedLimitedSkipItsOffer();
    void SetSkipItsLimitedOfferUsedTimestamp();
    int GetLimitedSkipItsRemaining() const;  // may be negative
    int GetSkipItLimitedOfferRefreshTimestamp() const;
    void ResetSkipItPurchaseLimitUsed();
    const SkipItLocations& GetUseSkipItsToggleLocations() const;
    void SetSkipItLocations(const SkipItLocations& locations);
    bool GetSkipItsTutorialSeen() const;
    void SetSkipItsTutorialSeen(bool seen);

    int GetAdBlockTimeRemaining() const;  // seconds
    void SetAdBlockTimeRemaining(int seconds);
    void AddAdBlockTime(int seconds);
    void PurchaseLimitedAdBlockOffer();
    void SetAdBlocksLimitedOfferUsedTimestamp();
    int GetLimitedAdBlocksRemaining() const;  // may be negative
    int GetAdBlockLimitedOfferRefreshTimestamp() const;
    void ResetAdBlockPurchaseLimitUsed();
    bool GetAdBlockStatus() const;
    void SetAdBlockStatus(bool value);
    bool GetAdBlockedNotificationStatus() const;
    void SetAdBlockedNotificationStatus(bool value);
    bool GetUserSeenAdBlockTutorial() const;
    void SetUserHasSeenAdBlockTutorial(bool seen);

    PiggyBankUpgradeTiers GetPiggyBankUpgradeTier() const;
    void SetPiggyBankUpgradeTier(PiggyBankUpgradeTiers tier);
    int GetPiggyBankCollectedGoldCount() const;
    void SetPiggyBankCollectedGoldCount(int gold);  // clamped to the bank's capacity
    void ResetPiggyBankCollectedGoldCount();
    bool GetIsAutomaticPiggyBankShowAvailable() const;
    void SetIsAutomaticPiggyBankShowAvailable(bool value);

    // ---- Boosters, skins, packs and inventories (UserControllerInventory.cpp)

    const std::vector<PowerUpDTO>& GetPowerUpList() const;
    void SetPowerUpList(std::vector<PowerUpDTO> powerUps);
    // A booster without an entry counts as holding the starting stock. The stock stops at 0; its twin does not.
    void IncreasePowerUpAmount(PowerUpTypes type, int amount);
    void DecreasePowerUpAmount(PowerUpTypes type, int amount);
    void IncreasePowerUpDeltaAmount(PowerUpTypes type, int amount);
    void DecreasePowerUpDeltaAmount(PowerUpTypes type, int amount);
    const std::vector<PowerUpUsageDTO>& GetPowerUpUsageList() const;
    void SetPowerUpUsageList(std::vector<PowerUpUsageDTO> usages);
    void IncreasePowerUpUsageAmount(PowerUpTypes type, int amount);
    void IncreasePowerUpUsageDeltaAmount(PowerUpTypes type, int amount);
    const std::vector<PowerUpTypes>& GetLastSelectedPreLevelPowerUps() const;
    void SetLastSelectedPreLevelPowerUps(std::vector<PowerUpTypes> types);

    SkinTypes GetSilhouetteSkinType() const;
    void SetSilhouetteSkinType(SkinTypes type);
    SkinTypes GetEquippedSkinType() const;
    void SetEquippedSkinType(SkinTypes type);
    const std::vector<SkinTypes>& GetSkinInventory() const;
    void SetSkinInventory(std::vector<SkinTypes> inventory);
    void AddSkinToSkinInventory(SkinTypes skin);
    const std::vector<SprayPaletteColors>& GetSprayPaletteInventory() const;
    void SetSprayPaletteInventory(std::vector<SprayPaletteColors> inventory);
    void AddSprayPaletteToSprayPaletteInventory(SprayPaletteColors color);

    int GetPairMatchPackLevelProgress() const;
    void SetPairMatchPackLevelProgress(int progress);
    void IncreasePairMatchPackLevelProgress();
    void ResetPairMatchPackLevelProgress();
    PairMatchPacks GetLastEarnedPairMatchPack() const;
    void SetLastEarnedPairMatchPack(PairMatchPacks pack);
    const std::vector<PairMatchPacks>& GetPairMatchPackInventory() const;
    void SetPairMatchPackInventory(std::vector<PairMatchPacks> inventory);
    void AddPairMatchPackToPairMatchPackInventory(PairMatchPacks pack);
    const std::vector<PairMatchItemTypes>& GetEventItemInventory() const;
    void SetEventItemInventory(std::vector<PairMatchItemTypes> inventory);
    void AddItemTypeToEventItemInventory(PairMatchItemTypes type);

    // ---- Quests, bonus, stars, tournaments and daily claims (UserControllerRewards.cpp)

    const ReachLevelQuestDTO& GetReachLevelQuest() const;
    void SetReachLevelQuest(const ReachLevelQuestDTO& quest);
    const CollectStarQuestDTO& GetCollectStarQuestQuest() const;
    void SetCollectStarQuest(const CollectStarQuestDTO& quest);
    void IncreaseCollectStarQuest(int stars);
    const std::vector<MonthChallengeRecord>& GetMonthlyChallengeRecords() const;
    void SetMonthlyChallengeRecords(std::vector<MonthChallengeRecord> records);
    const std::vector<TrophyRecord>& GetTrophyRecords() const;
    void SetTrophyRecords(std::vector<TrophyRecord> records);

    int GetRewardProgress() const;
    void SetRewardProgress(int progress);
    void AddRewardProgress(int amount);
    void ResetRewardProgress();
    int GetBonusProgress() const;
    void SetBonusProgress(int progress);
    void AddBonusProgress(int amount);
    void ResetBonusProgress();
    int GetCollectedBonusCount() const;
    void SetCollectedBonusCount(int count);
    void AddCollectedBonusCount(int amount);
    void ResetCollectedBonusCount();
    int GetLastCollectedBonusLevel() const;
    void SetLastCollectedBonusLevel(int level);
    int GetLastFlyingChestRewardWatchedLevel() const;
    void SetLastFlyingChestRewardWatchedLevel(int level);

    int GetStarAmountDelta() const;
    void SetStarAmountDelta(int stars);
    void AddStarAmountDelta(int stars);
    int GetTournamentStarAmount() const;
    void SetTournamentStarAmount(int stars);
    void AddTournamentStarAmount(int stars);
    void SendStarTournamentEvent(int stars);
    int GetTournamentAboveUserStarAmount() const;
    void SetTournamentAboveUserStarAmount(int stars);
    const TournamentDataDTO& GetTournamentData() const;
    void SetTournamentData(const TournamentDataDTO& data);
    int GetTournamentLeagueRank() const;
    int GetLeaderboardPreviousTotalScore() const;
    void SetLeaderboardPreviousTotalScore(int score);

    int GetDailyRewardLastClaimDayIndex() const;
    void SetDailyRewardLastClaimDayIndex(int index);
    int GetDailyRewardLastClaimTimestamp() const;
    void SetDailyRewardLastClaimTimestamp(int timestamp);
    int GetEndlessTreasureLastClaimRewardIndex() const;
    void SetEndlessTreasureLastClaimRewardIndex(int index);
    int GetEndlessTreasureEndTimestamp() const;
    void SetEndlessTreasureEndTimestamp(int timestamp);
    int GetWheelOfFortuneLastClaimTimestamp() const;
    void SetWheelOfFortuneLastClaimTimestamp(int timestamp);

    const BattlePassDataDTO& GetBattlePassData() const;
    void SetBattlePassData(const BattlePassDataDTO& data);
    bool IsBattlePassPremiumPurchased() const;  // only while its season runs
    int GetBattlePassPreviousRewardIndex() const;
    void SetBattlePassPreviousRewardIndex(int index);
    int GetBattlePassPreviousUserIndexProgress() const;
    void SetBattlePassPreviousUserIndexProgress(int progress);

    // ---- Seasonal and rotating events (UserControllerEvents.cpp)

    // A pointer is to the stored record itself, or null while there is none. Without its record a setter does
    // nothing, and a getter answers 0 unless it says otherwise.
    SeasonalEventProgressDTO* GetSeasonalEventProgress();
    void SetSeasonalEventProgressDTO(std::optional<SeasonalEventProgressDTO> progress);
    void IncrementSeasonalEventMatches(int matches);
    void SetSeasonalEventMatches(int matches);
    void OnClaimSeasonalEventReward(int index, bool doubleReward);
    void OnShowRVOfferPopup();
    void OnShowIAPOfferPopup();
    void OnShowSeasonalEventStarterPopup();
    bool GetBoosterPurchasedForSeasonalEvent(const std::string& name) const;
    void SetBoosterPurchasedForSeasonalEvent(const std::string& name);
    int GetUserSawSeasonalEventBoosterIapTimestamp() const;
    void SetUserSawSeasonalEventBoosterIapTimestamp(int timestamp);

    // The record of the rotation is created on first use.
    CycleEventProgressDTO& GetCycleEventProgress();
    void SetCycleEventProgress(std::optional<CycleEventProgressDTO> progress);
    int GetCurrentCyclicEventEndTimestamp();
    void SetCurrentCyclicEventEndTimestamp(int timestamp);
    int GetNumberOfCycleEventsPlayed();
    void SetNumberOfCycleEventsPlayedSoFar(int count);
    int GetStreakEventConfigIndex();
    void SetStreakEventConfigIndex(int index);
    int GetItemCollectEventConfigIndex();
    void SetItemCollectEventConfigIndex(int index);
    int GetSagaMapEventConfigIndex();
    void SetSagaMapEventConfigIndex(int index);

    StreakEventProgressDTO* GetUserStreakEventProgress();
    void SetUserStreakEventProgress(std::optional<StreakEventProgressDTO> progress);
    bool GetUserSawStreakEventStarterPopup() const;  // true without a record
    void SetUserSawStreakEventStarterPopup(bool seen);
    void AddUnclaimedStreakEventRewards(const EventMilestone& milestone);
    void ClaimStreakEventRewards(const EventMilestone& milestone);
    void ClaimAllStreakEventRewards();
    const std::vector<EventMilestone>* GetUnclaimedStreakEventRewards() const;
    void SetNimbosLocation(int milestone, int streakTowardsNextMilestone);
    Vector2DTO GetNimbosLastMilestoneAndStreak() const;
    void UpdateUserStreakProgress(bool win);
    void ResetUserStreakProgress(bool win);
    int GetUserWinStreakProgress() const;
    void SetUserWinStreakProgress(int streak);
    int GetUserLoseStreakProgress() const;
    int GetUserStreakMilestoneProgress() const;
    void SetUserStreakMilestoneProgress(int milestone);
    int GetAttemptsForCurrentMilestone() const;
    void SetAttemptsForCurrentMilestone(int attempts);

    ItemCollectEventProgressDTO* GetUserItemCollectEventProgress();
    void SetUserItemCollectEventProgress(std::optional<ItemCollectEventProgressDTO> progress);
    bool GetUserSawItemCollectEventStarterPopup() const;  // true without a record
    void SetUserSawItemCollectEventStarterPopup(bool seen);
    void AddUnclaimedItemCollectEventRewards(const EventMilestone& milestone);
    void ClaimItemCollectEventRewards(const EventMilestone& milestone);
    void ClaimAllItemCollectEventRewards();
    const std::vector<EventMilestone>* GetUnclaimedItemCollectRewards() const;
    void SetNimbosItemCollectEventLocation(int milestone, int progressTowardsNextMilestone);
    Vector2DTO GetNimbosLastRoadLocation() const;
    int GetUserItemCollectMilestoneProgress() const;
    int GetUserItemCollectProgress() const;

    SagaMapEventProgressDTO* GetSagaMapProgress();
    void SetSagaMapProgress(std::optional<SagaMapEventProgressDTO> progress);
    int GetSagaHelpNextRequestTimestamp() const;
    void SetSagaHelpNextRequestTimestamp(int timestamp);
    int GetSagaSendHelpNextResetTimestamp() const;
    void SetSagaSendHelpNextResetTimestamp(int timestamp);
    int GetSagaSendHelpCount() const;
    void SetSagaSendHelpCount(int count);
    bool GetIsWaitingSagaHelp() const;
    void SetIsWaitingSagaHelp(bool value);

    // ---- Guild and referrals (UserControllerGuild.cpp)

    const GuildDataDTO& GetGuildData() const;
    void SetGuildData(const GuildDataDTO& data);
    bool GetIsJoinedAnyGuild() const;
    void SetIsJoinedAnyGuild(bool value);
    const std::vector<std::string>& GetAppliedGuilds() const;
    void SetAppliedGuilds(std::vector<std::string> guildIds);
    void AddGuildToAppliedGuilds(const std::string& guildId);
    void RemoveGuildFromAppliedGuilds(const std::string& guildId);
    void ResetAppliedGuilds();
    // Has the backend check the name of the guild the player leads. Calls back only when such a check was made.
    void IsGuildNameInvalid(Callback<const ProfanityCheckInfoDTO&, const GuildInfoDTO&> onGuildNameInvalid);
    void OnGuildNameInvalid(const ProfanityCheckInfoDTO& check, const GuildInfoDTO& guild);

    bool GetIsWaitingHelp() const;
    void SetIsWaitingHelp(bool value);
    int GetWaitingGoldHelpCount() const;
    void SetWaitingGoldHelpCount(int count);
    int GetGuildHelpNextRequestTimestamp() const;
    void SetGuildHelpNextRequestTimestamp(int timestamp);
    int GetGuildSendHelpNextResetTimestamp() const;
    void SetGuildSendHelpNextResetTimestamp(int timestamp);
    int GetGuildSendHelpCount() const;
    void SetGuildSendHelpCount(int count);
    void IncreaseGuildSendHelpCount(int amount);
    int GetGuildClaimBattlePassHelpNextResetTimestamp() const;
    void SetGuildClaimBattlePassHelpNextResetTimestamp(int timestamp);
    int GetGuildClaimBattlePassHelpCount() const;
    void SetGuildClaimBattlePassHelpCount(int count);
    void IncreaseGuildClaimBattlePassHelpCount(int amount);

    const std::string& GetLastClaimedGuildStarChestId() const;
    void SetLastClaimedGuildStarChestId(const std::string& id);
    int GetGuildChestStarAmountDelta() const;
    void SetGuildChestStarAmountDelta(int stars);
    void AddGuildChestStarAmountDelta(int stars);
    int GetGuildStarChestEndTimestamp() const;
    void SetGuildStarChestEndTimestamp(int timestamp);
    const GuildTournamentDataDTO& GetGuildTournamentData() const;
    void SetGuildTournamentData(const GuildTournamentDataDTO& data);
    const std::string& GetLastJoinedGuildTournamentId() const;
    void SetLastJoinedGuildTournamentId(const std::string& id);
    int GetGuildTournamentStarAmountDelta() const;
    void SetGuildTournamentStarAmountDelta(int stars);
    void AddGuildTournamentStarAmountDelta(int stars);
    int GetGuildTournamentEndTimestamp() const;
    void SetGuildTournamentEndTimestamp(int timestamp);

    const std::vector<ReferralGiftDTO>& GetReferralGifts() const;
    void SetReferralGifts(std::vector<ReferralGiftDTO> gifts);
    std::string GetReferrerUserId() const;  // empty when there is none
    void SetReferrerUserId(const std::string& id);

    // ---- Ad counters, the ad break, advertising ids and A/B statuses (UserControllerAds.cpp)

    bool IsAdsRemoved() const;
    void SetAdsRemoved(bool removed);
    bool IsAdsRemovedSubscription() const;
    void SetAdsRemovedSubscription(bool removed);
    int GetLastLevelGadsmeAdWasShown() const;
    void SetLastLevelGadsmeAdWasShown(int level);
    int GetLastLevelGadsmeItemWasMatched() const;
    void SetLastLevelGadsmeItemWasMatched(int level);

    int GetRewardedVideoRemainingLimitCheckDay() const;
    void SetRewardedVideoRemainingLimitCheckDay(int day);
    int GetRewardedVideoRemainingLimit() const;
    void SetRewardedVideoRemainingLimit(int limit);
    void DecreaseRewardedVideoRemainingLimit(int amount);
    int GetRewardedReviveLastWatchDay() const;
    void SetRewardedReviveLastWatchDay(int day);
    // The videos the player may still watch at a chest, by their segment's limits and today's count.
    int GetChestRVLimit();

    int GetRewardedVideoShowCount() const;
    void SetRewardedVideoShowCount(int count);
    void IncreaseRewardedVideoShowCount();
    int GetRewardedVideoShowCountPerDay() const;
    void SetRewardedVideoShowCountPerDay(int count);
    void IncreaseRewardedVideoShowCountPerDay();
    int GetRewardedVideoShowCountPerDayCheckDay() const;
    void SetRewardedVideoShowCountPerDayCheckDay(int day);

    int GetInterstitialShowCount() const;
    void SetInterstitialShowCount(int count);
    void IncreaseInterstitialShowCount();
    int GetInterstitialShowCountPerDay() const;
    void SetInterstitialShowCountPerDay(int count);
    void IncreaseInterstitialShowCountPerDay();
    int GetInterstitialShowCountPerDayCheckDay() const;
    void SetInterstitialShowCountPerDayCheckDay(int day);

    int GetNumberOfTimesUserHasSeenAdBreakTutorial() const;
    void SetNumberOfTutorialsSeen(int count);
    void IncrementNumberOfTimesAdBreakTutorialSeen();
    void SetUserSawAdBreakTutorialToday(bool seen);
    // Despite its name: true while the tutorial has not been shown today.
    bool HasUserSeenAdBreakTutorialToday() const;
    bool GetAdBreakUfoDiscountSeenPreviously() const;
    void SetAdBreakUfoDiscountWasOfferedPreviously(bool offered);
    int GetTimesPlayerGivenAdBreakOption() const;
    void IncrementAdBreakOptionShownToHighValueUser();
    int GetTimesPlayerOptedInToAdBreak() const;
    void IncrementPlayerOptedInToAdBreak();

    const std::string& GetGoogleAdId() const;
    void SetGoogleAdId(const std::string& id);
    const std::string& GetGoogleAppSetId() const;
    void SetGoogleAppSetId(const std::string& id);
    const std::string& GetIDFA() const;
    void SetIDFA(const std::string& id);
    bool GetIsInstallRequestSent() const;
    void SetIsInstallRequestSent(bool sent);

    int GetEnergyABStatus() const;
    int GetInvitePopupABStatus() const;
    int GetAdaptiveBannerLatestABStatus() const;
    void SetAdaptiveBannerLatestABStatus(int status);
    int GetPiggyBankUpgradeABStatus() const;
    void SetPiggyBankUpgradeABStatus(int status);
    int GetLastTwentyPacksFirstABStatus() const;
    void SetLastTwentyPacksFirstABStatus(int status);

    // ---- Purchases, offers, subscriptions and revenue in US dollars (UserControllerPurchases.cpp)

    bool GetIsPayer() const;
    void SetIsPayer(bool value);
    SpenderSegment GetSpenderSegment() const;
    const std::string& GetTrackerType() const;
    void SetTrackerType(const std::string& type);
    const std::string& GetLastFyberOfferWallTransactionId() const;
    void SetLastFyberOfferWallTransactionId(const std::string& id);
    int GetLastPurchaseTimestamp() const;
    void SetLastPurchaseTimestamp(int timestamp);
    int GetPurchasedTotalGoldCount() const;
    void SetPurchasedTotalGoldCount(int count);
    void AddPurchasedTotalGoldCount(int amount);
    bool IsBeginnerBundlePurchased() const;
    void SetBeginnerBundlePurchased(bool purchased);
    const std::vector<ProductTypes>& GetPurchasedProductTypes() const;
    void SetPurchasedProductTypes(std::vector<ProductTypes> types);
    void AddProductTypeToPurchasedProductTypes(ProductTypes type);
    int GetShopEnteredCount() const;
    void IncrementShopEnteredCount();

    SubscriptionTypes GetSubscriptionType() const;
    void SetSubscriptionType(SubscriptionTypes type);
    int GetSubscriptionEndTimestamp() const;
    void SetSubscriptionEndTimestamp(int timestamp);
    int GetSubscriptionRewardsClaimTimestamp() const;
    void SetSubscriptionRewardsClaimTimestamp(int timestamp);

    float GetTotalPaymentAmount() const;
    void AddTotalPaymentAmount(float usd);
    void AddPaymentsSinceLastLevelEnd(float usd);
    float GetPaymentsSinceLastLevelEnd(bool reset);
    float GetTotalLifeTimeValue() const;
    void AddTotalLifeTimeValue(float usd);
    void ResetTotalLifeTimeValue();
    float GetTotalAdLifeTimeValue() const;
    void AddTotalAdLifeTimeValue(float usd);
    void ResetTotalAdLifeTimeValue();
    float GetCurrentAdLifeTimeValue() const;
    void AddCurrentAdLifeTimeValue(float usd);
    void ResetCurrentAdLifeTimeValue();
    int GetLastLifeTimeValueSendPrice() const;
    void SetLastLifeTimeValueSendPrice(int price);

    // Clears the type before it reads it, which keeps the timed starter offer switched off: always None.
    InAppOfferTypes GetCurrentInAppOfferType();
    void SetCurrentInAppOfferType(InAppOfferTypes type);
    int GetInAppOfferEndTimestamp() const;
    void SetInAppOfferEndTimestamp(int timestamp);
    const std::vector<InAppOfferTypes>& GetPurchasedInAppOfferTypes() const;
    void SetPurchasedInAppOfferTypes(std::vector<InAppOfferTypes> types);
    void AddInAppOfferTypeToPurchasedInAppOfferTypes(InAppOfferTypes type);
    SpecialOfferTypes GetCurrentSpecialOfferType() const;
    void SetCurrentSpecialOfferType(SpecialOfferTypes type);
    int GetLastSpecialOfferPurchaseYear() const;
    void SetLastSpecialOfferPurchaseYear(int year);
    const std::vector<SpecialOfferTypes>& GetPurchasedSpecialOfferTypes() const;
    void SetPurchasedSpecialOfferTypes(std::vector<SpecialOfferTypes> types);
    void AddSpecialOfferTypeToPurchasedSpecialOfferTypes(SpecialOfferTypes type);
    IncrementalOfferTypes GetLastPurchasedIncrementalOfferType() const;
    void SetLastPurchasedIncrementalOfferType(IncrementalOfferTypes type);
    const std::vector<IncrementalOfferTypes>& GetPurchasedIncrementalOfferTypes() const;
    void SetPurchasedIncrementalOfferTypes(std::vector<IncrementalOfferTypes> types);
    void AddIncrementalOfferTypeToPurchasedSpecialOfferTypes(IncrementalOfferTypes type);

    // ---- Account flags, consent and prompts (UserControllerFlags.cpp)

    bool GetIsLoggedInWithFacebook() const;
    void SetIsLoggedInWithFacebook(bool value);
    bool GetIsLoggedInWithGooglePlayGames() const;
    void SetIsLoggedInWithGooglePlayGames(bool value);
    bool GetIsSurveyCompleted() const;
    void SetIsSurveyCompleted(bool value);
    bool GetIsGameRated() const;
    void SetIsGameRated(bool value);
    bool GetUserCheckedUsOutOnFacebook() const;
    void SetUserCheckedUsOutOnFacebook(bool value);
    bool ShouldShowCheckUsOutOnFacebook() const;
    void SetShouldShowCheckUsOutOnFacebook(bool value);
    bool GetIsVibrationActive() const;
    void SetIsVibrationActive(bool value);
    bool GetIsSignupEventSent() const;
    void SetIsSignupEventSent();

    bool GetIsGDPRAccepted() const;
    void SetIsGDPRAccepted(bool value);
    bool GetUserSeesPersonalizedAds() const;
    void SetUserSeesPersonalizedAds(bool value);
    bool HasUserSeenUpdatedTOS() const;
    void UpdateUserSeenUpdatedTOS();
    int GetIdfaBannerNextDisplayTimestamp() const;
    void SetIdfaBannerCooldown(int seconds);
    int GetMainMenuIdfaPopupNextDisplayTimestamp() const;
    void SetMainMenuIdfaPopupCooldown(int seconds);

    // ---- Decision models (UserControllerModels.cpp)

    bool IsUsingChurnLevelDesignData() const;
    void SetUsingChurnLevelDesignData(bool value);
    void MakeLevelDesignChurnModelRequest();
    void OnLevelDesignChurnModelRequestComplete(float churnProbability);
    std::string GetChurnModelReturnStatus() const;
    void SetChurnModelResultStatus(const std::string& status);

    // The getters rebuild the answer from the saved picks, and give null without a valid one.
    void SetUserMabSkipItData(const MABSaveData& data);
    void SetUserMabRemoveAdsData(const RemoveAdsData& data);
    const MABSaveData* GetUserMabSkipItData();
    const RemoveAdsData* GetUserMabAdBlockData();
    const MABSaveData* GetUserMabData(const std::string& experimentName);

    void MakeRLDynamicDifficultyRequest(int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                        int nextLevelItemsGiven, int nextLevelTimeGiven, float matchVelocity,
                                        const std::string& endingEvent, bool timerUsed, int freezesUsed,
                                        bool magnetUsed, int hintsUsed);

    // ---- Delta twins and sync reasons (UserControllerDeltas.cpp)

    const std::vector<SyncFlagEnum>& GetSyncFlagEnumList() const;
    void SetSyncFlagEnumList(std::vector<SyncFlagEnum> reasons);

    int GetSessionCountDelta() const;
    int GetUserHighScoreDelta() const;
    int GetCurrentScoreDelta() const;
    int GetGoldDelta() const;
    int GetSkipItsDelta() const;
    int GetAdBlockTimeRemainingDelta() const;
    int GetDiamondDelta() const;
    int GetFullLifeTimestampDelta() const;
    int GetInfiniteLifeTimestampDelta() const;
    int GetLastPurchaseTimestampDelta() const;
    int GetFreeGoldNextClaimTimestampDelta() const;
    int GetGuildHelpNextRequestTimestampDelta() const;
    int GetGuildSendHelpNextResetTimestampDelta() const;
    int GetGuildSendHelpCountDelta() const;
    int GetSubscriptionEndTimestampDelta() const;
    int GetSubscriptionRewardsClaimTimestampDelta() const;
    int GetInAppOfferEndTimestampDelta() const;
    int GetRewardedVideoRemainingLimitCheckDayDelta() const;
    int GetRewardedVideoRemainingLimitDelta() const;
    int GetRewardedReviveLastWatchDayDelta() const;
    int GetRewardProgressDelta() const;
    int GetBonusProgressDelta() const;
    int GetCollectedBonusCountDelta() const;
    int GetLastCollectedBonusLevelDelta() const;
    int GetLastFlyingChestRewardWatchedLevelDelta() const;
    int GetUserDifficultyTierDelta() const;
    int GetCrownRushTierDelta() const;
    int GetLastLevelLostCountDelta() const;
    int GetTournamentStarAmountDelta() const;
    int GetTournamentAboveUserStarAmountDelta() const;
    int GetLeaderboardPreviousTotalScoreDelta() const;
    int GetPairMatchPackLevelProgressDelta() const;
    int GetPiggyBankUpgradeTierDelta() const;
    int GetPiggyBankCollectedGoldCountDelta() const;
    int GetPurchasedTotalGoldCountDelta() const;
    const std::vector<int>& GetLevelsDelta() const;
    const std::vector<std::string>& GetAppliedGuildsDelta() const;
    const std::vector<PowerUpDTO>& GetPowerUpListDelta() const;
    const std::vector<PowerUpUsageDTO>& GetPowerUpUsageListDelta() const;
    const std::vector<LifeDTO>& GetLifeInventoryDelta() const;
    const std::vector<SkinTypes>& GetSkinInventoryDelta() const;
    const std::vector<PairMatchPacks>& GetPairMatchPackInventoryDelta() const;
    const std::vector<SprayPaletteColors>& GetSprayPaletteInventoryDelta() const;
    const std::vector<ProductTypes>& GetPurchasedProductTypesDelta() const;
    const std::vector<InAppOfferTypes>& GetPurchasedInAppOfferTypesDelta() const;
    const std::vector<SpecialOfferTypes>& GetPurchasedSpecialOfferTypesDelta() const;
    const std::vector<IncrementalOfferTypes>& GetPurchasedIncrementalOfferTypesDelta() const;
    void SetPowerUpListDelta(std::vector<PowerUpDTO> delta);
    void SetPowerUpUsageListDelta(std::vector<PowerUpUsageDTO> delta);
    void ResetAllDeltaVariables();
    void LogDeltaVariables() const;

    // ---- Identity and profile (UserControllerIdentity.cpp)

    std::shared_ptr<Texture> ProfilePicture;  // from the social network; not saved

    Event<const std::string&> OnNicknameChanged;
    Event<const std::string&> OnDeviceUniqueIdChanged;
    Event<const std::string&> OnFacebookIdChanged;
    Event<const std::string&> OnGameCenterIdChanged;
    Event<const std::string&> OnAppleIdChanged;
    Event<const std::string&> OnGooglePlayGameIdChanged;
    Event<const std::string&> OnCountryCodeChanged;
    Event<const std::string&> OnProfileStickerChanged;

    // The player has no visible account: its e-mail and password follow from the device unique id.
    struct AccountKeys {
        std::string key1, key2, key3;
    };
    static AccountKeys GenerateAndReturnAppropriateKeys(const std::string& deviceUniqueId);
    static std::string CreateAndReturnUserEmailFromKeys(const std::string& key1, const std::string& key2);
    static std::string CreateAndReturnUserPasswordFromKeys(const std::string& key3) { return key3; }
    bool IsUserHaveEmailPassword() const;
    std::string GetUserEmail() const;
    std::string GetUserPassword() const;
    void SetUserEmailPassword(const std::string& key1, const std::string& key2, const std::string& key3);

    // The advertising id itself, or a random id when it is empty or all zeros.
    std::string GetDeviceUniqueIdFromAdvertisingIdentifier(const std::string& advertisingId) const;
    // All that a log may show of the id, since the password follows from it: its last four characters.
    static std::string MaskDeviceUniqueId(const std::string& id);
    const std::string& GetDeviceUniqueId() const;
    void SetDeviceUniqueId(const std::string& id);
    const std::string& GetAdId() const;
    void SetAdId(const std::string& id);
    // While it is empty, asks the attribution SDK and falls back on the advertising id.
    const std::string& GetAdjustAdId();
    void SetAdjustAdId(const std::string& id);

    const std::string& GetFacebookId() const;
    void SetFacebookId(const std::string& id);
    const std::string& GetGameCenterId() const;
    void SetGameCenterId(const std::string& id);
    const std::string& GetAppleId() const;
    void SetAppleId(const std::string& id);
    const std::string& GetGooglePlayGamesId() const;
    void SetGooglePlayGamesId(const std::string& id);

    const std::string& GetNickname() const;
    // False for an empty or generated name.
    bool IsNicknameChanged() const;
    // Stores the name once the backend has accepted it.
    void SetNickname(const std::string& nickname, Callback<const NicknameInfoDTO&> onNicknameSet);
    // Has the backend check a chosen name that has not passed yet. Calls back only when such a check was made.
    void IsNicknameInvalid(Callback<const ProfanityCheckInfoDTO&> onNicknameInvalid);

    bool IsCountryCodeSet() const;
    bool IsCountrySet() const;
    // Both in lower case, or "unknown".
    std::string GetCountryCode() const;
    std::string GetCountry() const;
    void SetCountryCode(const std::string& countryCode);
    void SetCountry(const std::string& country);
    // Tries every second until the geolocation service answers.
    void FindCountryCode();

    bool HasPlayerSeenProfile() const;
    void SetPlayerSeenProfile();
    bool HasUnseenProfileUpdates() const;
    void SetHasUnseenProfileUpdates(bool value);
    // The country code while no sticker is chosen.
    std::string GetProfileSticker() const;
    void SetProfileSticker(const std::string& sticker);
    PlayerStatsDTO& GetPlayerStats();
    void SetPlayerStats(const PlayerStatsDTO& stats);
    const std::vector<UnmintedStickersDTO>& GetUnMintedStickers() const;
    void SetUnMintedStickers(std::vector<UnmintedStickersDTO> stickers);

    const std::string& GetFirstOpenVersion() const;
    const std::string& GetFirstOpenDate() const;
    int GetFirstOpenTimestamp() const;
    int GetRegisterDay() const;
    int GetLastRetentionSendDay() const;
    void SetLastRetentionSendDay(int day);
    int GetLastLoginDay() const;
    void SetLastLoginDay(int day);
    int GetConsecutiveLoginDays() const;
    void AddConsecutiveLoginDays();
    bool IsUserCompleteAllLevels() const;

    // ---- Sign-in and token (UserControllerSignIn.cpp)

    // Receives the signed-in user, or nothing after a failure.
    using SignInCallback = Callback<std::optional<AuthUser>>;

    std::string Token;  // for the backend; empty until the first refresh and after a logout
    bool IsFirebaseAvailable = false;

    Event<> OnTokenReceived;
    Event<const std::string&> OnLoginCompleted;  // the user id, or empty after a failed attempt; may repeat

    // The signed-in account's id; empty while there is none.
    std::string GetUserId() const;
    bool IsLoggedIn() const { return _firebaseUser.has_value(); }
    bool IsLoggedInWithFirebase() const { return IsLoggedIn(); }

    void CreateDefaultFirebaseInstance();
    void InitializeFirebase(Callback<bool> onInitialized);
    void StartInitializeFirebaseFlow(Callback<bool> onInitialized);
    // Signs in to the generated account, creating it if need be, and tries every minute until that works. Calls back
    // after each attempt, and once more a minute after the one that succeeded.
    void StartLoginFirebaseFlow(SignInCallback onLogin = {});
    void CompleteLoginFirebaseFlow(const AuthUser& user, const SignInCallback& onLogin);
    void LogoutFirebase();
    // A credential that belongs to another account signs in to that account instead.
    void StartLinkWithCredentialFirebaseFlow(const AuthCredential& credential, SignInCallback onLinked);
    void StartUnlinkWithCredentialFirebaseFlow(std::string_view providerId, SignInCallback onUnlinked);

    void StartUpdateTokenLoop();
    void StopUpdateTokenLoop();
    void SendGameInstallRequest();
    void CrashlyticsLog(const std::string& message) const;

private:
    void OnCreate() override;

    std::optional<User> ReadStoredUser();
    User CreateUser() const;
    void WritePendingSave();
    void WriteMirror(const std::string& text);
    // The mirror file's record; otherwise `error` says why there is none.
    std::optional<User> ReadMirror(std::string& error) const;
    void DeleteUserData();
    void GrantDefaultGoldWhenReady();
    const User& SentUser() const;
    void ForgetSentRecord();
    void FinishTakingServerCopy(const UserDataServerResponseDTO& userData, std::string_view operation);

    // A pending ForceSave is never lowered.
    void RequestSave(SaveState mode, std::optional<SyncFlagEnum> reason = std::nullopt);
    // These do all the bookkeeping that the field's row in DeltaTwins.h asks for. SetCounter returns new minus old.
    int SetCounter(int User::* field, int value);
    void TrackChange(int User::* twin, int change);
    template <class Item>
    void SetList(std::vector<Item> items);
    template <class Item>
    void AddToList(Item item);

    void ChangePowerUpAmount(PowerUpTypes type, int change, bool reportEmptyStock);
    void SendLowBalanceEvent(const std::string& type, int balance);
    bool IsWithinFirstWeek() const;
    void CheckNameOfLedGuild(const GuildInfoDTO& guild);
    void LogToSupport(const std::string& line) const;

    void StartSignIn();
    void OnStartUpLogin(const std::optional<AuthUser>& user);
    Task LoginFirebase(SignInCallback onLogin);
    void CheckUserSignedUpAlready(Callback<bool> onChecked);
    void CreateUserWithEmailPassword(const SignInCallback& onLogin);
    void SignInUserWithEmailPassword(const SignInCallback& onLogin);
    void FinishSignIn(std::string_view operation, const AuthResult<AuthUser>& result, const SignInCallback& onLogin);
    void LogAuthFailure(std::string_view operation, const AuthStatus& status, bool toSupport) const;
    Task UpdateTokenLoop();
    void OnTokenAnswer(const AuthResult<std::string>& result);

    const std::unique_ptr<User> _currentUser;  // replaced in place, so references into it stay valid
    std::unique_ptr<User> _sentUser;           // as of the last sync request
    SaveState _saveState = SaveState::None;
    float _lastSaveTime = 0;  // real seconds since the app started
    bool _isSessionCounted = false;
    Callback<const ProfanityCheckInfoDTO&, const GuildInfoDTO&> _onGuildNameInvalid;
    std::optional<AuthUser> _firebaseUser;
    std::int64_t _lastTokenUpdateTime = 0;  // the device's UTC, unix seconds
    TaskHandle _updateTokenCoroutine;
    ZundLogController _logController{ZundLogLevels::Log, "UserController"};
};

}  // namespace tandix
