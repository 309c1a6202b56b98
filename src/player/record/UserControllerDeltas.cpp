/*
 * Records how far the user's counters have moved, next to the counters themselves. A counter write
 * goes through SetCounter, which works out the difference and hands it to TrackChange, where it is
 * added to the counter's twin and a save is requested under the twin's rule. The getters expose
 * the twins as they stand, and ResetAllDeltaVariables clears them and forces a save. The list
 * twins are replaced as a whole by their own setters, which request no save.
 */
#include "platform/runtime/Log.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {

// Writes the new value and returns the signed change. From 120 to 150 the twin gains 30; a
// following write of 100 gives -50 and leaves the twin at -20. Writing the same value yields 0 but
// still requests a save.
int UserController::SetCounter(int User::* field, int value) {
    // std::exchange stores the new value and hands back the old one, so this single line both
    // updates the record and supplies what the subtraction needs.
    const int change = SaturatingSubtract(value, std::exchange((*_currentUser).*field, value));
    TrackChange(twins::CounterOf(field).delta, change);
    return change;
}

// Takes the twin and not the counter, so a change can be booked without writing the counter here.
// Repeated changes add up until the twins are reset.
void UserController::TrackChange(int User::* twin, int change) {
    int& delta = (*_currentUser).*twin;
    delta = SaturatingAdd(delta, change);
    // The lookup is made with the twin here and with the counter in SetCounter, so CounterOf has
    // to recognise both members of a pair.
    const twins::Rule& rule = twins::CounterOf(twin).rule;
    RequestSave(rule.save, rule.reason);
}

// Returns a reference into the live record: it shows later changes, and iterators taken from it do
// not survive a replacement of the list.
const std::vector<SyncFlagEnum>& UserController::GetSyncFlagEnumList() const {
    return _currentUser->SyncFlagEnumList;
}

// Replaces the whole list and requests no save. A caller that wants to add a reason has to pass
// the old ones along too.
void UserController::SetSyncFlagEnumList(std::vector<SyncFlagEnum> reasons) {
    _currentUser->SyncFlagEnumList = std::move(reasons);
}

int UserController::GetSessionCountDelta() const {
    return _currentUser->SessionCountDelta;
}

int UserController::GetUserHighScoreDelta() const {
    return _currentUser->HighScoreDelta;
}

int UserController::GetCurrentScoreDelta() const {
    return _currentUser->CurrentScoreDelta;
}

int UserController::GetGoldDelta() const {
    return _currentUser->GoldDelta;
}

int UserController::GetSkipItsDelta() const {
    return _currentUser->SkipItsDelta;
}

int UserController::GetAdBlockTimeRemainingDelta() const {
    return _currentUser->AdBlockTimeRemainingDelta;
}

int UserController::GetDiamondDelta() const {
    return _currentUser->DiamondDelta;
}

// For a timestamp written through SetCounter the twin is a shift in seconds and not a moment:
// moving the timestamp from 1000 to 2800 adds 1800.
int UserController::GetFullLifeTimestampDelta() const {
    return _currentUser->FullLifeTimestampDelta;
}

int UserController::GetInfiniteLifeTimestampDelta() const {
    return _currentUser->InfiniteLifeTimestampDelta;
}

int UserController::GetLastPurchaseTimestampDelta() const {
    return _currentUser->LastPurchaseTimestampDelta;
}

int UserController::GetFreeGoldNextClaimTimestampDelta() const {
    return _currentUser->FreeGoldNextClaimTimestampDelta;
}

int UserController::GetGuildHelpNextRequestTimestampDelta() const {
    return _currentUser->GuildHelpNextRequestTimestampDelta;
}

int UserController::GetGuildSendHelpNextResetTimestampDelta() const {
    return _currentUser->GuildSendHelpNextResetTimestampDelta;
}

int UserController::GetGuildSendHelpCountDelta() const {
    return _currentUser->GuildSendHelpCountDelta;
}

int UserController::GetSubscriptionEndTimestampDelta() const {
    return _currentUser->SubscriptionEndTimestampDelta;
}

int UserController::GetSubscriptionRewardsClaimTimestampDelta() const {
    return _currentUser->SubscriptionRewardsClaimTimestampDelta;
}

int UserController::GetInAppOfferEndTimestampDelta() const {
    return _currentUser->InAppOfferEndTimestampDelta;
}

int UserController::GetRewardedVideoRemainingLimitCheckDayDelta() const {
    return _currentUser->RewardedVideoRemainingLimitCheckDayDelta;
}

int UserController::GetRewardedVideoRemainingLimitDelta() const {
    return _currentUser->RewardedVideoRemainingLimitDelta;
}

// The field behind this getter is spelled with Data where the method has Day; search for both when
// changing either.
int UserController::GetRewardedReviveLastWatchDayDelta() const {
    return _currentUser->RewardedReviveLastWatchDataDelta;
}

int UserController::GetRewardProgressDelta() const {
    return _currentUser->RewardProgressDelta;
}

int UserController::GetBonusProgressDelta() const {
    return _currentUser->BonusProgressDelta;
}

