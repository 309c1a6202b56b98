/*
 * Keeps reward and event state on the current user record: quests, challenge records, progress
 * counters, tournament stars, claim times and the battle pass. The add and reset methods work
 * through the matching setter, so the events, deltas and save requests tied to a value also happen
 * for those changes. Sums saturate instead of wrapping. Structured data is replaced whole, so
 * changing one field means copying the object, editing the copy and passing it back to the setter.
 */
#include "analytics/AnalyticsController.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// Upper limit for the stars one call may add to the collect quest, not for the quest's total.
constexpr int kMaxQuestStarsAtOnce = 1000;

}  // namespace

const ReachLevelQuestDTO& UserController::GetReachLevelQuest() const {
    return _currentUser->ReachLevelQuest;
}

// Both quest setters pass the same sync flag, so the request does not tell which of the two quests
// changed.
void UserController::SetReachLevelQuest(const ReachLevelQuestDTO& quest) {
    _currentUser->ReachLevelQuest = quest;
    RequestSave(SaveState::Save, SyncFlagEnum::Quest);
}

const CollectStarQuestDTO& UserController::GetCollectStarQuestQuest() const {
    return _currentUser->CollectStarQuest;
}

void UserController::SetCollectStarQuest(const CollectStarQuestDTO& quest) {
    _currentUser->CollectStarQuest = quest;
    RequestSave(SaveState::Save, SyncFlagEnum::Quest);
}

void UserController::IncreaseCollectStarQuest(int stars) {
    // Works on a copy, because the getter gives only const access and the setter is what asks for
    // the save with the quest flag.
    CollectStarQuestDTO quest = GetCollectStarQuestQuest();
    // A call can only add: -5 counts as 0 and 2500 as 1000. The setter still runs when nothing is
    // added.
    quest.currentStarAmount = SaturatingAdd(quest.currentStarAmount, std::clamp(stars, 0, kMaxQuestStarsAtOnce));
    SetCollectStarQuest(quest);
}

const std::vector<MonthChallengeRecord>& UserController::GetMonthlyChallengeRecords() const {
    return _currentUser->MonthChallengeRecords;
}

// Taken by value and moved into place, so a caller that gives up its list avoids a copy. The old
// records are replaced, not merged.
void UserController::SetMonthlyChallengeRecords(std::vector<MonthChallengeRecord> records) {
    _currentUser->MonthChallengeRecords = std::move(records);
    RequestSave(SaveState::Save, SyncFlagEnum::DailyChallenge);
}

const std::vector<TrophyRecord>& UserController::GetTrophyRecords() const {
    return _currentUser->TrophyRecords;
}

void UserController::SetTrophyRecords(std::vector<TrophyRecord> records) {
    _currentUser->TrophyRecords = std::move(records);
    RequestSave(SaveState::Save, SyncFlagEnum::DailyChallenge);
}

int UserController::GetRewardProgress() const {
    return _currentUser->RewardProgress;
}

void UserController::SetRewardProgress(int progress) {
    SetCounter(&User::RewardProgress, progress);
}

// A negative amount lowers the progress, and nothing here stops it from going below zero.
void UserController::AddRewardProgress(int amount) {
    SetRewardProgress(SaturatingAdd(GetRewardProgress(), amount));
}

void UserController::ResetRewardProgress() {
    SetRewardProgress(0);
}

int UserController::GetBonusProgress() const {
    return _currentUser->BonusProgress;
}

void UserController::SetBonusProgress(int progress) {
    SetCounter(&User::BonusProgress, progress);
}

void UserController::AddBonusProgress(int amount) {
    SetBonusProgress(SaturatingAdd(GetBonusProgress(), amount));
}

void UserController::ResetBonusProgress() {
    SetBonusProgress(0);
}

int UserController::GetCollectedBonusCount() const {
    return _currentUser->CollectedBonusCount;
}

void UserController::SetCollectedBonusCount(int count) {
    // SetCounter runs first, as the argument, so the record is updated before listeners are called
    // with its result.
    OnCollectedBonusUpdated.Raise(SetCounter(&User::CollectedBonusCount, count));
}

void UserController::AddCollectedBonusCount(int amount) {
    SetCollectedBonusCount(SaturatingAdd(GetCollectedBonusCount(), amount));
}

// Goes through the setter so that listeners hear about the reset as well.
void UserController::ResetCollectedBonusCount() {
    SetCollectedBonusCount(0);
}

int UserController::GetLastCollectedBonusLevel() const {
    return _currentUser->LastCollectedBonusLevel;
}

void UserController::SetLastCollectedBonusLevel(int level) {
    SetCounter(&User::LastCollectedBonusLevel, level);
}

int UserController::GetLastFlyingChestRewardWatchedLevel() const {
    return _currentUser->LastFlyingChestRewardWatchedLevel;
}

void UserController::SetLastFlyingChestRewardWatchedLevel(int level) {
    SetCounter(&User::LastFlyingChestRewardWatchedLevel, level);
}

int UserController::GetStarAmountDelta() const {
    return _currentUser->StarAmountDelta;
}

// Overwrites the pending delta; AddStarAmountDelta is the one that builds on it. Neither touches
// the tournament stars, which have a delta of their own.
void UserController::SetStarAmountDelta(int stars) {
    _currentUser->StarAmountDelta = stars;
    RequestSave(SaveState::Save);
}