int UserController::GetCollectedBonusCountDelta() const {
    return _currentUser->CollectedBonusCountDelta;
}

int UserController::GetLastCollectedBonusLevelDelta() const {
    return _currentUser->LastCollectedBonusLevelDelta;
}

int UserController::GetLastFlyingChestRewardWatchedLevelDelta() const {
    return _currentUser->LastFlyingChestRewardWatchedLevelDelta;
}

int UserController::GetUserDifficultyTierDelta() const {
    return _currentUser->UserDifficultyTierDelta;
}

int UserController::GetCrownRushTierDelta() const {
    return _currentUser->CrownRushTierDelta;
}

int UserController::GetLastLevelLostCountDelta() const {
    return _currentUser->LastLevelLostCountDelta;
}

int UserController::GetTournamentStarAmountDelta() const {
    return _currentUser->TournamentStarAmountDelta;
}

int UserController::GetTournamentAboveUserStarAmountDelta() const {
    return _currentUser->TournamentAboveUserStarAmountDelta;
}

int UserController::GetLeaderboardPreviousTotalScoreDelta() const {
    return _currentUser->LeaderboardPreviousTotalScoreDelta;
}

int UserController::GetPairMatchPackLevelProgressDelta() const {
    return _currentUser->PairMatchPackLevelProgressDelta;
}

int UserController::GetPiggyBankUpgradeTierDelta() const {
    return _currentUser->PiggyBankUpgradeTierDelta;
}

int UserController::GetPiggyBankCollectedGoldCountDelta() const {
    return _currentUser->PiggyBankCollectedGoldCountDelta;
}

int UserController::GetPurchasedTotalGoldCountDelta() const {
    return _currentUser->PurchasedTotalGoldCountDelta;
}

// The list getters return references to the record's own vectors, without a copy. Copy the result
// if it has to outlive the next change to the list.
const std::vector<int>& UserController::GetLevelsDelta() const {
    return _currentUser->LevelsDelta;
}

const std::vector<std::string>& UserController::GetAppliedGuildsDelta() const {
    return _currentUser->AppliedGuildsDelta;
}

// For a fresh record this starts as the full starting list, copied there by CheckDefaultVariables
// when it was still empty.
const std::vector<PowerUpDTO>& UserController::GetPowerUpListDelta() const {
    return _currentUser->PowerUpListDelta;
}

const std::vector<PowerUpUsageDTO>& UserController::GetPowerUpUsageListDelta() const {
    return _currentUser->PowerUpUsageListDelta;
}

const std::vector<LifeDTO>& UserController::GetLifeInventoryDelta() const {
    return _currentUser->LifeInventoryDelta;
}

const std::vector<SkinTypes>& UserController::GetSkinInventoryDelta() const {
    return _currentUser->SkinInventoryDelta;
}

const std::vector<PairMatchPacks>& UserController::GetPairMatchPackInventoryDelta() const {
    return _currentUser->PairMatchPackInventoryDelta;
}

const std::vector<SprayPaletteColors>& UserController::GetSprayPaletteInventoryDelta() const {
    return _currentUser->SprayPaletteInventoryDelta;
}

const std::vector<ProductTypes>& UserController::GetPurchasedProductTypesDelta() const {
    return _currentUser->PurchasedProductTypesDelta;
}

const std::vector<InAppOfferTypes>& UserController::GetPurchasedInAppOfferTypesDelta() const {
    return _currentUser->PurchasedInAppOfferTypesDelta;
}

const std::vector<SpecialOfferTypes>& UserController::GetPurchasedSpecialOfferTypesDelta() const {
    return _currentUser->PurchasedSpecialOfferTypesDelta;
}

const std::vector<IncrementalOfferTypes>& UserController::GetPurchasedIncrementalOfferTypesDelta() const {
    return _currentUser->PurchasedIncrementalOfferTypesDelta;
}

// Replaces the twin without adding to what it held and requests no save. Callers that need the
// earlier changes must merge them before the call.
void UserController::SetPowerUpListDelta(std::vector<PowerUpDTO> delta) {
    _currentUser->PowerUpListDelta = std::move(delta);
}

// CheckDefaultVariables passes an entry with 0 for each power-up type here, so the list is not
// empty even before a power-up is used.
void UserController::SetPowerUpUsageListDelta(std::vector<PowerUpUsageDTO> delta) {
    _currentUser->PowerUpUsageListDelta = std::move(delta);
}

// Whatever the twins held is gone after this call, so every use of the deltas has to come first.
void UserController::ResetAllDeltaVariables() {
    twins::Reset(*_currentUser);
    // Requested after the reset, so that the forced save covers the cleared twins; the other way
    // round, a save could store the old changes once more.
    RequestSave(SaveState::ForceSave);
}

void UserController::LogDeltaVariables() const {
    // The level figure is the number of entries in the list, not a level: entries 7, 8 and 9 are
    // logged as 3.
    LogToSupport(fmt::format("Gold Delta: {} /// Level Delta: {}", GetGoldDelta(), GetLevelsDelta().size()));
    LogToSupport(DescribePowerUps("Power Up Delta", GetPowerUpListDelta()));
}

}  // namespace tandix