void UserController::AddStarAmountDelta(int stars) {
    SetStarAmountDelta(SaturatingAdd(GetStarAmountDelta(), stars));
}

int UserController::GetTournamentStarAmount() const {
    return _currentUser->TournamentStarAmount;
}

// The report goes out before the save is asked for, on every call, also when the amount stays as it was.
void UserController::SetTournamentStarAmount(int stars) {
    // The exchange stores the new amount and yields the old one, so going from 40 to 55 gives 15
    // and going back gives -15. Reading the old amount after the write would make each change
    // zero.
    const int change = SaturatingSubtract(stars, std::exchange(_currentUser->TournamentStarAmount, stars));
    SendStarTournamentEvent(stars);
    TrackChange(&User::TournamentStarAmountDelta, change);
}

// Hands the setter the new total, so the event carries the full amount and not just the stars
// added.
void UserController::AddTournamentStarAmount(int stars) {
    SetTournamentStarAmount(SaturatingAdd(GetTournamentStarAmount(), stars));
}

// Reports the number it is given without reading or changing the record, so it can also be called
// on its own.
void UserController::SendStarTournamentEvent(int stars) {
    Controllers().AnalyticsController->SendStarTournamentEvent(stars);
}

int UserController::GetTournamentAboveUserStarAmount() const {
    return _currentUser->TournamentAboveUserStarAmount;
}

void UserController::SetTournamentAboveUserStarAmount(int stars) {
    SetCounter(&User::TournamentAboveUserStarAmount, stars);
}

const TournamentDataDTO& UserController::GetTournamentData() const {
    return _currentUser->TournamentData;
}

// Replaces only the data object. The star amount, its delta and the league rank are separate
// fields and stay as they were.
void UserController::SetTournamentData(const TournamentDataDTO& data) {
    _currentUser->TournamentData = data;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetTournamentLeagueRank() const {
    return _currentUser->TournamentLeagueRank;
}

int UserController::GetLeaderboardPreviousTotalScore() const {
    return _currentUser->LeaderboardPreviousTotalScore;
}

void UserController::SetLeaderboardPreviousTotalScore(int score) {
    SetCounter(&User::LeaderboardPreviousTotalScore, score);
}

int UserController::GetDailyRewardLastClaimDayIndex() const {
    return _currentUser->DailyRewardLastClaimDayIndex;
}

// The day index and the claim time are stored by separate calls, each with a forced save. A claim
// that moves both has to make both calls.
void UserController::SetDailyRewardLastClaimDayIndex(int index) {
    _currentUser->DailyRewardLastClaimDayIndex = index;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetDailyRewardLastClaimTimestamp() const {
    return _currentUser->DailyRewardLastClaimTimestamp;
}

void UserController::SetDailyRewardLastClaimTimestamp(int timestamp) {
    _currentUser->DailyRewardLastClaimTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetEndlessTreasureLastClaimRewardIndex() const {
    return _currentUser->EndlessTreasureLastClaimRewardIndex;
}

// Independent of the end time below: setting a new end does not put this index back to the start.
void UserController::SetEndlessTreasureLastClaimRewardIndex(int index) {
    _currentUser->EndlessTreasureLastClaimRewardIndex = index;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetEndlessTreasureEndTimestamp() const {
    return _currentUser->EndlessTreasureEndTimestamp;
}

void UserController::SetEndlessTreasureEndTimestamp(int timestamp) {
    _currentUser->EndlessTreasureEndTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetWheelOfFortuneLastClaimTimestamp() const {
    return _currentUser->WheelOfFortuneLastClaimTimestamp;
}

void UserController::SetWheelOfFortuneLastClaimTimestamp(int timestamp) {
    _currentUser->WheelOfFortuneLastClaimTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
}

const BattlePassDataDTO& UserController::GetBattlePassData() const {
    return _currentUser->BattlePassData;
}

// Leaves the previous reward index and the previous progress alone, so a caller switching to
// another pass has to set those itself.
void UserController::SetBattlePassData(const BattlePassDataDTO& data) {
    _currentUser->BattlePassData = data;
    RequestSave(SaveState::ForceSave);
}

bool UserController::IsBattlePassPremiumPurchased() const {
    const BattlePassDataDTO& pass = _currentUser->BattlePassData;
    // All three must hold: a pass is present, its premium part was bought and it has not ended.
    // With an end of 1000, the answer is true at 999 and false from 1000 on, although the bought
    // flag stays set. GetSpenderSegment relies on this.
    return !pass.battlePassId.empty() && pass.isBattlePassPremiumPurchased && pass.endTimestamp > ServerNow();
}

int UserController::GetBattlePassPreviousRewardIndex() const {
    return _currentUser->BattlePassPreviousRewardIndex;
}

// Asks for an ordinary save, while the pass data itself is saved with a forced one.
void UserController::SetBattlePassPreviousRewardIndex(int index) {
    _currentUser->BattlePassPreviousRewardIndex = index;
    RequestSave(SaveState::Save);
}

int UserController::GetBattlePassPreviousUserIndexProgress() const {
    return _currentUser->BattlePassPreviousUserIndexProgress;
}

void UserController::SetBattlePassPreviousUserIndexProgress(int progress) {
    _currentUser->BattlePassPreviousUserIndexProgress = progress;
    RequestSave(SaveState::Save);
}

}  // namespace tandix
